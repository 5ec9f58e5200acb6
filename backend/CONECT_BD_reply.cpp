// The reply dispatcher of CONECT_BD: every member of a back-end reply applied by its key. Sections: the walk;
// restore entries; plain store keys; the clock, gift and coupon keys; tournament keys; the key switch.
// Bad values are outside input: a member whose value cannot be read as its key needs is skipped with a log
// line naming the key, and the rest of the reply is still applied.
#include "backend/CONECT_BD.h"

#include "backend/profile_catalogue.h"
#include "economy/VALUES.h"
#include "economy/datetime.h"
#include "economy/numbers.h"
#include "economy/owed.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/TOURNAMENT.h"
#include "slots/MECANIC_SLOT.h"
#include "slots/machine_data.h"
#include "slots/weights.h"

#include <algorithm>
#include <array>
#include <limits>

using backend::ReplyValue;

namespace {

// Bounds handed to backend::readWhole. Whatever ends in a store Int or a panel int is read with
// the 32-bit pair, so the static_cast<int> after the read cannot change the number.
constexpr int64_t INT_MIN32 = std::numeric_limits<int32_t>::min();
constexpr int64_t INT_MAX32 = std::numeric_limits<int32_t>::max();
constexpr int64_t LONG_MIN64 = std::numeric_limits<int64_t>::min();
constexpr int64_t LONG_MAX64 = std::numeric_limits<int64_t>::max();
constexpr int64_t GIFT_RESET_TO = 5'000;
// A gift amount of -99 is a command, not a deduction: applyGift then brings the balance to
// GIFT_RESET_TO instead of taking 99 coins.
constexpr int64_t GIFT_RESET = -99;

// The machine id of "FREQ_n" (with `suffix` after the number), or 0.
int machineOf(std::string_view key, std::string_view suffix) {
    if (!key.starts_with("FREQ_") || !key.ends_with(suffix)) return 0;
    // "FREQ_12_V" with "_V" has 9 - 5 - 2 = 2 characters left: "12". In "FREQ_V" the suffix
    // overlaps the prefix and the count wraps round to a huge size_t; substr cuts it at the end of
    // the key and yields "V", which the digit test below turns into 0.
    std::string_view digits = key.substr(5, key.size() - 5 - suffix.size());
    // A leading zero is refused so that each machine has one spelling: "FREQ_7" is machine 7,
    // "FREQ_07" is nothing. The limit of two digits also rejects "12_V" when the suffix is empty,
    // so a version key is not taken for a weights key.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
    int id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        id = id * 10 + (c - '0');
    }
    // Callers use the result as a condition, so 0 has to stay outside the valid ids.
    return id >= 1 && id <= 15 ? id : 0;
}

// "TORNEO_PUNTOS_N0" .. "N3": the element index, or -1.
int elementOf(std::string_view key, std::string_view prefix) {
    // Exactly one character may follow the prefix: "TORNEO_PUNTOS_N2" gives 2, while
    // "TORNEO_PUNTOS_N" and "TORNEO_PUNTOS_N12" give -1. The size test also makes key.back() the
    // index character and not the last one of the prefix.
    if (!key.starts_with(prefix) || key.size() != prefix.size() + 1) return -1;
    char c = key.back();
    return c >= '0' && c <= '3' ? c - '0' : -1;
}

// A finite decimal of a reply as a float, held at the float range.
float toFloat(double d) {
    // Converting a double beyond the float range is undefined behaviour, so it is clamped first:
    // 1e300 becomes the largest float.
    constexpr double MAX = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(d, -MAX, MAX));
}

std::string replaceBreaks(std::string text) {
    // After a replacement the search resumes just past the new line break, so adjacent tags are
    // both found: "a<br><br>b" becomes a, two line breaks, b.
    for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1))
        text.replace(at, 4, "\n");
    return text;
}

} // namespace

// ---- The walk -------------------------------------------------------------------------------------------

bool CONECT_BD::RECIBIR_JSON(std::string_view reply) {
    // The whole reply is walked before anything is applied, so a reply that the walk refuses
    // changes no state at all.
    backend::ReplyWalk walk = backend::walkReply(reply);
    if (!walk.ok) {
        eng::log::warn("reply refused: " + walk.error);
        return false;
    }
    // Members are applied in the order of the walk, and several handlers lean on earlier ones:
    // COUPON_MODO has to precede COUPON_PARAM_1, and REGALO_VARIABLE has to precede REGALO_OK.
    for (const backend::ReplyMember& member : walk.members) RECIBIR_JSON_DIV(member.value, member.key);
    // True says that the reply could be walked, not that each member was accepted; a skipped
    // member shows only in the log.
    return true;
}

