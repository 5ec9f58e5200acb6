// Request forms: every endpoint's fields in the back-end's order with "PASW" first, values written by their
// kind (whole numbers, the en-US general float form, texts unchanged), and the statistics strings.
#include "backend/protocol.h"
#include "engine/memory_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using backend::Endpoint;

// Keeps order and repeats, so comparing the result with a list catches a missing, extra, doubled
// or misplaced field.
std::vector<std::string> names(const eng::FormFields& form) {
    std::vector<std::string> out;
    for (const auto& [name, value] : form) out.push_back(name);
    return out;
}

// Returns the first match. The "(missing)" text keeps a field that was not sent apart from one
// sent empty, which the "MI_ID_CARTEL" check depends on.
std::string valueOf(const eng::FormFields& form, const std::string& name) {
    for (const auto& [n, v] : form)
        if (n == name) return v;
    return "(missing)";
}

// Built by number, so "FREQ_10_V" follows "FREQ_9_V"; sorting the names as text would put it right
// after "FREQ_1_V" and break the expected order.
const std::vector<std::string> FREQ_VERSIONS = [] {
    std::vector<std::string> out;
    for (int id = 1; id <= 15; ++id) out.push_back("FREQ_" + std::to_string(id) + "_V");
    return out;
}();

// Joins the parts in the order given, which lets two endpoints share a block of fields without
// repeating it.
std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(BackendForms, EveryEndpointSendsItsFieldsInOrder) {
    // The run of fields that closes both CREARCUENTA and V3_VALORSERVER. V3_REFRESCO shares only
    // its last two names and therefore spells out its own list.
    const std::vector<std::string> L = {"L1", "L2", "L3", "L4", "L5", "L6", "TIMEPLAY", "MAJOR"};
    // The loop walks this table and not the enum, so a new endpoint is covered only once it has a
    // row here.
    const struct {
        Endpoint endpoint;
        const char* name;
        std::vector<std::string> fields;
    } cases[] = {
        {Endpoint::BALIZA2, "BALIZA2.php", {"PASW"}},
        {Endpoint::COMPROVAR, "COMPROVAR.php", {"PASW", "USER_ID", "USER_FB_id"}},
        {Endpoint::RECIBIRCUENTA, "RECIBIRCUENTA.php", {"PASW", "USER_ID", "OLD_USER_ID", "DEVICE_ID", "MARKET"}},
        {Endpoint::CREARCUENTA, "CREARCUENTA.php",
         join({{"PASW",
                "USER_ID",
                "USER_FB_id",
                "USER_FB_first_name",
                "USER_FB_email",
                "USER_FB_gender",
                "USER_FB_locale",
                "USER_FB_timezone",
                "USER_FB_age_range",
                "USER_FB_verified",
                "MARKET",
                "ONESIGNAL",
                "USER_AVATAR",
                "USER_MARCO",
                "DEVICE_ID",
                "BALANCE",
                "EXP",
                "LEVEL",
                "EXP_VIP",
                "VIP",
                "CERDITO"},
               L})},
        {Endpoint::V3_VALORSERVER, "V3_VALORSERVER.php",
         join({{"PASW", "USER_ID", "DEVICE_ID", "MARKET"},
               FREQ_VERSIONS,
               {"BALANCE", "EXP", "LEVEL", "EXP_VIP", "VIP", "CERDITO", "DENOM"},
               L})},
        {Endpoint::ACTIVAR, "ACTIVAR.php", {"PASW", "USER_ID", "DEVICE_ID"}},
        {Endpoint::V3_REFRESCO, "V3_REFRESCO.php", {"PASW",     "USER_ID", "DEVICE_ID",  "BALANCE",  "EXP",
                                                    "LEVEL",    "EXP_VIP", "VIP",        "DENOM",    "CERDITO",
                                                    "SESION",   "L_SPIN",  "L_WIN",      "L_TORNEO", "L_BONUS",
                                                    "L_BIGWIN", "L_KENO",  "L_CREDITOS", "TIMEPLAY", "MAJOR"}},
        {Endpoint::V4_TORNEO, "V4_TORNEO.php", {"PASW", "USER_ID", "ID_ULTIMO_WIN", "ID_TORNEO_CURRENT"}},
        {Endpoint::RATE, "RATE.php", {"PASW", "USER_ID"}},
        {Endpoint::JACKPOT, "JACKPOT.php", {"PASW", "JACKPOT_1_GANADOR"}},
        {Endpoint::JACKPOT_WIN, "JACKPOT_WIN.php", {"PASW", "USER_ID"}},
        {Endpoint::NEXTTORNEO, "NEXTTORNEO.php", {"PASW"}},
        {Endpoint::UPDATEHORA, "UPDATEHORA.php", {"PASW", "USER_ID"}},
        {Endpoint::COUPON, "COUPON.php", {"PASW", "ID_COUPON"}},
        {Endpoint::CODE_REF, "CODE_REF.php", {"PASW", "USER_ID"}},
        {Endpoint::CODE_REF_CHECK, "CODE_REF_CHECK.php", {"PASW", "USER_ID"}},
        {Endpoint::CODE_MIREF_CHECK, "CODE_MIREF_CHECK.php", {"PASW", "USER_ID"}},
        {Endpoint::PNG_REMOTE, "PNG_REMOTE.php", {"PASW", "MI_ID_CARTEL"}},
    };
    // The store stays empty on purpose: a form must list all its fields even when none of the keys
    // was ever written.
    eng::MemoryStore store;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(backend::endpointName(c.endpoint), c.name);
        EXPECT_EQ(names(backend::backendForm(c.endpoint, "pw", store)), c.fields);
    }
    // Fields handed in by the caller come after the endpoint's own ones. The points arrive this
    // way, already encoded as text, and not from the store, which is empty here.
    const eng::FormFields torneo =
        backend::backendForm(Endpoint::V4_TORNEO, "pw", store, {{"PUNTOS_TORNEO", backend::encodeFloat(12.5f)}});
    EXPECT_EQ(torneo.back(), (std::pair<std::string, std::string>{"PUNTOS_TORNEO", "12.5"}));
}

