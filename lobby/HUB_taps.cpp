// The tap table (see HUB_taps.h).
#include "lobby/HUB_taps.h"

#include <array>
#include <charconv>
#include <utility>

namespace lobby {
namespace {

struct Row {
    std::string_view name;
    Tap tap;
};

// Names must match in full and in case. Several rows share Tap::Setting or Tap::CouponPanel, so
// the action alone does not tell which of those buttons was tapped; whoever handles it still needs
// the name.
constexpr std::array WHOLE_2D{
    Row{"HUB_MENU", Tap::HubMenu},
    Row{"HUB_VIP", Tap::HubVip},
    Row{"TARJETA_VIP", Tap::TarjetaVip},
    Row{"VIP_BENEFITS", Tap::VipBenefits},
    Row{"HUB_CERDO", Tap::HubCerdo},
    Row{"CAJERO_IRA_CERDITO", Tap::IraCerdito},
    Row{"CAJERO_IRA_INICIAL", Tap::IraInicial},
    Row{"CAJERO_IRA_MENU", Tap::IraMenu},
    Row{"CAJERO_IRA_VIP", Tap::IraVip},
    Row{"CAJERO_IRA_VIPINFO", Tap::IraVipInfo},
    Row{"CAJERO_IRA_LOGROS", Tap::IraLogros},
    Row{"CLAIMLOGRO", Tap::ClaimLogro},
    Row{"CAJERO_IRA_COUPON", Tap::IraCoupon},
    Row{"CAJERO_IRA_AVATAR", Tap::IraAvatar},
    Row{"IR_AVATAR", Tap::IrAvatar},
    Row{"CAJERO_IRA_MARCO", Tap::IraMarco},
    Row{"CAJERO_EXIT", Tap::CajeroExit},
    Row{"CAJERO_IRA_CONECTAR2", Tap::IraConectar2},
    Row{"CAJERO_EMAIL", Tap::CajeroEmail},
    Row{"CHECK_MUSIC", Tap::Setting},
    Row{"CHECK_EFF", Tap::Setting},
    Row{"CHECK_VIBRATION", Tap::Setting},
    Row{"CHECK_LOW", Tap::Setting},
    Row{"CHECK_HIGH", Tap::Setting},
    Row{"P_COUPON", Tap::CouponPanel},
    Row{"P_REFERIDOS", Tap::CouponPanel},
    Row{"COUPON_CHECK", Tap::CouponPanel},
    Row{"COUPON_CHECK_REF", Tap::CouponPanel},
    Row{"COUPON_REF", Tap::CouponPanel},
    Row{"COUPON_BACK", Tap::CouponPanel},
    Row{"COUPON_RESET", Tap::CouponPanel},
    Row{"COUPON_SHARE", Tap::CouponPanel},
    Row{"COUPON_URL", Tap::CouponUrl},
    Row{"EXIT_FULL", Tap::ExitFull},
    Row{"AVISO_ACEPTAR", Tap::AvisoAceptar},
    Row{"WELCOME_FREE", Tap::WelcomeFree},
    Row{"CLAIM", Tap::Claim},
    Row{"RATE_OK", Tap::RateOk},
    Row{"URLLUMASPIRE", Tap::UrlLumaspire},
    Row{"CARTEL_POP_BUTTON", Tap::PopButton},
    Row{"CARTEL_POP_EXIT", Tap::PopExit},
    Row{"FREECOINS", Tap::FreeCoins},
    Row{"OUTCOIN_ADS", Tap::OutcoinAds},
    Row{"FULL_XL", Tap::FullXl},
    Row{"EXIT_XL", Tap::ExitXl},
    Row{"TORNEO_CURRENT", Tap::TorneoCurrent},
    Row{"TORNEO_NEXT", Tap::TorneoNext},
    Row{"HUB_PRIZE", Tap::HubPrize},
    Row{"NEXT_SHOW", Tap::NextShow},
    Row{"EVENTOS_SHOW", Tap::EventosShow},
    Row{"LOGIN_FACEBOOK", Tap::LoginFacebook},
    Row{"LOGIN_INVITADO", Tap::LoginInvitado},
    Row{"DEVICE_ACTIVAR", Tap::DeviceActivar},
    Row{"SLOT_LOBBY", Tap::SlotLobby},
    Row{"SLOT_LOBBYKENO", Tap::SlotLobbyKeno},
    Row{"IR_TERMINOSUSO", Tap::IrTerminos},
    Row{"IR_POLITICAS", Tap::IrPoliticas},
    Row{"CLOSE_APP", Tap::CloseApp},
    Row{"DEBUG", Tap::Debug},
    Row{"ASCENSOR", Tap::Ascensor},
};

// Consulted last in tap3D, after the slot cabinet pattern and the POKER rows have failed to match.
constexpr std::array WHOLE_3D{
    Row{"RULETA_SPIN", Tap::RuletaSpin},
    Row{"XL_SPIN", Tap::XlSpin},
    Row{"NEWAPP", Tap::NewApp},
    Row{"CONO", Tap::Cono},
};

// Video-poker cabinets: name, the level they open at, poker id.
struct PokerRow {
    std::string_view name;
    // Here the level comes before the id, while TapAction takes number and then level; tap3D names
    // the fields when it copies them, so {"MAQUINA_POKERWILD", 50, 1} becomes number 1, level 50.
    int level, id;
};
constexpr std::array POKER{PokerRow{"MAQUINA_POKERJACK", 0, 0}, PokerRow{"MAQUINA_POKERWILD", 50, 1},
                           PokerRow{"MAQUINA_POKERULTIMATI", 100, 2}};

// These are matched against the third field only: "KENO_BUTTON_PLAY" looks up "PLAY".
constexpr std::array KENO_BUTTONS{Row{"PLAY", Tap::KenoPlay}, Row{"RESET", Tap::KenoReset},
                                  Row{"RANDOM", Tap::KenoRandom}, Row{"BETMAS", Tap::KenoBetMas},
                                  Row{"BETMENOS", Tap::KenoBetMenos}};

// N is deduced, so tables of different lengths share one scan. The first matching row wins, which
// would hide a later row with the same name.
template <std::size_t N>
Tap lookUp(const std::array<Row, N>& rows, std::string_view name) {
    for (const Row& r : rows)
        if (r.name == name) return r.tap;
    return Tap::None;
}

// Field `index` of the name cut at "_"; empty when there are fewer fields.
std::string_view field(std::string_view name, int index) {
    // Each pass drops one field and its "_": for "KENO_CASILLA_12" and index 2 the name shrinks to
    // "CASILLA_12" and then to "12". The result is a view into the caller's text and must not
    // outlive it.
    for (int i = 0; i < index; ++i) {
        const auto cut = name.find('_');
        if (cut == std::string_view::npos) return {};
        name.remove_prefix(cut + 1);
    }
    // In the last field find returns npos, and substr then takes all that is left.
    return name.substr(0, name.find('_'));
}

// Accepts the text only if all of it is a non-negative int: "07" gives 7, while "", "12a", "-3"
// and a value too large for int all give -1.
int number(std::string_view text) {
    int n = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && n >= 0 ? n : -1;
}

// "NN_MAQUINA(Clone)" with NN the two-digit machine id 01..15.
int slotCabinet(std::string_view name) {
    constexpr std::string_view SUFFIX = "_MAQUINA(Clone)";
    // The length test must come first: substr(2) throws on a name shorter than two characters. It
    // also forces two digits, so "07_MAQUINA(Clone)" gives 7 but "7_MAQUINA(Clone)" is refused.
    if (name.size() != 2 + SUFFIX.size() || name.substr(2) != SUFFIX) return -1;
    const int id = number(name.substr(0, 2));
    return id >= 1 && id <= 15 ? id : -1;
}

// Turns the -1 of a missing or malformed number into the empty action, so a badly named object
// does nothing instead of asking for item -1.
TapAction withNumber(Tap tap, int n) { return n < 0 ? TapAction{} : TapAction{tap, n}; }

} // namespace

int splitNumber(std::string_view name, int index) { return number(field(name, index)); }

// The tag decides which reading applies, with no fallback between them: a "split" object is never
// looked up in WHOLE_2D. "FOCUS_A_3" gives Focus with number 3; "AVATAR_5" gives Avatar with
// number 5.
TapAction tap2D(std::string_view name, bool split) {
    if (!split) return {lookUp(WHOLE_2D, name)};
    const std::string_view kind = field(name, 0);
    if (kind == "FOCUS") return withNumber(Tap::Focus, splitNumber(name, 2));
    if (kind == "AVATAR") return withNumber(Tap::Avatar, splitNumber(name, 1));
    if (kind == "MARCO") return withNumber(Tap::Marco, splitNumber(name, 1));
    if (kind == "ICON") return withNumber(Tap::Icon, splitNumber(name, 1));
    return {};
}

TapAction tap3D(std::string_view name, bool split) {
    if (split) {
        if (field(name, 0) != "KENO") return {};
        if (field(name, 1) == "CASILLA") {
            const int cell = splitNumber(name, 2);
            // Counts the cells backwards: field 1 becomes 80 and field 80 becomes 1. The negative
            // test has to precede the subtraction, or a missing field would turn into cell 82.
            return cell < 0 ? TapAction{} : TapAction{Tap::KenoCasilla, 81 - cell};
        }
        if (field(name, 1) == "BUTTON") return {lookUp(KENO_BUTTONS, field(name, 2))};
        return {};
    }
    // slotCabinet answers -1 for other names, so this test lets them fall through to the poker and
    // whole-name tables.
    if (const int id = slotCabinet(name); id > 0) return {Tap::SlotCabinet, id};
    for (const PokerRow& p : POKER)
        if (p.name == name) return {Tap::PokerCabinet, p.id, p.level};
    return {lookUp(WHOLE_3D, name)};
}

} // namespace lobby
