// Request forms of the back-end (see protocol.h). Sections: the endpoint table; value encoding; statistics.
#include "backend/protocol.h"

#include "backend/profile_catalogue.h"
#include "economy/numbers.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace backend {

namespace {

using F = StoreField;

// clang-format off
constexpr F ACCOUNT_TAIL[] = {
    {"BALANCE", "BALANCE"}, {"EXP", "EXP"}, {"LEVEL", "LEVEL"}, {"EXP_VIP", "EXP_VIP"}, {"VIP", "VIP"},
    {"CERDITO", "CERDITO"}, {"L1", "L_SPIN"}, {"L2", "L_TORNEO"}, {"L3", "L_BONUS"}, {"L4", "L_BIGWIN"},
    {"L5", "L_KENO"}, {"L6", "L_CREDITOS"}, {"TIMEPLAY", "TIMEPLAY"}, {"MAJOR", "MAJOR"},
};

constexpr F COMPROVAR_FIELDS[] = {{"USER_ID", "USER_ID"}, {"USER_FB_id", "USER_FB_id"}};
constexpr F RECIBIRCUENTA_FIELDS[] = {
    {"USER_ID", "USER_ID"}, {"OLD_USER_ID", "OLD_USER_ID"}, {"DEVICE_ID", "DEVICE_ID"}, {"MARKET", "MARKET"}};
// Joined at compile time from 14 fields of its own and the 14 of ACCOUNT_TAIL, 28 in all, with the
// tail last. The array size is computed from both parts, so a field added to either is picked up
// without touching a count.
constexpr auto CREARCUENTA_FIELDS = [] {
    constexpr F head[] = {
        {"USER_ID", "USER_ID"}, {"USER_FB_id", "USER_FB_id"}, {"USER_FB_first_name", "USER_FB_first_name"},
        {"USER_FB_email", "USER_FB_email"}, {"USER_FB_gender", "USER_FB_gender"},
        {"USER_FB_locale", "USER_FB_locale"}, {"USER_FB_timezone", "USER_FB_timezone"},
        {"USER_FB_age_range", "USER_FB_age_range"}, {"USER_FB_verified", "USER_FB_verified"},
        {"MARKET", "MARKET"}, {"ONESIGNAL", "ONESIGNAL"}, {"USER_AVATAR", "USER_AVATAR"},
        {"USER_MARCO", "USER_MARCO"}, {"DEVICE_ID", "DEVICE_ID"},
    };
    std::array<F, std::size(head) + std::size(ACCOUNT_TAIL)> all{};
    size_t i = 0;
    for (const F& f : head) all[i++] = f;
    for (const F& f : ACCOUNT_TAIL) all[i++] = f;
    return all;
}();
// Only the last 8 entries of ACCOUNT_TAIL are reused here. The first six, BALANCE to CERDITO, are
// written out in the head because DENOM has to stand between CERDITO and L1. That gives 25 + 14 -
// 6 = 33 fields.
constexpr auto VALORSERVER_FIELDS = [] {
    constexpr F head[] = {{"USER_ID", "USER_ID"}, {"DEVICE_ID", "DEVICE_ID"}, {"MARKET", "MARKET"},
        {"FREQ_1_V", "FREQ_1_V"}, {"FREQ_2_V", "FREQ_2_V"}, {"FREQ_3_V", "FREQ_3_V"}, {"FREQ_4_V", "FREQ_4_V"},
        {"FREQ_5_V", "FREQ_5_V"}, {"FREQ_6_V", "FREQ_6_V"}, {"FREQ_7_V", "FREQ_7_V"}, {"FREQ_8_V", "FREQ_8_V"},
        {"FREQ_9_V", "FREQ_9_V"}, {"FREQ_10_V", "FREQ_10_V"}, {"FREQ_11_V", "FREQ_11_V"},
        {"FREQ_12_V", "FREQ_12_V"}, {"FREQ_13_V", "FREQ_13_V"}, {"FREQ_14_V", "FREQ_14_V"},
        {"FREQ_15_V", "FREQ_15_V"},
        {"BALANCE", "BALANCE"}, {"EXP", "EXP"}, {"LEVEL", "LEVEL"}, {"EXP_VIP", "EXP_VIP"}, {"VIP", "VIP"},
        {"CERDITO", "CERDITO"}, {"DENOM", "DENOM"}};
    // The 6 here and the 6 where the loop below starts must change together. If the array is too
    // short, the out-of-range write stops compilation; if it is too long, blank fields are left at
    // the end.
    std::array<F, std::size(head) + std::size(ACCOUNT_TAIL) - 6> all{};
    size_t i = 0;
    for (const F& f : head) all[i++] = f;
    for (size_t k = 6; k < std::size(ACCOUNT_TAIL); ++k) all[i++] = ACCOUNT_TAIL[k]; // L1 .. MAJOR
    return all;
}();
constexpr F ACTIVAR_FIELDS[] = {{"USER_ID", "USER_ID"}, {"DEVICE_ID", "DEVICE_ID"}};
// The counters travel under their own key names here, "L_SPIN" and not the "L1" that ACCOUNT_TAIL
// uses for the same key, so the tail can't be reused. This form also carries SESION and L_WIN,
// which the tail lacks.
constexpr F REFRESCO_FIELDS[] = {
    {"USER_ID", "USER_ID"}, {"DEVICE_ID", "DEVICE_ID"}, {"BALANCE", "BALANCE"}, {"EXP", "EXP"},
    {"LEVEL", "LEVEL"}, {"EXP_VIP", "EXP_VIP"}, {"VIP", "VIP"}, {"DENOM", "DENOM"}, {"CERDITO", "CERDITO"},
    {"SESION", "SESION"}, {"L_SPIN", "L_SPIN"}, {"L_WIN", "L_WIN"}, {"L_TORNEO", "L_TORNEO"},
    {"L_BONUS", "L_BONUS"}, {"L_BIGWIN", "L_BIGWIN"}, {"L_KENO", "L_KENO"}, {"L_CREDITOS", "L_CREDITOS"},
    {"TIMEPLAY", "TIMEPLAY"}, {"MAJOR", "MAJOR"},
};
constexpr F TORNEO_FIELDS[] = {
    {"USER_ID", "USER_ID"}, {"ID_ULTIMO_WIN", "ID_ULTIMO_WIN"}, {"ID_TORNEO_CURRENT", "ID_TORNEO_CURRENT"}};
constexpr F USER_ONLY[] = {{"USER_ID", "USER_ID"}};
constexpr F JACKPOT_FIELDS[] = {{"JACKPOT_1_GANADOR", "JACKPOT_1_GANADOR"}};
constexpr F COUPON_FIELDS[] = {{"ID_COUPON", "ID_COUPON"}};
constexpr F PNG_FIELDS[] = {{"MI_ID_CARTEL", "MI_ID_CARTEL"}};

// `fields` only points at one of the constant arrays above. These live as long as the program, so
// the spans and names handed out by the public functions stay valid.
struct EndpointRow {
    Endpoint endpoint;
    std::string_view name;
    std::span<const F> fields;
};
// Rows stand in the order of the Endpoint enumerators, since the enumerator's value is the index:
// JACKPOT is 9 and finds the tenth row. A new endpoint needs its enumerator and its row at the
// same position. An empty field list means the form has no store fields.
const EndpointRow ENDPOINTS[] = {
    {Endpoint::BALIZA2, "BALIZA2.php", {}},
    {Endpoint::COMPROVAR, "COMPROVAR.php", COMPROVAR_FIELDS},
    {Endpoint::RECIBIRCUENTA, "RECIBIRCUENTA.php", RECIBIRCUENTA_FIELDS},
    {Endpoint::CREARCUENTA, "CREARCUENTA.php", CREARCUENTA_FIELDS},
    {Endpoint::V3_VALORSERVER, "V3_VALORSERVER.php", VALORSERVER_FIELDS},
    {Endpoint::ACTIVAR, "ACTIVAR.php", ACTIVAR_FIELDS},
    {Endpoint::V3_REFRESCO, "V3_REFRESCO.php", REFRESCO_FIELDS},
    {Endpoint::V4_TORNEO, "V4_TORNEO.php", TORNEO_FIELDS},
    {Endpoint::RATE, "RATE.php", USER_ONLY},
    {Endpoint::JACKPOT, "JACKPOT.php", JACKPOT_FIELDS},
    {Endpoint::JACKPOT_WIN, "JACKPOT_WIN.php", USER_ONLY},
    {Endpoint::NEXTTORNEO, "NEXTTORNEO.php", {}},
    {Endpoint::UPDATEHORA, "UPDATEHORA.php", USER_ONLY},
    {Endpoint::COUPON, "COUPON.php", COUPON_FIELDS},
    {Endpoint::CODE_REF, "CODE_REF.php", USER_ONLY},
    {Endpoint::CODE_REF_CHECK, "CODE_REF_CHECK.php", USER_ONLY},
    {Endpoint::CODE_MIREF_CHECK, "CODE_MIREF_CHECK.php", USER_ONLY},
    {Endpoint::PNG_REMOTE, "PNG_REMOTE.php", PNG_FIELDS},
};
// clang-format on

const EndpointRow& row(Endpoint endpoint) {
    const EndpointRow& r = ENDPOINTS[static_cast<size_t>(endpoint)];
    // Catches a table that has fallen out of step with the enum, which would otherwise send one
    // endpoint's fields to another's address.
    assert(r.endpoint == endpoint);
    return r;
}

// The catalogue decides which getter reads the key, so a field table needs no type of its own.
// Every result is text: a float is rounded to a whole number first and a bool becomes "1" or "0".
std::string storeValue(const eng::Store& store, std::string_view key) {
    const ProfileKey* entry = findProfileKey(key);
    assert(entry && "a form field names a key outside the catalogue");
    // With asserts compiled out, a key that has no row is read as a string instead of
    // dereferencing a null entry.
    switch (entry ? entry->kind : eng::StoreKind::String) {
    case eng::StoreKind::Int: return encodeWhole(store.getInt(key));
    case eng::StoreKind::Long: return encodeWhole(store.getLong(key));
    case eng::StoreKind::Float: return encodeWhole(economy::roundToLong(store.getFloat(key)));
    case eng::StoreKind::Bool: return store.getBool(key) ? "1" : "0";
    case eng::StoreKind::String: break;
    }
    return store.getString(key);
}

// Slot machines 1 to 10, keno, the poker variants, slot machines 11 to 15.
template <class Read>
std::string statistics(std::string_view slot, std::string_view keno, std::string_view poker, Read read) {
    // The back-end gets bare numbers without names, so the position alone tells which game a
    // number belongs to. Keno is 11th, the poker variants 12th to 14th, and slot machine 11 comes
    // 15th.
    std::string out;
    auto add = [&](std::string key) {
        // The separator depends on `out` being non-empty, so `read` must never return an empty
        // text, or a leading "&" would be lost and the positions would shift. Both callers use
        // encodeWhole, which gives at least one digit.
        if (!out.empty()) out += '&';
        out += read(key);
    };
    for (int id = 1; id <= 10; ++id) add(std::string(slot) + std::to_string(id));
    add(std::string(keno));
    // Poker keys have no underscore before the number: "L_SPIN_POKER1", against "L_SPIN_1" for a
    // slot machine.
    for (int variant = 1; variant <= 3; ++variant) add(std::string(poker) + std::to_string(variant));
    for (int id = 11; id <= 15; ++id) add(std::string(slot) + std::to_string(id));
    return out;
}

} // namespace

