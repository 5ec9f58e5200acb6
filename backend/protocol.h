// The back-end's request forms: endpoint names, the fields of each form in the order the back-end reads them
// ("PASW" first), and how values are written (whole numbers as decimal digits, floats in the en-US general
// form with up to seven significant digits, store texts unchanged). Also the two statistics strings and the
// jackpot report's bet factor. Pure: every value comes from the store or from the caller.
#pragma once
#include "engine/store.h"
#include "engine/web.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace backend {

enum class Endpoint {
    BALIZA2,
    COMPROVAR,
    RECIBIRCUENTA,
    CREARCUENTA,
    V3_VALORSERVER,
    ACTIVAR,
    V3_REFRESCO,
    V4_TORNEO,
    RATE,
    JACKPOT,
    JACKPOT_WIN,
    NEXTTORNEO,
    UPDATEHORA,
    COUPON,
    CODE_REF,
    CODE_REF_CHECK,
    CODE_MIREF_CHECK,
    PNG_REMOTE,
};

// "V3_REFRESCO.php" and so on.
std::string_view endpointName(Endpoint endpoint);

// One form field whose value is a store key, written by the key's catalogue kind.
struct StoreField {
    std::string_view name;
    std::string_view key;
};
// The store fields of an endpoint's form, in order. Values that are not store keys (the pending tournament
// points, the statistics strings, the bet factor, a typed code) follow them as the caller's extras.
std::span<const StoreField> storeFields(Endpoint endpoint);

// "PASW", the store fields, then `extras`.
eng::FormFields backendForm(Endpoint endpoint, std::string_view pasw, const eng::Store& store,
                            const eng::FormFields& extras = {});

// Decimal digits, "-" when negative.
std::string encodeWhole(int64_t value);
// The en-US general form with up to seven significant digits: 12.5 -> "12.5", 0.1f -> "0.1", 1e7 -> "1E+07".
std::string encodeFloat(float value);

// "SPIN_ALL" and "WIN_ALL": nineteen whole numbers joined by "&", slot machines 1 to 10, keno, the three
// video-poker variants, slot machines 11 to 15; wins rounded half to even.
std::string spinAll(const eng::Store& store);
std::string winAll(const eng::Store& store);
// "APUESTA" of the jackpot-win report for a bet step: 15 -> 10, 18 -> 100, 21 -> 1000, else 1.
int jackpotBetFactor(int denom);

} // namespace backend