// Returns void so that a handler can log and leave in one statement: "return refused(...)" in a
// void method, "return refused(...), true" where the caller must also learn that the key was
// recognised.
void CONECT_BD::refused(std::string_view key, const ReplyValue& value, std::string_view why) {
    eng::log::warn("reply member \"" + std::string(key) + "\" = " + backend::shownValue(value) +
                   " skipped: " + std::string(why));
}

// ---- Restore entries: "RECU+type+KEY" ----------------------------------------------------------------------

void CONECT_BD::applyRestore(const ReplyValue& value, std::string_view key) {
    // Splits at '+': "RECU+long+BALANCE" gives "RECU", "long" and "BALANCE". When no '+' is left,
    // the end of the key closes the part and start moves past the size, which ends the loop. A
    // bare "RECU" therefore stops at count 1 and is refused below. Text after a third '+' is not
    // looked at.
    std::array<std::string_view, 3> parts{};
    size_t count = 0, start = 0;
    for (; count < parts.size() && start <= key.size(); ++count) {
        size_t plus = std::min(key.find('+', start), key.size());
        parts[count] = key.substr(start, plus - start);
        start = plus + 1;
    }
    if (count < 3) return refused(key, value, "a restore entry needs a type and a key");
    const std::string_view type = parts[1], target = parts[2];
    // Stays empty for a type word other than the three below, which is how an unknown word is told
    // from a known one.
    std::optional<eng::StoreKind> kind;
    if (type == "int") kind = eng::StoreKind::Int;
    if (type == "long") kind = eng::StoreKind::Long;
    if (type == "str") kind = eng::StoreKind::String;
    if (!kind) return refused(key, value, "unknown type word");
    const backend::ProfileKey* row = backend::findProfileKey(target);
    // The social profile's fields are an open family of texts.
    const bool socialField = !row && target.starts_with("USER_FB_") && target.size() > 8;
    // A target has to be in the profile catalogue or be "USER_FB_" plus at least one more
    // character, such as "USER_FB_id". The bare prefix is 8 characters long and does not count as
    // a field.
    if (!row && !socialField) return refused(key, value, "not a profile key");
    // Coins owed are this device's own debt, paid at its next start: a restore must not create them.
    if (target == economy::OWED_LEVEL_COINS || target == economy::OWED_LEVEL_VIP || target == economy::OWED_WIN_COINS)
        return refused(key, value, "coins owed are kept by this device");
    // The type word in the key must agree with the kind the catalogue gives, so a restore cannot
    // write a key as another kind than the one it is listed with. Social fields have no row and
    // count as strings.
    const eng::StoreKind want = row ? row->kind : eng::StoreKind::String;
    if (want != *kind) return refused(key, value, std::string("the key is a ") + eng::kindName(want));
    if (*kind == eng::StoreKind::String) {
        if (value.kind != ReplyValue::Kind::Text) return refused(key, value, "not a text");
        // Restored weights take the same path as a plain "FREQ_n" member, so they are checked
        // against the machine instead of being stored directly.
        if (machineOf(target, "")) return applyWeights(target, value.text);
        store().setString(target, value.text);
        return;
    }
    const bool isLong = *kind == eng::StoreKind::Long;
    // The range follows the kind: 3000000000 is accepted for a long, but refused for an int, where
    // the cast below could not hold it.
    auto number = backend::readWhole(value, isLong ? LONG_MIN64 : INT_MIN32, isLong ? LONG_MAX64 : INT_MAX32);
    if (!number) return refused(key, value, "not a whole number in range");
    if (isLong) {
        store().setLong(target, *number);
        if (target == "BALANCE") changeBalance(0); // refreshes the display
    } else {
        store().setInt(target, static_cast<int>(*number));
    }
}

// A weights text must fit its machine before it replaces the stored one.
void CONECT_BD::applyWeights(std::string_view key, const std::string& text) {
    const int id = machineOf(key, "");
    const auto& machines = slots::builtInMachines();
    // machineOf accepts ids up to 15 whatever the length of the built-in table, so the id is
    // checked against that table too. Ids count from 1 and the table from 0, hence id - 1.
    if (id < 1 || id > static_cast<int>(machines.size())) return;
    const slots::MachineData& machine = machines[id - 1];
    // An empty answer means the text is acceptable. On a refusal the text already stored stays in
    // use.
    if (const std::string why = slots::weightsRefusal(machine, text); !why.empty()) {
        eng::log::warn("weights text for " + std::string(key) + " refused: " + why);
        return;
    }
    store().setString(key, text);
}

