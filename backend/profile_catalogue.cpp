// Key catalogue of the persistent profile and the writers built on it (see profile_catalogue.h).
// Sections: the catalogue table; the upgrade and index-key tables; writers; start decision; clamped reads.
#include "backend/profile_catalogue.h"

#include "backend/country_codes.h"
#include "economy/denom_core.h"
#include "economy/owed.h"
#include "engine/log.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

namespace backend {

namespace {

using eng::StoreKind;

// The helpers below fill a ProfileKey in the order key, kind, first-run rule, number, text. I, L,
// F, S and B make rows whose value is known here and which CREAR_PREFPLAYER writes as they stand.
constexpr ProfileKey I(std::string_view k, int64_t v) { return {k, StoreKind::Int, FirstRun::Value, v, {}}; }
constexpr ProfileKey L(std::string_view k, int64_t v) { return {k, StoreKind::Long, FirstRun::Value, v, {}}; }
// Takes no value: a Float row of this sort starts at 0.
constexpr ProfileKey F(std::string_view k) { return {k, StoreKind::Float, FirstRun::Value, 0, {}}; }
constexpr ProfileKey S(std::string_view k, std::string_view v) { return {k, StoreKind::String, FirstRun::Value, 0, v}; }
// The flag travels in the number field as 0 or 1, and writeValue turns it back with != 0.
constexpr ProfileKey B(std::string_view k, bool v) { return {k, StoreKind::Bool, FirstRun::Value, v, {}}; }
// Lists a key with its type but leaves it missing on a first run. For SESION that matters, since
// its absence is what marks a fresh install.
constexpr ProfileKey none(std::string_view k, StoreKind kind) { return {k, kind, FirstRun::NotWritten, 0, {}}; }
// For values known only at run time. The row carries just the rule, so each such rule needs its
// own code in CREAR_PREFPLAYER or startProfile; a new rule without it would leave the key
// unwritten.
constexpr ProfileKey from(std::string_view k, StoreKind kind, FirstRun f) { return {k, kind, f, 0, {}}; }
// Rows of this rule start at 0 and are written by REINICIARRATE, not by the Value branch of
// CREAR_PREFPLAYER.
constexpr ProfileKey resetI(std::string_view k) { return {k, StoreKind::Int, FirstRun::Reset, 0, {}}; }
constexpr ProfileKey resetF(std::string_view k) { return {k, StoreKind::Float, FirstRun::Reset, 0, {}}; }

// clang-format off
constexpr auto CATALOGUE = std::to_array<ProfileKey>({
    // Identity and account
    I("USER_ID", 0),
    none("OLD_USER_ID", StoreKind::String),
    from("DEVICE_ID", StoreKind::String, FirstRun::DeviceId),
    S("MARKET", "GPLAY"),
    I("USER_CONECTADO", 0),
    S("USER_FB_id", "null"),
    S("USER_FB_first_name", "GUEST"),
    S("USER_FB_email", "null"),
    S("USER_FB_gender", "null"),
    from("USER_FB_locale", StoreKind::String, FirstRun::Locale),
    S("USER_FB_timezone", "null"),
    S("USER_FB_verified", "null"),
    S("USER_FB_age_range", "null"),
    from("USER_AVATAR", StoreKind::Int, FirstRun::Avatar),
    I("USER_AVATAR_M", 1),
    none("USER_MARCO", StoreKind::Int),
    S("ONESIGNAL", "null"),
    // Session, flags and settings
    none("SESION", StoreKind::Int),
    B("VERSION_2", true),
    none("AVISO", StoreKind::Bool),
    I("TUTO", 0),
    B("RATE", false),
    I("INVITAR", 0),
    I("ANUNCIOS", 0),
    none("MANTENIMIENTO", StoreKind::Int),
    I("MAQUINAS_DISPONIBLES", 1),
    I("MAQUINAS_DISPONIBLES_CARTEL", 1),
    none("MAQ", StoreKind::Int),
    none("MUSIC", StoreKind::Bool),
    B("MENU_MUSIC", true),
    B("MENU_EFECTOS", true),
    B("MENU_VIBRACION", true),
    B("MENU_GRAFICOS", true),
    B("MENU_ASCENSOR", false),
    // Economy and progression
    L("BALANCE", 1000),
    L("EXP", 0),
    L("F_EXP", 0),
    I("LEVEL", 0),
    I("VIP", 0),
    I("EXP_VIP", 0),
    none("EXP_MULTI", StoreKind::Int),
    I("DENOM", 0),
    L("CERDITO", 0),
    L("MAJOR", 0),
    none("COIN_WON", StoreKind::Long),
    I("TIMEPLAY", 0),
    I("FREEPLAY_SPIN", 0),
    I("FREEPLAY_PLAY", 0),
    I("FREEPLAY_DENOM", 0),
    // What a close left owed, paid at the next start (economy/owed.h)
    none(economy::OWED_LEVEL_COINS, StoreKind::Long),
    none(economy::OWED_LEVEL_VIP, StoreKind::Long),
    none(economy::OWED_WIN_COINS, StoreKind::Long),
    // Clock and timers: a fresh install keeps the server clock unset until the back-end sends it
    S("HOY_TIME", economy::NULL_TIME),
    S("TIME_XP2", economy::NULL_TIME),
    S("TIME_DIARY", economy::NULL_TIME),
    S("TIME_BONUS", economy::NULL_TIME),
    none("RACHA_DIARY", StoreKind::Int),
    // Missions
    none("EVENT_ID", StoreKind::Int),
    none("EVENT_TIPO", StoreKind::String),
    none("EVENT_OBJETIVO", StoreKind::Long),
    none("EVENT_ACTUAL", StoreKind::Long),
    none("EVENT_TIME", StoreKind::Int),
    none("EVENT_MSG", StoreKind::String),
    from("EVENT_PARAM1_L", StoreKind::Long, FirstRun::AtStart),
    none("EVENT_PARAM1", StoreKind::Int),
    none("EVENT_PARAM2", StoreKind::Long),
    none("EVENT_WINCR", StoreKind::Int),
    none("EVENT_WINVIP", StoreKind::Int),
    I("EVENTO_ID", 0),
    // Statistics and achievements
    I("L_SPIN", 0),
    F("L_WIN"),
    resetI("L_SPIN_1"), resetI("L_SPIN_2"), resetI("L_SPIN_3"), resetI("L_SPIN_4"), resetI("L_SPIN_5"),
    resetI("L_SPIN_6"), resetI("L_SPIN_7"), resetI("L_SPIN_8"), resetI("L_SPIN_9"), resetI("L_SPIN_10"),
    resetI("L_SPIN_11"), resetI("L_SPIN_12"), resetI("L_SPIN_13"), resetI("L_SPIN_14"), resetI("L_SPIN_15"),
    resetF("L_WIN_1"), resetF("L_WIN_2"), resetF("L_WIN_3"), resetF("L_WIN_4"), resetF("L_WIN_5"),
    resetF("L_WIN_6"), resetF("L_WIN_7"), resetF("L_WIN_8"), resetF("L_WIN_9"), resetF("L_WIN_10"),
    resetF("L_WIN_11"), resetF("L_WIN_12"), resetF("L_WIN_13"), resetF("L_WIN_14"), resetF("L_WIN_15"),
    none("KENO_SPIN", StoreKind::Int),
    none("KENO_WIN", StoreKind::Float),
    none("L_SPIN_POKER1", StoreKind::Int),
    none("L_SPIN_POKER2", StoreKind::Int),
    none("L_SPIN_POKER3", StoreKind::Int),
    none("L_WIN_POKER1", StoreKind::Float),
    none("L_WIN_POKER2", StoreKind::Float),
    none("L_WIN_POKER3", StoreKind::Float),
    I("L_BIGWIN", 0),
    I("L_CREDITOS", 0),
    I("L_TORNEO", 0),
    I("L_BONUS", 0),
    I("L_KENO", 0),
    I("L_SPIN_LEVEL", 0),
    I("L_TORNEO_LEVEL", 0),
    I("L_BONUS_LEVEL", 0),
    I("L_BIGWIN_LEVEL", 0),
    I("L_KENO_LEVEL", 0),
    I("L_CREDITOS_LEVEL", 0),
    // Tournament and jackpot
    I("ID_TORNEO_CURRENT", 0),
    I("PUNTOS_TORNEO", 0),
    none("ID_ULTIMO_WIN", StoreKind::Int),
    none("TOURNAMENT_1", StoreKind::Int),
    none("TOURNAMENT_COIN", StoreKind::Long),
    none("JACKPOT_1_BASE", StoreKind::Long),
    none("JACKPOT_1_INC", StoreKind::Long),
    none("JACKPOT_1_TIME", StoreKind::String),
    none("JACKPOT_1_GANADOR", StoreKind::Int),
    none("JACKPOT_1_GANADOR_NAME", StoreKind::String),
    none("JACKPOT_1_GANADOR_COIN", StoreKind::Long),
    none("JACKPOT_1_GANADOR_AVATAR", StoreKind::Int),
    none("JACKPOT_1_GANADOR_FACEBOOK", StoreKind::String),
    // Gifts, coupons and referral
    none("REGALO_TIPO", StoreKind::String),
    none("REGALO_TEXTO", StoreKind::String),
    none("REGALO_VARIABLE", StoreKind::Long),
    none("REGALO_VARIABLE2", StoreKind::Long),
    none("REGALO_OK", StoreKind::Bool),
    none("ID_COUPON", StoreKind::Int),
    none("MICODEREF", StoreKind::String),
    none("REFERIDOS", StoreKind::Int),
    // Machines and start scene: default symbol weights per slot machine and their versions
    S("FREQ_1", "28&0-50-50-50&1-40-40-40&2-25-30-25&3-25-25-25&4-7-11-7&5-3-6-3&6-0-10-0&7-0-5-0&8-0-2-0"),
    S("FREQ_2", "36&0-5-10-5-0&1-25-25-25-0&2-20-20-15-0&3-12-12-10-0&4-9-10-9-0&5-5-5-5-0&6-0-0-0-20&7-0-0-0-15"
                "&8-0-0-0-10&9-0-0-0-8&10-0-0-0-7&11-0-0-0-4&12-0-0-0-3&13-0-0-0-2"),
    S("FREQ_3", "44&0-50-50-30&1-20-40-30&2-20-15-15&3-15-15-25&4-25-20-10&5-4-4-3&6-2-3-1&7-1-2-1"),
    S("FREQ_4", "21&0-41-44-44&1-41-44-45&2-41-44-45&3-20-20-20&4-19-19-19&5-6-8-7"),
    S("FREQ_5", "0&0-14-12-12-12-12&1-12-10-10-10-10&2-10-10-12-10-10&3-11-9-9-9-9&4-9-11-9-9-9&5-5-6-6-6-6"
                "&6-6-5-6-6-6&7-5-5-5-6-8&8-1-2-5-3-2&9-3-2-1-3-3"),
    S("FREQ_6", "51&0-50-50-50&1-40-40-40&2-25-30-25&3-25-25-20&4-25-25-20&5-15-15-13"),
    // Symbol 4 twice and symbol 3 not at all, as shipped: the later entry wins, 3 keeps its record's weights.
    S("FREQ_7", "48&0-19-19-19&1-4-4-4&2-16-16-16&4-4-4-3&4-7-7-7&5-2-3-3&6-6-6-6&7-2-2-1&8-4-3-5&9-2-1-3"),
    S("FREQ_8", "0&0-12-13-15&1-11-11-12&2-10-10-12&3-0-0-5&4-5-5-5&5-3-3-3&6-0-0-2&7-0-0-0"),
    S("FREQ_9", "0&0-15-15-15-15-10&1-12-12-12-12-10&2-10-10-10-10-10&3-10-10-10-10-10&4-10-10-10-10-10"
                "&5-10-10-10-10-10&6-15-15-15-10-10&7-15-15-10-10-15&8-15-10-10-10-15&9-8-8-8-8-4&10-7-7-7-7-4"
                "&11-2-5-5-4-2&12-0-4-3-4-0"),
    S("FREQ_10", "54&0-45-45-42&1-35-31-33&2-20-20-24&3-8-8-11&4-10-10-5&5-1-1-2&6-0-0-2"),
    S("FREQ_11", "10&0-25-25-25&1-25-25-25&2-20-20-20&3-25-16-16&4-30-20-30&5-11-10-11&6-6-3-1"),
    S("FREQ_12", "50&0-25-25-25&1-25-25-25&2-20-20-20&3-16-16-16&4-15-13-15&5-3-2-3"),
    S("FREQ_13", "20&0-15-15-15&1-15-15-15&2-15-15-15&3-20-20-20&4-20-20-20&5-20-20-20&6-10-8-3"),
    S("FREQ_14", "46&0-35-35-25&1-25-30-30&2-20-25-20&3-15-16-15&4-10-12-10&5-5-2-4&6-4-2-3"),
    S("FREQ_15", "35&0-23-23-23&1-25-25-25&2-20-20-15&3-12-12-10&4-9-10-9&5-4-5-3"),
    I("FREQ_1_V", 11), I("FREQ_2_V", 10), I("FREQ_3_V", 12), I("FREQ_4_V", 13), I("FREQ_5_V", 14),
    I("FREQ_6_V", 15), I("FREQ_7_V", 12), I("FREQ_8_V", 12), I("FREQ_9_V", 13), I("FREQ_10_V", 15),
    I("FREQ_11_V", 10), I("FREQ_12_V", 10), I("FREQ_13_V", 11), I("FREQ_14_V", 10), I("FREQ_15_V", 10),
    none("REELS", StoreKind::Int),
    none("V0021", StoreKind::Int),
    none("MI_ID_CARTEL", StoreKind::String),
});

// An older profile keeps coins, progression, weights and statistics; the tour counts as done.
constexpr auto UPGRADE = std::to_array<ProfileKey>({
    B("VERSION_2", true),
    I("INVITAR", 0),
    I("ANUNCIOS", 0),
    I("TUTO", 3),
});

// clang-format on

constexpr bool keysAreUnique() {
    // Compares each pair once, as j starts after i. It runs in the compiler, so the quadratic cost
    // never reaches the player.
    for (size_t i = 0; i < CATALOGUE.size(); ++i)
        for (size_t j = i + 1; j < CATALOGUE.size(); ++j)
            if (CATALOGUE[i].key == CATALOGUE[j].key) return false;
    return true;
}
// With a key listed twice, findProfileKey would return the first row while the first run would
// leave the later row's value in the store. The build stops instead.
static_assert(keysAreUnique(), "a profile key is listed twice");

// Both ends belong to the range: the draw in CREAR_PREFPLAYER passes 2 and 29 + 1.
constexpr int AVATAR_FIRST = 2;
constexpr int AVATAR_LAST = 29;

} // namespace

std::span<const ProfileKey> profileCatalogue() { return CATALOGUE; }
// These keys are in the catalogue too, but the values may differ: TUTO is 0 on a fresh install and
// 3 on an upgrade.
std::span<const ProfileKey> upgradeKeys() { return UPGRADE; }

// Searches the table row by row for the exact spelling, case included. The result is null for a
// key the catalogue lacks, otherwise a pointer into the constant table that stays valid and must
// not be freed.
const ProfileKey* findProfileKey(std::string_view key) {
    auto it = std::find_if(CATALOGUE.begin(), CATALOGUE.end(), [&](const ProfileKey& row) { return row.key == key; });
    return it == CATALOGUE.end() ? nullptr : &*it;
}

// Writes a row whatever its first-run rule says; choosing the rows is up to the caller. The kind
// decides which field counts: text for String, number for the rest. A number in an Int row has to
// fit an int, because it is narrowed here.
void writeValue(eng::Store& store, const ProfileKey& row) {
    switch (row.kind) {
    case StoreKind::Int: store.setInt(row.key, static_cast<int>(row.number)); break;
    case StoreKind::Long: store.setLong(row.key, row.number); break;
    case StoreKind::Float: store.setFloat(row.key, static_cast<float>(row.number)); break;
    case StoreKind::String: store.setString(row.key, row.text); break;
    case StoreKind::Bool: store.setBool(row.key, row.number != 0); break;
    }
}

// Sets the per-machine counters L_SPIN_1 to L_SPIN_15 and L_WIN_1 to L_WIN_15 back to 0. The
// totals L_SPIN and L_WIN are Value rows and keep what they hold.
void REINICIARRATE(eng::Store& store) {
    for (const ProfileKey& row : CATALOGUE)
        if (row.firstRun == FirstRun::Reset) writeValue(store, row);
}

void CREAR_PREFPLAYER(eng::Store& store, eng::Random& random, const DeviceFacts& device) {
    // An existing session means an existing profile, whose coins and progress the defaults would
    // overwrite. startProfile calls this right after deleteAll, so there the guard lets it
    // through. SESION itself is not written here: until other code sets it, the next start takes
    // the profile for a fresh install again.
    if (store.hasKey("SESION")) return;
    // Rows with other rules fall through the loop: NotWritten keys stay missing, Reset and
    // DeviceId rows are handled after it, and the AtStart row is left to startProfile.
    for (const ProfileKey& row : CATALOGUE) {
        if (row.firstRun == FirstRun::Value)
            writeValue(store, row);
        else if (row.firstRun == FirstRun::Avatar)
            store.setInt(row.key, random.range(AVATAR_FIRST, AVATAR_LAST + 1));
        else if (row.firstRun == FirstRun::Locale)
            store.setString(row.key, "XX_" + std::string(ToCountryCode(device.systemLanguage)));
    }
    // Needed for a complete profile, since the loop above skips the Reset rows.
    REINICIARRATE(store);
    store.setString("DEVICE_ID", device.deviceId);
}

namespace {

// What a close left owed (a level's reward, a slot win) is paid before anything else reads the balance.
bool payWhatIsOwed(eng::Store& store) {
    // The payment comes back as a result with the coins and VIP points paid. With nothing owed
    // both are 0 and no line is logged.
    const economy::OwedPayment paid = economy::payOwed(store);
    // The failure is handed up, and startProfile then answers Untrusted instead of going on with a
    // balance that lacks the payment.
    if (!paid.result) {
        eng::log::error("what the last run owed could not be paid, start-up stops: " + paid.result.error);
        return false;
    }
    if (paid.coins > 0 || paid.vip > 0)
        eng::log::info("paid what the last run owed: " + std::to_string(paid.coins) + " coins, " +
                       std::to_string(paid.vip) + " VIP points");
    return true;
}

} // namespace

// Decides what kind of start this is. The order matters: the marker keys are read, then the
// store's failure count is judged, and only then may anything be deleted. A profile without SESION
// is created anew, one without VERSION_2 is upgraded, and what is owed is paid last. Untrusted
// means that start-up has to stop.
ProfileStart startProfile(eng::Store& store, eng::Random& random, economy::DateTime deviceNow,
                          const DeviceFacts& device) {
    // Carries the Int value of EVENT_PARAM1 over to the Long key. The test makes this happen once,
    // so later starts do not replace a newer Long value with the old Int.
    if (!store.hasKey("EVENT_PARAM1_L")) store.setLong("EVENT_PARAM1_L", store.getInt("EVENT_PARAM1"));
    // Gives the run a clock from the device. On a fresh install it does not last: deleteAll clears
    // it and the catalogue row writes NULL_TIME.
    store.setString("HOY_TIME", economy::formatSortable(deviceNow));
    // Both markers are read before the failure count is looked at, so that a failed read of either
    // one is already counted. Reading one later would let its "missing" be taken at face value.
    const bool hasSession = store.hasKey("SESION");
    const bool hasVersion = store.hasKey("VERSION_2");
    // A store that cannot be read answers "missing" to everything: wiping it would lose the profile.
    if (store.failures() > 0) {
        eng::log::error("profile store failed " + std::to_string(store.failures()) +
                        " time(s) at start: not taken for a fresh install, start-up stops");
        return ProfileStart::Untrusted;
    }
    // Each in one batch: a stop half-way leaves the old profile, which the next start writes again.
    if (!hasSession) {
        const eng::BatchResult written = store.batch([&] {
            // Clears whatever a store without SESION still holds, so that keys the catalogue
            // leaves unwritten are really missing afterwards.
            store.deleteAll();
            CREAR_PREFPLAYER(store, random, device);
        });
        if (!written) {
            eng::log::error("the first-run profile could not be written, start-up stops: " + written.error);
            return ProfileStart::Untrusted;
        }
        // Leaves before the payment step: the owed amounts were deleted with the rest and the
        // catalogue does not write them, so there is nothing to pay.
        return ProfileStart::FreshInstall;
    }
    // SESION without VERSION_2 marks an older profile. Only the four UPGRADE rows are written; one
    // of them is VERSION_2 itself, so the next start finds it and skips this block.
    if (!hasVersion) {
        const eng::BatchResult upgraded = store.batch([&] {
            for (const ProfileKey& row : UPGRADE) writeValue(store, row);
        });
        if (!upgraded) {
            eng::log::error("the profile could not be upgraded, start-up stops: " + upgraded.error);
            return ProfileStart::Untrusted;
        }
    }
    // Comes after the upgrade and before either normal answer, so Current and Upgraded both mean
    // that the debt has been settled.
    if (!payWhatIsOwed(store)) return ProfileStart::Untrusted;
    // hasVersion still holds what was read before the upgrade wrote the key, which is how an
    // upgraded profile is told from a current one.
    return hasVersion ? ProfileStart::Current : ProfileStart::Upgraded;
}

} // namespace backend
