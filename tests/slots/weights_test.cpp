// Weights texts: what applies, what is refused (outside input), and that a refused text changes nothing.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "slot_fixtures.h"
#include "slots/weights.h"

namespace slots {
namespace {

using test::machine;
using test::symbol;

// Ten symbols on three reels, each with the record weights 1, 2, 3; symbol 0 hidden in free spins.
MachineData tenSymbols() {
    std::vector<SYMBOL> symbols;
    for (int i = 0; i < 10; ++i) {
        SYMBOL s = symbol("S" + std::to_string(i), KIND::NORMAL, {0, 0, 1});
        s.FRECUENCIA = {1, 2, 3, 0, 0};
        s.OCULTO_IN_BONUS = i == 0;
        s.ORDENPAY = i; // a row of the rules page each
        symbols.push_back(s);
    }
    MachineData m = machine(7, 3, 1, FeatureMode::PLAIN, symbols);
    m.HUECO = 5;
    return m;
}

TEST(WeightsText, AppliesWeightsBlankPercentageAndFreeSpinRange) {
    eng::log::Capture log;
    MachineData m = tenSymbols();
    ASSERT_TRUE(applyWeights(m, test::firstRunWeights(7))); // machine 7's default lists symbol 4 twice, 3 never
    EXPECT_TRUE(log.contains("RAKE48&0-19-19-19"));
    EXPECT_TRUE(log.contains("TIENE (11) SYMBOLOS"));
    EXPECT_TRUE(log.contains("creando mi hueco48"));
    EXPECT_EQ(m.HUECO, 48);
    EXPECT_EQ(m.SYMBOLOS[4].FRECUENCIA, (std::array<int, 5>{7, 7, 7, 0, 0})) << "the later entry wins";
    EXPECT_EQ(m.SYMBOLOS[3].FRECUENCIA, (std::array<int, 5>{1, 2, 3, 0, 0})) << "unlisted keeps the record's";
    EXPECT_EQ(m.SYMBOLOS[9].FRECUENCIA, (std::array<int, 5>{2, 1, 3, 0, 0}));
    EXPECT_EQ(m.RATE_FREE, (std::array<int, 5>{19, 19, 19, 0, 0})) << "recomputed from the new weights";
}

TEST(WeightsText, PartialTexts) {
    struct Case {
        const char* text;
        int hueco;
        std::array<int, 5> symbol1;
    } cases[] = {
        {"35", 35, {1, 2, 3, 0, 0}},           // only the blank percentage
        {"0&1-9", 0, {9, 2, 3, 0, 0}},         // a short entry sets its first reels only
        {"100&1-0-0-0", 100, {0, 0, 0, 0, 0}}, // zeros are weights too
        {"12&1-4-5-6&2-1", 12, {4, 5, 6, 0, 0}},
    };
    eng::log::Capture log;
    for (const Case& c : cases) {
        MachineData m = tenSymbols();
        ASSERT_TRUE(applyWeights(m, c.text)) << c.text;
        EXPECT_EQ(m.HUECO, c.hueco) << c.text;
        EXPECT_EQ(m.SYMBOLOS[1].FRECUENCIA, c.symbol1) << c.text;
    }
}

TEST(WeightsText, MalformedTextsAreRefusedAndChangeNothing) {
    const char* texts[] = {
        "",                                           // empty
        "abc",                                        // not a number
        "28&",                                        // empty entry
        "28&&1-5",                                    // empty entry in the middle
        "28&1-5-",                                    // empty weight at the end
        "28&1--5",                                    // a negative weight
        "-3&1-5",                                     // a negative percentage
        "28&-1-5",                                    // a negative symbol id
        "28&1-x-5",                                   // a weight that is not a number
        "28&1-5.5",                                   // not a whole number
        "28& 1-5",                                    // a space
        "28&10-5",                                    // symbol id past the list
        "28&1-5-5-5-5",                               // more weights than reels
        "28&1-99999999999999999999",                  // would overflow
        "101",                                        // not a percentage
        "28&0-0&1-0&2-0&3-0&4-0&5-0&6-0&7-0&8-0&9-0", // leaves reel 1 nothing to draw
    };
    for (const char* text : texts) {
        MachineData m = tenSymbols();
        const MachineData before = m;
        eng::log::Capture log;
        EXPECT_FALSE(applyWeights(m, text)) << '"' << text << '"';
        EXPECT_TRUE(log.contains("weights text for FREQ_7 refused: ")) << text;
        EXPECT_EQ(m.HUECO, before.HUECO) << text;
        for (int i = 0; i < m.N_SYMBOL; ++i) EXPECT_EQ(m.SYMBOLOS[i].FRECUENCIA, before.SYMBOLOS[i].FRECUENCIA) << text;
    }
}

TEST(WeightsText, ARefusalQuotesAShortExcerptOfTheText) {
    MachineData m = tenSymbols();
    eng::log::Capture log;
    EXPECT_FALSE(applyWeights(m, "28&1-" + std::string(5000, 'x')));
    EXPECT_TRUE(log.contains("refused: \"" + std::string(80, 'x') + "...\" is not a whole number"));
    EXPECT_FALSE(applyWeights(m, "28&1-\x1b[2J"));
    EXPECT_TRUE(log.contains("\"\\x1b[2J\" is not a whole number")) << "control bytes are escaped";
}

} // namespace
} // namespace slots