// ---- Plain store keys -------------------------------------------------------------------------------------

bool CONECT_BD::applyStoreKey(const ReplyValue& value, std::string_view key) {
    struct Row {
        std::string_view key;
        eng::StoreKind kind;
    };
    // Keys whose value is stored under the same name with no further effect. Another such key
    // needs only a row here; a key that must also trigger something belongs in the key switch.
    static constexpr Row ROWS[] = {
        {"REGALO_TIPO", eng::StoreKind::String},
        {"REGALO_VARIABLE", eng::StoreKind::Long},
        {"REGALO_VARIABLE2", eng::StoreKind::Long},
        {"JACKPOT_1_GANADOR", eng::StoreKind::Int},
        {"JACKPOT_1_GANADOR_AVATAR", eng::StoreKind::Int},
        {"JACKPOT_1_GANADOR_COIN", eng::StoreKind::Long},
        {"MICODEREF", eng::StoreKind::String},
    };
    for (const Row& row : ROWS) {
        if (row.key != key) continue;
        if (row.kind == eng::StoreKind::String) {
            // Less strict than applyRestore, which demands a text member: here whatever readText
            // makes of the value is stored.
            store().setString(key, backend::readText(value));
        } else {
            const bool isLong = row.kind == eng::StoreKind::Long;
            auto n = backend::readWhole(value, isLong ? LONG_MIN64 : INT_MIN32, isLong ? LONG_MAX64 : INT_MAX32);
            if (!n) {
                refused(key, value, "not a whole number in range");
            } else if (isLong) {
                store().setLong(key, *n);
            } else {
                store().setInt(key, static_cast<int>(*n));
            }
        }
        // Also reached after a refused value. The key has been recognised, so the later handlers
        // must not see it.
        return true;
    }
    return false;
}

// ---- Clock, gift and coupon ---------------------------------------------------------------------------------

void CONECT_BD::applyClock(const ReplyValue& value, std::string_view key) {
    // Parsed and then written again by formatGeneral, so the store holds one format whichever
    // accepted form the reply used.
    const auto when = economy::parseDateTime(backend::readText(value));
    if (!when) return refused(key, value, "not a date-time");
    // Only HOY touches the doors and the banners. HOY2 just stores the time, under the same
    // HOY_TIME, so the later of the two in a reply wins.
    if (key == "HOY") {
        auto shown = [](const eng::Handle<eng::Object>& banner) { return banner && banner->activeSelf(); };
        // The banners' state decides about the doors, so it must be read before both are hidden
        // below. Doors open when internet_out is not shown, or when both banners are shown and no
        // lobby machine is open. With internet_out alone on screen they are left as they are.
        if (!shown(internet_out))
            openDoors();
        else if (shown(internet_servidor) && !lobbyMachineOpen())
            openDoors();
        if (internet_out) internet_out->setActive(false);
        if (internet_servidor) internet_servidor->setActive(false);
    }
    store().setString(key == "JACKPOT_1_FECHA" ? "JACKPOT_1_TIME" : "HOY_TIME", economy::formatGeneral(*when));
}

void CONECT_BD::applyGift() {
    // The amount and the text come from the store, not from the REGALO_OK member, whose value is
    // not used. Both have to be stored before that member is reached, or the gift uses what an
    // earlier reply left.
    const int64_t amount = store().getLong("REGALO_VARIABLE");
    // An amount of zero or more is only announced: the flag is set and the popup shown, and the
    // balance is not changed here.
    if (amount >= 0) {
        store().setBool("REGALO_OK", true);
        showPopup("REGALO", "GIFT", store().getString("REGALO_TEXTO"), "COLLECT");
    } else if (amount == GIFT_RESET) {
        // The reset is made as a difference: a balance of 12,000 gives 5,000 - 12,000 = -7,000,
        // which leaves 5,000. The saturating calls keep an extreme balance from overflowing when
        // it is negated. Without the economy object nothing changes.
        if (::VALUES* economy = values())
            changeBalance(
                economy::saturatingAdd(GIFT_RESET_TO, economy::saturatingMultiply(economy->MY_BALANCE(), -1)));
    } else {
        // The remaining negative amounts are deductions: -500 takes 500 coins.
        changeBalance(amount);
    }
}