TEST(BackendForms, ValuesAreWrittenByTheirKind) {
    eng::MemoryStore store;
    // A negative id keeps its sign in the form.
    store.setInt("USER_ID", -42);
    // Larger than 32 bits can hold (4,294,967,295), so a value narrowed to int on its way to the
    // form would come out wrong.
    store.setLong("BALANCE", 9'000'000'000'123);
    store.setFloat("L_WIN", 13.5f);
    // The text "null" is sent as those four letters; it is not turned into an empty or left-out
    // field.
    store.setString("USER_FB_email", "null");
    store.setString("MARKET", "GPLAY");
    const eng::FormFields form = backend::backendForm(Endpoint::CREARCUENTA, "0123456789abcdefABCDEF0123456789", store);
    // The password goes in first and letter for letter, with its mixed case kept.
    EXPECT_EQ(form.front(), (std::pair<std::string, std::string>{"PASW", "0123456789abcdefABCDEF0123456789"}));
    EXPECT_EQ(valueOf(form, "USER_ID"), "-42");
    EXPECT_EQ(valueOf(form, "BALANCE"), "9000000000123");
    EXPECT_EQ(valueOf(form, "USER_FB_email"), "null");
    EXPECT_EQ(valueOf(form, "USER_MARCO"), "0");                                               // never written: reads 0
    EXPECT_EQ(valueOf(backend::backendForm(Endpoint::V3_REFRESCO, "", store), "L_WIN"), "14"); // half to even
    // A text key that was never written is still sent, with an empty value.
    EXPECT_EQ(valueOf(backend::backendForm(Endpoint::PNG_REMOTE, "", store), "MI_ID_CARTEL"), "");
}

// Seven significant digits decide the form. 1234567 just fits and stays plain, while 12345678
// needs eight, so it is rounded and gets an exponent: "1.234568E+07". On the small side 0.0001 is
// still plain and 0.00001 becomes "1E-05". The exponent has a sign and at least two digits, and
// trailing zeros are dropped, as in "12.5".
TEST(BackendForms, FloatsInTheGeneralFormOfSevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12.5f, "12.5"},   {0.1f, "0.1"},        {0, "0"},
        {-3.25f, "-3.25"}, {1234567, "1234567"}, {12345678, "1.234568E+07"},
        {1e-5f, "1E-05"},  {0.0001f, "0.0001"},  {2.0f / 3, "0.6666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(backend::encodeFloat(c.value), c.text) << c.value;
}

// The strings have 19 places, and a place, not a name, tells the counters apart. Machines 1 to 10
// come first, keno is 11th, the poker counters follow from the 12th, and machines 11 to 15 take
// places 15 to 19. That is why "L_SPIN_11" shows up behind "L_SPIN_POKER3".
TEST(BackendForms, StatisticsStringsAndTheJackpotBetFactor) {
    eng::MemoryStore store;
    // Counters never written still fill their place with 0, otherwise the later ones would shift.
    EXPECT_EQ(backend::spinAll(store), "0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0&0");
    store.setInt("L_SPIN_1", 5);
    store.setInt("KENO_SPIN", 7);
    store.setInt("L_SPIN_POKER3", 8);
    store.setInt("L_SPIN_11", 9);
    store.setInt("L_SPIN_15", 10);
    store.setFloat("L_WIN_1", 12.5f);
    store.setFloat("L_WIN_10", 13.5f);
    store.setFloat("KENO_WIN", 2.6f);
    store.setFloat("L_WIN_POKER1", 1.4f);
    EXPECT_EQ(backend::spinAll(store), "5&0&0&0&0&0&0&0&0&0&7&0&0&8&9&0&0&0&10");
    // Wins are rounded to whole numbers, halves to the even neighbour: 12.5 gives 12 but 13.5
    // gives 14, while 2.6 gives 3 and 1.4 gives 1.
    EXPECT_EQ(backend::winAll(store), "12&0&0&0&0&0&0&0&0&14&3&1&0&0&0&0&0&0&0");
    // Only 12, 15, 18 and 21 are steps, each ten times the one before. Values in between do not
    // take the factor of the step below: 20 gives 1, not 100.
    const int factors[][2] = {{12, 1}, {15, 10}, {18, 100}, {21, 1000}, {0, 1}, {20, 1}};
    for (const auto& f : factors) EXPECT_EQ(backend::jackpotBetFactor(f[0]), f[1]) << f[0];
}

} // namespace
