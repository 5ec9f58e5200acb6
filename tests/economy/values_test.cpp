// "VALUES" in the economy's scene objects: coin changes written at once with a counter that ends on the stored
// balance, the VIP ladder, the experience multiplier against the game clock, the 0.1 s real-time clock, the
// statistics and the links through the platform.
#include "economy/VALUES.h"

#include "economy/SONIDO.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the VALUES component on a test world and checks what it leaves in the store, in its text
// objects, in the log and in the calls recorded for sound and platform. EconomyScene seeds the
// store and builds the objects but runs no frame, so a test can change keys first and then call
// begin(). After that a test calls methods directly or steps frames: 1/60 s ones for balance
// redraws, 0.1 s ones for the clock. Tables whose rows could disturb each other through pending
// redraws or elapsed ticks build a new EconomyScene per row.
constexpr double FRAME = 1.0 / 60;
// The month comes first: the multiplier table counts "2026-03-07 16:05:19" as ten seconds after
// this.
constexpr const char* HOY = "3/7/2026 4:05:09 PM";

// The economy's scene objects and a sound manager on a test world, with a profile of 1,000 coins at level 7.
struct EconomyScene {
    // The first member, so capturing starts before the world is built and ends after it is gone.
    eng::log::Capture cap; // keeps the sound manager's missing-file lines out of the test output
    // Declared before tw and so destroyed after it, because the world's services keep a pointer to
    // it.
    eng::Settings settings;
    testing_world::TestWorld tw;
    // Not owned: the component lives in tw's world and is looked up once that is built.
    VALUES* values = nullptr;

