// The lobby's tap table: what a tapped object's name (and its "split" tag) asks for, as a value. The 2D
// interface and the 3D lobby have separate tables; names that match no row ask for nothing.
#pragma once
#include <string_view>

namespace lobby {

enum class Tap {
    None,
    // 2D, "split": the kind is the first field of the name.
    Focus,  // elevator button: room number in the third field
    Avatar, // picker cell: avatar number
    Marco,  // frame cell: no action
    Icon,   // digit pair of a code
    // 2D, whole names.
    HubMenu,
    HubVip,
    TarjetaVip,
    VipBenefits,
    HubCerdo,
    IraCerdito,
    IraInicial,
    IraMenu,
    IraVip,
    IraVipInfo,
    IraLogros,
    ClaimLogro,
    IraCoupon,
    IraAvatar,
    IrAvatar,
    IraMarco,
    CajeroExit,
    IraConectar2,
    CajeroEmail,
    Setting,     // the settings marks
    CouponPanel, // the coupon and referral panel's buttons
    CouponUrl,
    ExitFull,
    AvisoAceptar,
    WelcomeFree,
    Claim,
    RateOk,
    UrlLumaspire,
    PopButton,
    PopExit,
    FreeCoins,
    OutcoinAds,
    FullXl,
    ExitXl,
    TorneoCurrent,
    TorneoNext,
    HubPrize,
    NextShow,
    EventosShow,
    LoginFacebook,
    LoginInvitado,
    DeviceActivar,
    SlotLobby,
    SlotLobbyKeno,
    IrTerminos,
    IrPoliticas,
    CloseApp,
    Debug,
    Ascensor,
    // 3D.
    KenoPlay,
    KenoReset,
    KenoRandom,
    KenoBetMas,
    KenoBetMenos,
    KenoCasilla,  // number: 81 - the cell's field
    SlotCabinet,  // number: machine id 1..15
    PokerCabinet, // number: poker id 0..2, level: the level it opens at
    RuletaSpin,
    XlSpin,
    NewApp,
    Cono,
};

struct TapAction {
    Tap tap = Tap::None;
    int number = 0;
    int level = 0;
    bool operator==(const TapAction&) const = default;
};

// The name's fields cut at "_": field `index` as a whole number, or -1 when missing or not a number.
int splitNumber(std::string_view name, int index);

// A tap on the 2D interface: `split` when the object is tagged "split".
TapAction tap2D(std::string_view name, bool split);
// A tap on the 3D lobby.
TapAction tap3D(std::string_view name, bool split);

} // namespace lobby