void CONECT_BD::applyCouponResult(const ReplyValue& value) {
    auto n = backend::readWhole(value, LONG_MIN64, LONG_MAX64);
    if (!n) return refused("COUPON_PARAM_1", value, "not a whole number in range");
    int64_t coins = *n;
    std::string line;
    // The meaning of the number depends on the mode that COUPON_MODO left in MODO_COUPON. For COIN
    // and REFERIR it is the coins themselves.
    if (MODO_COUPON == "COIN") {
        line = "YOU HAVE RECEIVED " + economy::formatN0(coins) + " COINS";
    } else if (MODO_COUPON == "REFERIR") {
        line = "YOU USED A FRIEND'S CODE. YOU GET " + economy::formatN0(coins) + " COINS";
    } else if (MODO_COUPON == "REFERIDO") {
        // For REFERIDO the number counts the uses of the player's code, and the coins are that
        // count times REFERRAL_COINS. The product saturates, so a huge count cannot wrap into a
        // negative amount.
        coins = economy::saturatingMultiply(*n, backend::REFERRAL_COINS);
        line = *n == 1 ? "YOUR CODE HAS BEEN USED ONCE. YOU GET " + economy::formatN0(coins) + " COINS"
                       : "YOUR CODE HAS BEEN USED " + backend::readText(value) + " TIMES. YOU GET  " +
                             economy::formatN0(coins) + " COINS";
    } else {
        // In an unknown mode the number has no meaning, so no line is shown and no coins are
        // given.
        return;
    }
    showCouponLine(line);
    changeBalance(coins);
}

// ---- Tournament -------------------------------------------------------------------------------------------

bool CONECT_BD::applyTournament(const ReplyValue& value, std::string_view key) {
    if (key == "ID_TORNEO_BD") {
        auto id = backend::readWhole(value, INT_MIN32, INT_MAX32);
        // The comma expression logs the refusal and still returns true: the key is known here,
        // only its value is bad.
        if (!id) return refused(key, value, "not a whole number in range"), true;
        // The id is stored under another name than the reply's, and the stored points start again
        // from 0. The running machine's own PUNTOS_TORNEO is a separate value and is not touched.
        store().setInt("ID_TORNEO_CURRENT", static_cast<int>(*id));
        store().setInt("PUNTOS_TORNEO", 0);
    } else if (key == "PUNTOS_TORNEO") {
        auto points = backend::readDecimal(value);
        if (!points) return refused(key, value, "not a decimal"), true;
        // Takes off the points named by the reply instead of clearing the counter, so points won
        // while the upload was on its way survive: with 150 on the machine and 120 in the reply,
        // 30 remain for the next upload. The floor of 0 covers a reply that names more than the
        // machine holds.
        if (::MECANIC_SLOT* machine = slot())
            machine->PUNTOS_TORNEO = std::max(0.0f, static_cast<float>(machine->PUNTOS_TORNEO - *points));
    } else if (key == "TORNEO_POS_END" || key == "TORNEO_COINS_END") {
        auto n = backend::readWhole(value, key == "TORNEO_POS_END" ? INT_MIN32 : LONG_MIN64,
                                    key == "TORNEO_POS_END" ? INT_MAX32 : LONG_MAX64);
        if (!n) return refused(key, value, "not a whole number in range"), true;
        // Zero means there is nothing to report. The flag tells setTournamentEnd whether the
        // number is the position or the coins.
        if (*n != 0) setTournamentEnd(key == "TORNEO_POS_END", *n);
    } else if (key == "ID_ULTIMO_WIN") {
        auto id = backend::readWhole(value, INT_MIN32, INT_MAX32);
        if (!id) return refused(key, value, "not a whole number in range"), true;
        // The result is shown only for an id other than the stored one. This branch does not store
        // the new id itself.
        if (*id != store().getInt("ID_ULTIMO_WIN")) showTournamentResult(static_cast<int>(*id));
    } else if (key == "TORNEO_NEXT1") {
        NEXTTORNEO1 = backend::readText(value);
    } else if (key == "TORNEO_NEXT2") {
        NEXTTORNEO2 = backend::readText(value);
    } else if (key == "TORNEO_SPECIAL") {
        SPECIALTORNEO = backend::readText(value);
        // This key triggers the display, so TORNEO_NEXT1 and TORNEO_NEXT2 have to come earlier in
        // the reply for their new texts to be shown.
        showNextTournaments();
    } else {
        return applyPanel(value, key);
    }
    return true;
}