    // Fills the store before the build and steps no frame, so a key overwritten by a test before
    // begin() is what the components start with.
    EconomyScene() {
        tw.world.services().settings = &settings;
        tw.sound.files().declarePresent(economy::effectPath(32));
        tw.store.setBool("MENU_EFECTOS", true);
        tw.store.setLong("BALANCE", 1'000);
        tw.store.setString("HOY_TIME", HOY);
        // The word "null", stored as text, means no boost; COMPROBAR_XP2 writes the same word back
        // once a boost has ended.
        tw.store.setString("TIME_XP2", "null");
        tw.store.setInt("LEVEL", 7);
        tw.world.build([&] {
            scenes::buildEconomyObjects(tw.world);
            tw.world.create("SONIDO").add<SONIDO>();
        });
        values = tw.world.findComponent<VALUES>("VALUES");
    }
    // Starts the components (and the clock's first tick) with the store as the test left it.
    void begin(double dt = FRAME) { tw.frames(1, dt); }
    std::string balanceText() const { return values->TX_BALANCE->text; }
    // Counts from the making of the world, so a test subtracts a count taken before its own
    // changes.
    std::size_t effectsPlayed() const { return tw.sound.calls().named("play").size(); }
};

// Builds the expected text with the economy's own helpers: the tests check which number appears in
// which style, not how the helpers format it.
std::string shown(int64_t coins) { return economy::styled("NEON_AMARILLO", economy::formatN0(coins)); }

// Inherits the scene so that tests use its members directly, while EconomyScene stays usable alone
// for a fresh world per table row.
class ValuesTest : public ::testing::Test, public EconomyScene {};

TEST_F(ValuesTest, StartShowsTheBalanceAndTheAppId) {
    begin();
    EXPECT_EQ(balanceText(), shown(1'000));
    EXPECT_TRUE(cap.contains("NOMBRE DE PAQUETE: com.lumaspire.game"));
}

TEST_F(ValuesTest, ChangeBalanceWritesAtOnceAndTheCounterEndsOnTheStore) {
    // One change per frame; a gain redraws after 0.1 s with the coin effect, a bet after 0.01 s in silence.
    const struct {
        // Mixed rows let a bet's quick redraw overtake a gain's slower one. For example -100,
        // 2,000, -100, 7 gives 1,000 - 100 + 2,000 - 100 + 7 = 2,807 with two effects, one per
        // gain. A change of 0 counts as a gain, and the last row needs more than 32 bits.
        std::vector<int64_t> changes;
        int64_t stored;
        std::size_t effects;
    } cases[] = {
        {{500}, 1'500, 1},
        {{0}, 1'000, 1},
        {{-100}, 900, 0},
        {{5'000, -250, -250}, 5'500, 1},
        {{-100, 2'000, -100, 7}, 2'807, 2},
        {{1'000'000'000'000}, 1'000'000'001'000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.changes.size() << " changes to " << c.stored);
        // A new scene per row, so no redraw still waiting from the row before can touch this
        // balance or effect count.
        EconomyScene s;
        s.begin();
        const std::size_t before = s.effectsPlayed();
        int64_t expected = 1'000;
        for (int64_t change : c.changes) {
            s.values->CHANGE_BALANCE(change);
            expected += change;
            EXPECT_EQ(s.tw.store.getLong("BALANCE"), expected); // written at once, before any redraw
            s.tw.frames(1, FRAME);
        }
        // Twelve frames are 0.2 s, longer than the 0.1 s wait of a gain made in the last step.
        s.tw.frames(12, FRAME);
        EXPECT_EQ(s.values->MY_BALANCE(), c.stored);
        EXPECT_EQ(s.balanceText(), shown(c.stored));
        EXPECT_EQ(s.effectsPlayed() - before, c.effects);
        EXPECT_FALSE(s.values->ANIMADOR_MONEDA->getBool("ANIMAR"));
        // This scene has no HUB on "SCRIPT"; the header update is skipped with a log line and the
        // balance must still arrive.
        EXPECT_TRUE(s.cap.contains("no component HUB on \"SCRIPT\": UPDATE_HEADER skipped"));
    }
}

TEST_F(ValuesTest, GainAnimatesTheCoinUntilItRedraws) {
    begin();
    values->CHANGE_BALANCE(250);
    EXPECT_TRUE(values->ANIMADOR_MONEDA->getBool("ANIMAR"));
    // Three frames are 0.05 s, half of the gain's wait.
    tw.frames(3, FRAME);
    EXPECT_EQ(balanceText(), shown(1'000)); // not yet: the redraw comes 0.1 s later
    tw.store.setLong("BALANCE", 42);        // the back-end writes meanwhile: the redraw shows the store
    // Seven frames since the gain, about 0.117 s, so the redraw has run.
    tw.frames(4, FRAME);
    EXPECT_EQ(balanceText(), shown(42));
    EXPECT_FALSE(values->ANIMADOR_MONEDA->getBool("ANIMAR"));

    // The change applies to the stored 42, not to the 1,250 the component wrote itself, which
    // gives 40. One frame of about 0.017 s is enough for the 0.01 s redraw of a bet.
    values->CHANGE_BALANCE(-2);
    EXPECT_FALSE(values->ANIMADOR_MONEDA->getBool("ANIMAR"));
    tw.frames(1, FRAME);
    EXPECT_EQ(balanceText(), shown(40));
}

// MAJOR is a maximum and COIN_WON a running sum. Both keys are rewritten before each call, so the
// rows share one scene without depending on order. The last row goes past 32 bits: 500 +
// 10,000,000,000.
TEST_F(ValuesTest, MajorCoinKeepsTheBiggestWinAndTheTotal) {
    const struct {
        int64_t major, won, win, majorAfter, wonAfter;
    } cases[] = {
        {0, 0, 500, 500, 500},
        {500, 500, 500, 500, 1'000}, // equal to the biggest: unchanged, still counted
        {500, 500, 200, 500, 700},
        {500, 500, 10'000'000'000, 10'000'000'000, 10'000'000'500},
    };
    begin();
    for (const auto& c : cases) {
        tw.store.setLong("MAJOR", c.major);
        tw.store.setLong("COIN_WON", c.won);
        values->MAJOR_COIN(c.win);
        EXPECT_EQ(tw.store.getLong("MAJOR"), c.majorAfter) << c.win;
        EXPECT_EQ(tw.store.getLong("COIN_WON"), c.wonAfter) << c.win;
    }
}

// The level climbs while the new point total meets the next threshold: 5,999 + 1 reaches the 6,000
// of level 3, and 100,000 points lift level 0 straight to 6. In the last row the sum would be
// 2,147,484,000, beyond a 32-bit int, so the points stop at 2,147,483,647.
TEST_F(ValuesTest, VipLadderRisesPastEveryThresholdMetAndNeverFalls) {
    const struct {
        int level, points, add, levelAfter, pointsAfter;
    } cases[] = {
        {0, 0, 999, 0, 999},
        {0, 0, 1'000, 1, 1'000},
        {0, 0, 100'000, 6, 100'000}, // several levels in one call
        {0, 0, 999'999, 7, 999'999},
        {0, 0, 1'000'000, 8, 1'000'000},
        {2, 5'999, 1, 3, 6'000},
        {8, 2'000'000, 5, 8, 2'000'005}, // the top only adds points
        {5, 10, 0, 5, 10},               // points below the level's threshold: no fall
        {3, 2'147'483'000, 1'000, 8, 2'147'483'647},
    };
    begin();
    for (const auto& c : cases) {
        tw.store.setInt("VIP", c.level);
        tw.store.setInt("EXP_VIP", c.points);
        // Drops the lines of earlier rows, so a rise found below was logged by this call.
        cap.clear();
        values->CHANGE_VIP(c.add);
        EXPECT_EQ(tw.store.getInt("VIP"), c.levelAfter) << c.level << " + " << c.add;
        EXPECT_EQ(tw.store.getInt("EXP_VIP"), c.pointsAfter) << c.level << " + " << c.add;
        // One line names the first and the final level even when several are passed, as in 0 -->
        // 6.
        const std::string rise =
            "HAS SUBIDO DE NIVEL VIP " + std::to_string(c.level) + " --> " + std::to_string(c.levelAfter);
        EXPECT_EQ(cap.contains(rise), c.levelAfter != c.level) << rise;
    }
}

// A running boost gives x2, the highest affordable bet gives x2, and both together give x4. The
// countdown shows only while a boost runs, with a day part when a full day is left: from 3/7
// 4:05:09 PM to 3/8 6:08:13 PM is 1.02:03:04. An unreadable end time is cleared to "null", but
// only when the clock itself can be read.
TEST_F(ValuesTest, ExperienceMultiplierFromBoostAndBet) {
    // Balance 1,000 covers step 3 (1,000) but not step 4 (2,500): step 3 is the highest affordable bet.
    const struct {
        const char* hoy;
        const char* timeXp2;
        int denom;
        int multi;
        const char* text;
        const char* timeXp2After;
    } cases[] = {
        {HOY, "null", 0, 1, "", "null"},
        {HOY, HOY, 0, 2, "Exp x2\n00:00:00", HOY}, // ends this very second: still running
        {HOY, "3/8/2026 6:08:13 PM", 0, 2, "Exp x2\n1.02:03:04", "3/8/2026 6:08:13 PM"},
        {HOY, "3/7/2026 4:05:08 PM", 0, 1, "", "null"}, // ended a second ago
        {HOY, "null", 3, 2, "Exp x2", "null"},
        {HOY, "2026-03-07 16:05:19", 3, 4, "Exp x4\n00:00:10", "2026-03-07 16:05:19"},
        {"null", HOY, 0, 1, "", HOY},       // clock unknown: not running, kept for later
        {"null", HOY, 3, 2, "Exp x2", HOY}, // and the bet still counts
        {"garbage", HOY, 0, 1, "", HOY},
        {HOY, "not a time", 0, 1, "", "null"},
    };
    begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hoy << " / " << c.timeXp2 << " / step " << c.denom);
        tw.store.setString("HOY_TIME", c.hoy);
        tw.store.setString("TIME_XP2", c.timeXp2);
        tw.store.setInt("DENOM", c.denom);
        // Called directly with no frame in between, so the ticking clock cannot move HOY_TIME
        // before the checks.
        values->COMPROBAR_XP2();
        // The red look follows the multiplier, so a bet alone turns it on just as a boost does.
        const bool raised = c.multi > 1;
        EXPECT_EQ(tw.store.getInt("EXP_MULTI"), c.multi);
        EXPECT_EQ(values->TX_XP_RED->text, economy::styled("NEON_ROJO", c.text));
        EXPECT_EQ(tw.store.getString("TIME_XP2"), c.timeXp2After);
        EXPECT_EQ(values->GO_XP_RED->activeSelf(), raised);
        EXPECT_EQ(values->GO_XP_BARRA->activeSelf(), raised);
        EXPECT_EQ(values->xl_cristal->sprite, raised ? "cristal_rojo" : "cristal_azul");
        const char* style = raised ? "NEON_ROJO" : "NEON_BLANCO";
        EXPECT_EQ(values->TX_LEVEL->text, economy::styled(style, "7"));
        EXPECT_EQ(values->TX_LEVEL2->text, economy::styled(style, "Level"));
    }
}

// Steps the world by whole clock ticks, so a number of frames is also a number of ticks.
class ClockTest : public ValuesTest {
protected:
    static constexpr double TICK = 0.1;
};

// The first tick falls in begin(), and a second is added only after ten full waits; hence nothing
// has changed after nine more frames and everything has after the tenth. Whatever form the clock
// text had, it is written back month first with AM/PM, so the second before New Year becomes
// "1/1/2027 12:00:00 AM".
TEST_F(ClockTest, TenTicksAddOneSecondToTheClockAndThePlayTime) {
    const struct {
        float timeScale;
        const char* hoy;
        const char* after;
    } cases[] = {
        {1, HOY, "3/7/2026 4:05:10 PM"},
        {0, HOY, "3/7/2026 4:05:10 PM"}, // real time: the social network's screens do not stop it
        {1, "2026-12-31 23:59:59", "1/1/2027 12:00:00 AM"},
        {1, "null", "null"},
        {0, "null", "null"},
        {1, "garbage", "garbage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hoy << " at time scale " << c.timeScale);
        EconomyScene s;
        s.tw.store.setString("HOY_TIME", c.hoy);
        s.tw.store.setInt("TIMEPLAY", 50);
        // Set before the first tick, so the clock runs under this time scale from its start.
        s.tw.world.setTimeScale(c.timeScale);
        s.begin(TICK); // the first tick
        s.tw.frames(9, TICK);
        EXPECT_EQ(s.tw.store.getString("HOY_TIME"), c.hoy);
        EXPECT_EQ(s.tw.store.getInt("TIMEPLAY"), 50);
        s.tw.frames(1, TICK); // the tenth tick's wait is over
        EXPECT_EQ(s.tw.store.getString("HOY_TIME"), c.after);
        EXPECT_EQ(s.tw.store.getInt("TIMEPLAY"), 51);
        s.tw.frames(10, TICK);
        EXPECT_EQ(s.tw.store.getInt("TIMEPLAY"), 52); // the clock goes on, whatever the clock text
        // Only unreadable text is reported; "null" is the normal sign of an unknown time and
        // passes silently. The string_view makes this compare characters instead of pointers.
        EXPECT_EQ(s.cap.contains("HOY_TIME unreadable, game clock not advanced: \"garbage\""),
                  std::string_view(c.hoy) == "garbage");
    }
}

TEST_F(ClockTest, BoostEndingOnTheClockCountsDownThenClears) {
    tw.store.setString("TIME_XP2", "3/7/2026 4:05:10 PM");
    begin(TICK);
    EXPECT_EQ(tw.store.getInt("EXP_MULTI"), 2);
    EXPECT_EQ(values->TX_XP_RED->text, economy::styled("NEON_ROJO", "Exp x2\n00:00:01"));
    tw.frames(10, TICK);
    EXPECT_EQ(values->TX_XP_RED->text, economy::styled("NEON_ROJO", "Exp x2\n00:00:00"));
    // The clock now reads 4:05:11, one second past the end. At 4:05:10 the boost still counted,
    // with 00:00:00 left.
    tw.frames(10, TICK);
    EXPECT_EQ(tw.store.getString("TIME_XP2"), "null");
    EXPECT_EQ(tw.store.getInt("EXP_MULTI"), 1);
    EXPECT_FALSE(values->GO_XP_RED->activeSelf());
}

// DENOM is written straight to the store with no call to VALUES, so it is the tick itself that
// must recompute the multiplier.
TEST_F(ClockTest, ABetOrBalanceChangeIsSeenAtTheNextTick) {
    begin(TICK);
    EXPECT_EQ(tw.store.getInt("EXP_MULTI"), 1);
    tw.store.setInt("DENOM", 3); // the highest affordable bet with 1,000 coins
    tw.frames(1, TICK);
    EXPECT_EQ(tw.store.getInt("EXP_MULTI"), 2);
    // With 6,000 coins step 4 (2,500) becomes affordable, so step 3 is no longer the highest bet
    // and its bonus goes.
    values->CHANGE_BALANCE(5'000);
    tw.frames(1, TICK);
    EXPECT_EQ(tw.store.getInt("EXP_MULTI"), 1);
}

// Modes match exactly, so "market" opens nothing, and the MARKET link is the store prefix followed
// by the platform's app id.
TEST_F(ValuesTest, LinksOpenTheSettingsPages) {
    const struct {
        const char* mode;
        const char* url;
    } cases[] = {
        {"LUMASPIRE", "https://store.example/lumaspire"},
        {"MARKET", "https://store.example/app/com.lumaspire.test"},
        {"FACEBOOK", "https://social.example/maker"},
        {"TWITTER", nullptr},
        {"", nullptr},
        {"market", nullptr},
    };
    settings.productStorePage = "https://store.example/lumaspire";
    settings.storePagePrefix = "https://store.example/app/";
    settings.socialPage = "https://social.example/maker";
    tw.platform.answers.appId = "com.lumaspire.test";
    begin();
    for (const auto& c : cases) {
        // Recorded calls pile up over the rows, so each row checks the growth and then the last
        // entry.
        const std::size_t before = tw.platform.calls().named("openUrl").size();
        values->URL(c.mode);
        const auto opened = tw.platform.calls().named("openUrl");
        if (!c.url) {
            EXPECT_EQ(opened.size(), before) << c.mode;
            continue;
        }
        ASSERT_EQ(opened.size(), before + 1) << c.mode;
        EXPECT_EQ(opened.back().args[0], c.url);
    }

    // When the platform refuses, the log line carries both the mode and the address that was
    // tried.
    tw.platform.answers.openUrl = false;
    values->URL("FACEBOOK");
    EXPECT_TRUE(cap.contains("URL \"FACEBOOK\" not opened: https://social.example/maker"));
}

TEST_F(ValuesTest, SupportMailCarriesTheAccountAndDevice) {
    settings.supportMail = "help@example.test";
    tw.store.setInt("USER_ID", 4711);
    begin();
    values->EMAIL();
    // Gives null when no mail was composed, hence the assertion before args is read.
    const eng::Call* mail = tw.platform.calls().last("composeMail");
    ASSERT_NE(mail, nullptr);
    const std::vector<std::string> expected = {"help@example.test",
                                               "Lumaspire - Support ID:4711&0123456789abcdef0123456789abcdef", ""};
    EXPECT_EQ(mail->args, expected);
    // A space becomes %20 and a literal plus %2B, so the two stay distinct. The subject above
    // reaches the platform unescaped.
    EXPECT_EQ(VALUES::MyEscapeURL("Support ID:1&a b+c"), "Support%20ID%3A1%26a%20b%2Bc");
}

TEST_F(ValuesTest, LinksWithoutSettingsAreSkipped) {
    // Cleared before begin(), so start-up too has to work without settings.
    tw.world.services().settings = nullptr;
    begin();
    values->URL("MARKET");
    values->EMAIL();
    EXPECT_TRUE(tw.platform.calls().named("openUrl").empty());
    EXPECT_TRUE(tw.platform.calls().named("composeMail").empty());
    EXPECT_TRUE(cap.contains("URL \"MARKET\" not opened: no settings or platform"));
}

} // namespace