std::string_view endpointName(Endpoint endpoint) { return row(endpoint).name; }
std::span<const StoreField> storeFields(Endpoint endpoint) { return row(endpoint).fields; }

eng::FormFields backendForm(Endpoint endpoint, std::string_view pasw, const eng::Store& store,
                            const eng::FormFields& extras) {
    // The order of insertion is the order of the form. Extras are appended as they come, without a
    // check for a name already present. For COUPON the result is PASW, ID_COUPON, then the extras.
    eng::FormFields form{{"PASW", std::string(pasw)}};
    for (const StoreField& f : storeFields(endpoint)) form.emplace_back(f.name, storeValue(store, f.key));
    form.insert(form.end(), extras.begin(), extras.end());
    return form;
}

std::string encodeWhole(int64_t value) { return std::to_string(value); }

std::string encodeFloat(float value) {
    // Handled before to_chars, which would write "nan" and "inf" in its own spelling.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Seven significant digits need 13 characters at most, as in "-1.234567E-38", so the buffer
    // has room to spare.
    char buffer[32];
    // The general form switches to an exponent from 1e7 upwards and below 1e-4: 1234567 stays
    // "1234567", while 0.00001 becomes "1e-05" and leaves as "1E-05".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // to_chars writes "1e+07"; the general form of en-US writes a capital E.
    if (size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

std::string spinAll(const eng::Store& store) {
    return statistics("L_SPIN_", "KENO_SPIN", "L_SPIN_POKER",
                      [&](const std::string& key) { return encodeWhole(store.getInt(key)); });
}

std::string winAll(const eng::Store& store) {
    return statistics("L_WIN_", "KENO_WIN", "L_WIN_POKER",
                      [&](const std::string& key) { return encodeWhole(economy::roundToLong(store.getFloat(key))); });
}

int jackpotBetFactor(int denom) {
    switch (denom) {
    case 15: return 10;
    case 18: return 100;
    case 21: return 1000;
    // Steps in between are not interpolated: 16, 17 and 20 give 1 as well.
    default: return 1;
    }
}

} // namespace backend