// The tournament panel's fields. The rows and the state are written only while the panel is shown.
bool CONECT_BD::applyPanel(const ReplyValue& value, std::string_view key) {
    // A key matches at most one of the prefixes and the others give -1, so the maximum is the row:
    // "TORNEO_AVATAR_N2" gives max(-1, -1, 2) = 2. It stays -1 for keys that are not rows.
    const int row = std::max(
        {elementOf(key, "TORNEO_PUNTOS_N"), elementOf(key, "TORNEO_NAME_N"), elementOf(key, "TORNEO_AVATAR_N")});
    const bool whole = key == "TORNEO_PLAYER" || key == "TORNEO_YO_POS" || key == "TORNEO_FIN" || key == "TORNEO_MULTI";
    const bool decimal = key == "TORNEO_YO_PUNTOS" || key == "PUNTOS_START";
    if (!whole && !decimal && row < 0 && key != "TORNEO_NAME" && key != "ESTADO") return false;
    // Read before the panel is asked for, so that a bad value is reported with or without it.
    std::optional<int64_t> n;
    std::optional<double> d;
    // The assignment inside the condition runs only for whole-number keys, so past this point n is
    // set exactly when whole is true. The next check does the same for d and decimal.
    if (whole && !(n = backend::readWhole(value, INT_MIN32, INT_MAX32)))
        return refused(key, value, "not a whole number in range"), true;
    if (decimal && !(d = backend::readDecimal(value))) return refused(key, value, "not a decimal"), true;
    ::TOURNAMENT* panel = tournament();
    // The key still counts as handled without a panel; its value is dropped.
    if (!panel) return missing("TOURNAMENT", key), true;
    if (whole) {
        // The player count arrives as a number; every one must fit the panel's int.
        const int v = static_cast<int>(*n);
        if (key == "TORNEO_PLAYER") panel->VAR_PLAYER = v;
        if (key == "TORNEO_YO_POS") panel->VAR_YO_POS = v;
        if (key == "TORNEO_MULTI") panel->VAR_MULTI = v;
        if (key == "TORNEO_FIN") {
            // The game time of arrival is kept with VAR_TIME, so the age of that value can be told
            // later.
            panel->TIEMPO_REFRESCO = time().time;
            panel->VAR_TIME = v;
        }
    } else if (decimal) {
        (key == "PUNTOS_START" ? panel->PUNTOS_START : panel->VAR_YO_PUNTOS) = toFloat(*d);
    } else if (key == "TORNEO_NAME") {
        panel->VAR_NAME = backend::readText(value);
    } else if (panel->panelActive()) {
        applyPanelRow(*panel, value, key, row);
    }
    return true;
}

void CONECT_BD::applyPanelRow(::TOURNAMENT& panel, const ReplyValue& value, std::string_view key, int row) {
    const std::string text = backend::readText(value);
    const bool given = !text.empty() && text != "null";
    // Must be tested first: ESTADO is the one key that arrives with row -1, which as an index
    // would lie far outside the arrays below.
    if (key == "ESTADO") {
        panel.ESTADO(text);
        panel.CARGARRANK(0);
    } else if (key.starts_with("TORNEO_NAME_N")) {
        panel.OTRO_NAME[std::size_t(row)] = given ? text : "???";
    } else if (key.starts_with("TORNEO_PUNTOS_N")) {
        auto d = given ? backend::readDecimal(value) : std::optional<double>(0);
        if (!d) return refused(key, value, "not a decimal");
        panel.OTRO_PUNTOS[std::size_t(row)] = toFloat(*d);
    } else {
        // Read over the full 64-bit range, since a social user id can exceed an int.
        auto id = given ? backend::readWhole(value, LONG_MIN64, LONG_MAX64) : std::optional<int64_t>(1);
        if (!id) return refused(key, value, "not a whole number in range");
        panel.OTRO_AVATAR[std::size_t(row)] = *id;
    }
}

// ---- The key switch ----------------------------------------------------------------------------------------

