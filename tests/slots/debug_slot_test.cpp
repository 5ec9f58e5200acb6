// The play-statistics panel: its text, its refresh twice a second while the switch is on, the reset, and
// that the switch is off unless someone switches it on.
#include <string>

#include <gtest/gtest.h>

#include "economy/text_ops.h"
#include "scenes/scenes.h"
#include "slots/DEBUG_SLOT.h"
#include "tests/support/test_world.h"

namespace {

// Checks the panel from its plain text function up to the live component in a built scene. The
// table feeds counters straight to the text function; the fixture tests drive the component
// through its switch and count methods, let time pass and compare the text box with what the same
// function gives for the current counters. RAKE is winnings over plays, 2345.5 / 1234 = 190.0729%,
// and EXITO is SINPREMIOS over plays, 800 / 1234 = 64.83%; with no plays both show zero.
TEST(DEBUG_SLOT, PanelTextTable) {
    const struct {
        slots::DebugCounters counters;
        const char* text;
    } cases[] = {
        {{}, "JUGADOS:0\nGANANCIAS:0\nRAKE:0.0000% \nMAJOR:0\nSINPREMIOS:0\nEXITO:0.00%  \nFREESPIN:0\nRETIGGER:0\n"},
        {{1234, 2345.5f, 17.5f, 800, 3, 1},
         "JUGADOS:1,234\nGANANCIAS:2,346\nRAKE:190.0729% \nMAJOR:17.5\nSINPREMIOS:800\nEXITO:64.83%  \nFREESPIN:3\n"
         "RETIGGER:1\n"},
        {{20000000, 1, 0.25f, 20000000, 0, 0},
         "JUGADOS:20,000,000\nGANANCIAS:1\nRAKE:0.0000% \nMAJOR:0.25\nSINPREMIOS:20000000\nEXITO:100.00%  \n"
         "FREESPIN:0\nRETIGGER:0\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(slots::debugPanelText(c.counters), c.text);
}

class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        tw.world.build([&] { scenes::buildLinesObjects(tw.world); });
        debug = tw.world.findComponent<DEBUG_SLOT>("DEBUG_SLOT");
        box = debug->tx_debugslot.get();
        // One frame passes before a test touches the panel, so the timings below start from a
        // scene that is already running.
        tw.frames(1);
    }
    testing_world::TestWorld tw{1, 0.01};
    DEBUG_SLOT* debug = nullptr;
    eng::TextBox* box = nullptr;
};

TEST_F(Panel, TheSwitchIsOffUnlessSwitchedOn) {
    EXPECT_FALSE(DEBUG_SLOT{}.endebug) << "the component's own default";
    EXPECT_FALSE(debug->endebug) << "as the lobby scene builds it";
    tw.advance(2.0, 0.01);
    EXPECT_EQ(box->text, "") << "an idle panel writes nothing";
}

TEST_F(Panel, RefreshesTwiceASecondWhileOnAndKeepsItsLastTextWhenOff) {
    debug->setDebug(true);
    debug->countPlay(true);
    debug->countWin(17.5f);
    tw.advance(0.3, 0.01);
    EXPECT_EQ(box->text, "") << "not before its half second";
    // Together the two waits make 0.6 s, just past the half second; the margin keeps the check off
    // the exact frame of the refresh.
    tw.advance(0.3, 0.01);
    // The box holds the styled text while the component's own text field holds the plain one, so
    // the two are compared separately.
    const std::string first = economy::styled("GENERAL", slots::debugPanelText(*debug));
    EXPECT_EQ(box->text, first);
    EXPECT_EQ(debug->text, slots::debugPanelText(*debug));
    debug->setDebug(false);
    // This call comes after the switch goes off, so a refresh that still ran would have a chance
    // to show up as a changed text.
    debug->countPlay(false);
    tw.advance(2.0, 0.01);
    EXPECT_EQ(box->text, first) << "off: the last text stays";
}

TEST_F(Panel, StopZeroesTheCountersAndSwitchesOff) {
    debug->setDebug(true);
    debug->countPlay(false);
    debug->countPlay(true);
    debug->countWin(5);
    debug->countWin(2);
    debug->countBonus(slots::BoardKind::OfferGame);
    debug->countBonus(slots::BoardKind::DoorLadder);
    debug->countBonus(slots::BoardKind::Hydra);
    debug->countBonus(slots::BoardKind::StreakLadder); // no bonus game: not counted
    debug->countCombination("CHERRY(3)");
    debug->countCombination("CHERRY(3)");
    debug->countCombination("BAR(2)");
    // The three counted boards split into 2 for FREESPIN and 1 for RETIGGER; the streak ladder
    // adds to neither.
    const slots::DebugCounters before = *debug;
    EXPECT_EQ(before.jugadas, 2);
    EXPECT_EQ(before.SINPREMIOS, 1);
    EXPECT_EQ(before.ganancias, 7);
    EXPECT_EQ(before.MAJOR, 5) << "the biggest single win, not the sum";
    EXPECT_EQ(before.FREESPIN, 2);
    EXPECT_EQ(before.RETIGGER, 1);
    // Names and counts are parallel lists in order of first appearance: a repeated name raises the
    // count at its index and adds no second entry.
    EXPECT_EQ(debug->symbolos_nombre, (std::vector<std::string>{"CHERRY(3)", "BAR(2)"}));
    EXPECT_EQ(debug->symbolos_veces, (std::vector<int>{2, 1}));

    debug->DEBUG_STOP();
    EXPECT_FALSE(debug->endebug);
    EXPECT_EQ(slots::debugPanelText(*debug), slots::debugPanelText({}));
    EXPECT_TRUE(debug->symbolos_nombre.empty() && debug->symbolos_veces.empty());
    // The stop also turned the switch off, so it must go on again before a refresh can show the
    // zeroed counters.
    debug->setDebug(true);
    tw.advance(0.6, 0.01);
    EXPECT_EQ(debug->text, slots::debugPanelText({})) << "the next refresh shows zeros";
}

TEST_F(Panel, ADisabledPanelRefreshesOnceItIsBack) {
    debug->setDebug(true);
    debug->object().setActive(false);
    tw.advance(1.0, 0.01);
    EXPECT_EQ(box->text, "");
    // The switch is not set again here: it has to survive the object being inactive, and the
    // refresh must resume by itself.
    debug->object().setActive(true);
    tw.advance(0.6, 0.01);
    EXPECT_EQ(debug->text, slots::debugPanelText({}));
}

} // namespace
