// Machine files: the start-up check refuses a record that breaks a constraint and names the machine and the
// field; every built-in machine passes it and agrees with its first-run weights text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "slot_fixtures.h"
#include "slots/machine_data.h"
#include "slots/weights.h"

namespace slots {
namespace {

using nlohmann::json;

// A valid three-reel machine; each case breaks one thing of it.
json validMachine() {
    // The ids run 0 to 2 because a symbol's ID has to equal its index in SYMBOLOS; a case below
    // sets one to 2 at index 1 and expects a refusal.
    json symbols = json::array();
    for (int i = 0; i < 3; ++i)
        symbols.push_back({{"NOMBRE", "S" + std::to_string(i)},
                           {"ID", i},
                           {"FRECUENCIA", {10, 10, 10}},
                           {"APARECE", {true, true, true}},
                           {"MODO", "NORMAL"},
                           {"PREMIOS", {0, 0, 5}},
                           {"ORDENPAY", i}});
    // The counts here describe the lists: N_REELS 3 matches the three weights and three APARECE
    // flags per symbol and the three entries of "0-1-2", and N_SYMBOL 3 matches the symbol array.
    // Changing one side alone makes the record invalid. ID 4 is where the "machine 4" prefix of
    // the expected errors comes from.
    return {{"ID", 4},
            {"NAME", "FIXTURE"},
            {"N_REELS", 3},
            {"N_LINES", 1},
            {"N_SYMBOL", 3},
            {"TIPO_REEL", 1},
            {"MI_DENOM", std::vector<bool>(22, false)},
            {"TIPO_FREESPIN", "NORMAL"},
            {"HUECO", 20},
            {"SONIDOS_SPIN", "1-2"},
            {"SIMBOLOS_DEFINIDOS", "0-1-2"},
            {"traits", {{"layout", "tall"}}},
            {"SYMBOLOS", symbols}};
}

// Five reels, 243 ways: symbol 12 the wild. The rules page has eleven rows: the last two pay nothing for three.
json waysMachine() {
    // Starting from the three-reel record keeps ID 4, so errors for both shapes share one prefix.
    json m = validMachine();
    m["N_REELS"] = 5;
    // 3 visible rows on each of 5 reels give 3 x 3 x 3 x 3 x 3 = 243 ways.
    m["N_LINES"] = 243;
    m["TIPO_REEL"] = 2;
    m["N_SYMBOL"] = 13;
    // The inherited text lists three symbols and would not fit five reels; this shape loads
    // without the key.
    m.erase("SIMBOLOS_DEFINIDOS");
    m["traits"]["layout"] = "five";
    // The inherited symbols carry three weights and three flags, so the list is rebuilt with five
    // of each rather than extended.
    m["SYMBOLOS"] = json::array();
    // Ids 0 to 10 get a pay list that starts paying at three of a kind; 11 and 12 get a two-entry
    // list, which also shows that a list shorter than the reel count is accepted. Id 12 becomes
    // the wild, and a wild needs the MULTIPLICADOR.
    for (int i = 0; i < 13; ++i)
        m["SYMBOLOS"].push_back({{"NOMBRE", "S"},
                                 {"ID", i},
                                 {"FRECUENCIA", {5, 5, 5, 5, 5}},
                                 {"APARECE", {true, true, true, true, true}},
                                 {"MODO", i == 12 ? "WILD" : "NORMAL"},
                                 {"MULTIPLICADOR", 1},
                                 {"PREMIOS", i < 11 ? json{0, 0, 1, 2, 3} : json{0, 0}},
                                 {"ORDENPAY", i}});
    return m;
}

// This is the baseline for the refusal table: if an unchanged record failed, a refusal there would
// prove nothing about the broken field.
TEST(MachineFile, ValidFilesLoad) {
    for (const json& j : {validMachine(), waysMachine()}) {
        const MachineLoad load = loadMachine(j.dump());
        EXPECT_TRUE(load.ok) << load.error;
    }
}

TEST(MachineFile, BrokenConstraintsAreRefusedNamingMachineAndField) {
    // The changes are lambdas without captures, so they convert to plain function pointers. The
    // error is matched as a substring, which lets a short entry such as "machine 4: N_LINES" pin
    // the machine and field without the rest of the wording.
    struct Case {
        const char* broken;
        void (*change)(json&);
        const char* error;
    } cases[] = {
        {"not JSON", [](json& m) { m = "{"; }, "not a JSON object"},
        {"unknown key", [](json& m) { m["SPEED"] = 3; }, "machine 4: SPEED: unknown key"},
        {"wrong type", [](json& m) { m["HUECO"] = "20"; }, "machine 4: HUECO: not a whole number"},
        {"reel colour",
         [](json& m) {
             m["reelStyle"] = {{"color1", {0.5, 0.5, 1.5, 1}}};
         },
         "machine 4: reelStyle.color1: a component outside 0 to 1"},
        {"reel speed",
         [](json& m) {
             m["reelStyle"] = {{"VELOCIDAD_STATIC", 0}};
         },
         "machine 4: reelStyle.VELOCIDAD_STATIC: not above 0"},
        {"reel speed off a face",
         [](json& m) {
             // 0.3 is above 0, so the rule of the case before lets it through; a fraction is
             // refused with its own message.
             m["reelStyle"] = {{"VELOCIDAD_STATIC", 0.3}};
         },
         "machine 4: reelStyle.VELOCIDAD_STATIC: not a whole number of hundredths"},
        {"reel style key",
         [](json& m) {
             m["reelStyle"] = {{"SPEED", 1}};
         },
         "machine 4: reelStyle.SPEED: unknown key"},
        {"missing field", [](json& m) { m.erase("N_LINES"); }, "machine 4: N_LINES: missing"},
        {"no traits", [](json& m) { m.erase("traits"); }, "machine 4: traits: missing"},
        {"unknown board", [](json& m) { m["traits"]["board"] = "roulette"; },
         "machine 4: traits.board: unknown board \"roulette\""},
        {"layout for five reels", [](json& m) { m["traits"]["layout"] = "five"; },
         "machine 4: traits.layout: made for another number of reels"},
        {"board game without the flag", [](json& m) { m["traits"]["board"] = "hydra"; },
         "machine 4: BONUS: set exactly when the board plays a game"},
        {"flag without a board game", [](json& m) { m["BONUS"] = true; }, "machine 4: BONUS"},
        {"reel factor without the reel", [](json& m) { m["traits"]["equalWildsTimesReel"] = true; },
         "machine 4: traits.equalWildsTimesReel"},
        {"symbol id", [](json& m) { m["SYMBOLOS"][1]["ID"] = 2; }, "machine 4: SYMBOLOS[1].ID: not its index"},
        {"weights per reel",
         [](json& m) {
             m["SYMBOLOS"][0]["FRECUENCIA"] = {1, 2};
         },
         "machine 4: SYMBOLOS[0].FRECUENCIA"},
        {"unknown kind", [](json& m) { m["SYMBOLOS"][2]["MODO"] = "MAGIC"; }, "machine 4: SYMBOLOS[2].MODO"},
        {"symbol count", [](json& m) { m["N_SYMBOL"] = 4; }, "machine 4: N_SYMBOL"},
        {"line count", [](json& m) { m["N_LINES"] = 20; }, "machine 4: N_LINES"},
        {"no bet step", [](json& m) { m["MI_DENOM"] = std::vector<bool>(22, true); }, "machine 4: MI_DENOM"},
        {"rest symbols", [](json& m) { m["SIMBOLOS_DEFINIDOS"] = "0-1"; }, "machine 4: SIMBOLOS_DEFINIDOS"},
        {"hidden not first", [](json& m) { m["SYMBOLOS"][1]["OCULTO_IN_BONUS"] = true; },
         "machine 4: SYMBOLOS[1].OCULTO_IN_BONUS"},
        {"negative pay",
         [](json& m) {
             // The two-entry length is acceptable, as the ways record shows, so the -1 is what
             // gets refused.
             m["SYMBOLOS"][0]["PREMIOS"] = {0, -1};
         },
         "machine 4: SYMBOLOS[0].PREMIOS"},
        {"wild without factor", [](json& m) { m["SYMBOLOS"][0]["MODO"] = "WILD"; },
         "machine 4: SYMBOLOS[0].MULTIPLICADOR"},
        {"nothing drawable",
         [](json& m) {
             // All symbols are flagged, since one left unflagged could still be drawn. The message
             // counts reels from 1, while SYMBOLOS indices count from 0.
             for (auto& s : m["SYMBOLOS"]) s["APARECE_ONE_FOR_REEL"] = true;
         },
         "machine 4: SYMBOLOS: reel 1 has no drawable symbol"},
        {"forced outcome on digital reels",
         [](json& m) {
             // The two fields conflict only together: the ways record loads with TIPO_REEL 2.
             m["TIPO_REEL"] = 2;
             m["BONUS_PORCENTAJE"] = 1.0;
         },
         "machine 4: TIPO_REEL: a forced outcome needs drums"},
        {"five reels, gap on reel 5",
         [](json& m) {
             m = waysMachine();
             // APARECE[4] is reel 5. Symbol 3 is missing there while 4 to 12 still appear, which
             // makes the gap.
             m["SYMBOLOS"][3]["APARECE"][4] = false;
         },
         "machine 4: SYMBOLOS[3].APARECE: gap before the last symbol of reel 5"},
        {"243 ways without wild 12",
         [](json& m) {
             m = waysMachine();
             m["SYMBOLOS"][12]["MODO"] = "NORMAL";
         },
         "machine 4: SYMBOLOS[12].MODO"},
        {"line multipliers overflow",
         [](json& m) {
             // Three cells on a line multiply: 2000 x 2000 x 2000 = 8000000000, more than a 32-bit
             // integer holds.
             m["SYMBOLOS"][0]["MODO"] = "WILD";
             m["SYMBOLOS"][0]["MULTIPLICADOR"] = 2000;
         },
         "machine 4: MULTIPLICADOR: the multipliers of one line reach 8000000000, above 1000000"},
        {"spin credits past exact",
         [](json& m) {
             // 6000000 alone is below the limit of 10000000; the refusal comes from the total a
             // spin can reach, here twice that prize.
             m["SYMBOLOS"][1]["PREMIOS"] = {0, 0, 6000000};
         },
         "machine 4: PREMIOS: a spin can win up to 12000000 credits, above 10000000"},
        {"free-spin award", [](json& m) { m["SYMBOLOS"][2]["SINPREMIO"] = 2147483647; },
         "machine 4: SYMBOLOS[2].SINPREMIO: an award of 2147483647 free spins, above 1000"},
        {"long unknown key", [](json& m) { m[std::string(500, 'K') + "\n"] = 1; },
         "machine 4: KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK...: unknown key"},
        {"doubled id past the list", [](json& m) { m["TIPO_FREESPIN"] = "DOBLE"; },
         "machine 4: SYMBOLOS[2].MODO: three of it pay as symbol 4, which is not in the list"},
        {"multiplier reel",
         [](json& m) {
             // Layout, rest symbols, weights and flags all move to four reels together, so that no
             // mismatch among them is reported first. What stays wrong is the symbol list, which
             // ends at id 2.
             m["N_REELS"] = 4;
             m["traits"]["layout"] = "wideFour";
             m["SIMBOLOS_DEFINIDOS"] = "0-1-2-2";
             for (auto& s : m["SYMBOLOS"]) s["FRECUENCIA"] = {1, 1, 1, 1}, s["APARECE"] = {true, true, true, true};
         },
         "machine 4: N_SYMBOL: the multiplier reel needs symbols from 6 on"},
    };
    for (const Case& c : cases) {
        // A fresh record per case keeps one change from leaking into the next.
        json j = validMachine();
        c.change(j);
        // The "not JSON" case turns the record into a string, which is passed on raw; dump would
        // add quotes and make it well-formed JSON.
        const MachineLoad load = loadMachine(j.is_string() ? j.get<std::string>() : j.dump());
        EXPECT_FALSE(load.ok) << c.broken;
        EXPECT_NE(load.error.find(c.error), std::string::npos) << c.broken << ": " << load.error;
    }
}

// Real records pushed past what the evaluation can pay exactly.
TEST(BuiltInMachines, RecordsTheEvaluationCannotPayExactlyAreRefused) {
    struct Case {
        int machine, symbol;
        void (*change)(SYMBOL&);
        const char* error;
    } cases[] = {
        {14, 6, [](SYMBOL& s) { s.MULTIPLICADOR = 2000; }, "machine 14: MULTIPLICADOR"},
        {2, 13, [](SYMBOL& s) { s.MULTIPLICADOR = 2000000; }, "machine 2: MULTIPLICADOR"},
        {5, 9, [](SYMBOL& s) { s.PREMIOS.assign(5, 1e6f); }, "machine 5: PREMIOS"},
        {8, 7,
         [](SYMBOL& s) {
             // As a float this value rounds up to 2147483648, one past the largest 32-bit int. The
             // change is made in PREMIOS, but the expected message names SINPREMIO.
             s.PREMIOS = {0, 0, 2147483647.0f};
         },
         "machine 8: SYMBOLOS[7].SINPREMIO"},
    };
    for (const Case& c : cases) {
        // Records are stored in id order from 1, hence the minus 1. The copy keeps the change out
        // of the built-in list.
        MachineData m = builtInMachines()[c.machine - 1];
        c.change(m.SYMBOLOS[c.symbol]);
        EXPECT_NE(checkMachine(m).find(c.error), std::string::npos) << c.error << ": " << checkMachine(m);
    }
}

TEST(BuiltInMachines, EveryRecordPassesTheStartUpCheck) {
    const MachineSet set = loadBuiltInMachines();
    ASSERT_TRUE(set.ok) << set.error;
    // Without the count, the loop below would pass on an empty list.
    ASSERT_EQ(set.machines.size(), size_t(MACHINE_COUNT));
    for (const MachineData& m : set.machines) EXPECT_EQ(checkMachine(m), "") << m.ID;
}

// The first-run weights texts are fixed data: each record carries exactly those weights already, and the
// machine ids the rules hard-wire have their shapes.
TEST(BuiltInMachines, AgreeWithTheirFirstRunWeightsAndHardWiredIds) {
    const std::vector<MachineData>& machines = builtInMachines();
    eng::log::Capture log;
    for (const MachineData& m : machines) {
        MachineData applied = m;
        // The assert stops the test here because a copy left unchanged would equal m and pass the
        // comparisons below without testing anything.
        ASSERT_TRUE(applyWeights(applied, test::firstRunWeights(m.ID))) << m.ID;
        EXPECT_EQ(applied.HUECO, m.HUECO) << m.ID;
        for (int i = 0; i < m.N_SYMBOL; ++i)
            EXPECT_EQ(applied.SYMBOLOS[i].FRECUENCIA, m.SYMBOLOS[i].FRECUENCIA) << m.ID << " " << i;
    }
    // The index is the id minus 1, so these four lines check machines 2, 5, 9 and 15.
    EXPECT_EQ(machines[1].N_REELS, 4);
    EXPECT_EQ(machines[4].N_REELS, 5);
    EXPECT_EQ(machines[8].N_LINES, WAYS_243);
    EXPECT_EQ(machines[14].featureMode, FeatureMode::PROGRES);
    for (int id : {10, 11, 13}) EXPECT_TRUE(machines[id - 1].BONUS) << id;
    // Machine 15 has a board here but is not among the ids checked for BONUS above.
    const std::pair<int, BoardKind> boards[] = {
        {10, BoardKind::OfferGame}, {11, BoardKind::DoorLadder}, {13, BoardKind::Hydra}, {15, BoardKind::StreakLadder}};
    for (const auto& [id, board] : boards) EXPECT_EQ(machines[id - 1].traits.board, board) << id;
    EXPECT_TRUE(machines[13].traits.associationYieldsToEqualWilds);
    // This is machine 2, whose four reels are checked above; on the three-reel fixture the same
    // trait is refused.
    EXPECT_TRUE(machines[1].traits.equalWildsTimesReel);
}

} // namespace
} // namespace slots