void CONECT_BD::RECIBIR_JSON_DIV(const ReplyValue& value, std::string_view key) {
    // A bare "RECU" is sent along too, so that it is logged as malformed instead of being ignored.
    if (key.starts_with("RECU+") || key == "RECU") return applyRestore(value, key);
    // The first handler to return true ends the search, even if it refused the value. A key that
    // no handler and no branch below knows is ignored without a log line.
    if (applyStoreKey(value, key) || applyTournament(value, key)) return;
    if (key == "DEFINIR_ID_USER") {
        auto id = backend::readWhole(value, INT_MIN32, INT_MAX32);
        if (!id) return refused(key, value, "not a whole number in range");
        // The current id is appended before it is overwritten below, so OLD_USER_ID grows into a
        // trail: with "-0" stored, USER_ID 41 and a new id 77, it becomes "-0-41".
        store().setString("OLD_USER_ID",
                          store().getString("OLD_USER_ID") + "-" + std::to_string(store().getInt("USER_ID")));
        store().setInt("USER_ID", static_cast<int>(*id));
    } else if (key == "EXITE") {
        // COMPROVAR_CUENTA reads this after its check to choose between recovering and creating
        // the account. Any text but "YES" counts as no account.
        YAEXISTE = backend::readText(value) == "YES";
    } else if (key == "BANEADO") {
        // The presence of the key is enough; its value is not read. REFRESCARBD and TORNEOBD leave
        // their loops once this is set, and VALORES_SERVER does not start the periodic routines.
        BANEADO = true;
    } else if (key == "ACTIVO") {
        // ACTIVO acts only on "NO" and ACTIVADO only on "SI"; any other value leaves the panel and
        // the flag as they are.
        if (backend::readText(value) != "NO") return;
        showInactivePanel(true);
        // The state and statistics routines skip their uploads while this is set but keep looping,
        // so they resume by themselves once ACTIVADO clears it.
        B_NOACTIVO = true;
        if (::MECANIC_SLOT* machine = slot()) machine->AUTOPLAY = false;
    } else if (key == "ACTIVADO") {
        if (backend::readText(value) != "SI") return;
        showInactivePanel(false);
        B_NOACTIVO = false;
    } else if (key == "acceso") {
        if (value.kind != ReplyValue::Kind::Boolean) return refused(key, value, "not a boolean");
        // Inverted on the way in: access granted (true) is stored as maintenance 0.
        store().setInt("MANTENIMIENTO", value.boolean ? 0 : 1);
    } else if (key == "HOY" || key == "HOY2" || key == "JACKPOT_1_FECHA") {
        applyClock(value, key);
    } else if (machineOf(key, "")) {
        if (value.kind != ReplyValue::Kind::Text) return refused(key, value, "not a text");
        applyWeights(key, value.text);
    } else if (machineOf(key, "_V")) {
        auto version = backend::readWhole(value, INT_MIN32, INT_MAX32);
        if (!version) return refused(key, value, "not a whole number in range");
        // Runs only after the version has been read, so an unreadable version leaves the rates
        // alone.
        REINICIARRATE();
        store().setInt(key, static_cast<int>(*version));
    } else if (key == "REGALO_TEXTO") {
        store().setString(key, replaceBreaks(backend::readText(value)));
    } else if (key == "REGALO_OK") {
        applyGift();
    } else if (key == "JACKPOT_1_GANADOR_FACEBOOK") {
        const std::string text = backend::readText(value);
        store().setString(key, text.empty() ? "0" : text);
    } else if (key == "JACKPOT_1_GANADOR_NAME") {
        store().setString(key, backend::readText(value));
        // The name triggers the display, so the winner's other fields have to come before it in
        // the reply.
        showJackpotWinner();
    } else if (key == "COUPON_MODO") {
        MODO_COUPON = backend::readText(value);
    } else if (key == "COUPON_ID") {
        auto id = backend::readWhole(value, INT_MIN32, INT_MAX32);
        if (!id) return refused(key, value, "not a whole number in range");
        store().setInt("ID_COUPON", static_cast<int>(*id));
    } else if (key == "COUPON_ERROR") {
        showCouponLine(backend::readText(value));
    } else if (key == "COUPON_PARAM_1") {
        applyCouponResult(value);
    } else if (key == "COUPON_PARAM_2") {
        // The second parameter is used only for referrals, so COUPON_MODO must have been applied
        // first.
        if (MODO_COUPON != "REFERIDO") return;
        auto n = backend::readWhole(value, INT_MIN32, INT_MAX32);
        if (!n) return refused(key, value, "not a whole number in range");
        store().setInt("REFERIDOS", static_cast<int>(*n));
    }
}
