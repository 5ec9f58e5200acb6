// CARTELES_HUB in a lobby of its own ("VALUES", "DENOM", "TIMESCALE", "SONIDO" and the hub's signs), on a
// virtual clock of 1/64 s frames so that second ticks and slides land on exact frames: the level-up sequence
// and its payment, the mission tick, reward and expiry chain, and the HUD signs.
#include "economy/CARTELES_HUB.h"
#include "economy/SONIDO.h"
#include "economy/levels.h"
#include "economy/missions.h"
#include "economy/owed.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "scenes/scenes.h"
#include "tests/support/profile_checks.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using economy::styled;

// 1/64 has an exact binary value, so adding frames up gathers no rounding error: 64 of them make
// exactly one second, and a check placed a tenth of a second before or after an event stays on its
// side of it.
constexpr double kFrame = 1.0 / 64;

// One lobby of its own per case.
class Lobby {
    // Declared ahead of the world because members are built in order and destroyed in reverse: the
    // capture is in place before the first object is created and outlasts the last one.
    eng::log::Capture quiet_; // the lobby's own chatter (missing sound files, skipped calls)

public:
    testing_world::TestWorld tw{1, kFrame};
    CARTELES_HUB* hub = nullptr;

    // The defaults describe a returning player: with SESION 2 the first tick may start a mission,
    // and with TUTO 3 the banners may show. Both are stored before the world is built, so the
    // objects find them from their first moment. Tests of the first launch or the tour pass other
    // values.
    explicit Lobby(int sesion = 2, int tuto = 3) {
        tw.store.setInt("SESION", sesion);
        tw.store.setInt("TUTO", tuto);
        tw.world.build([&] {
            scenes::buildEconomyObjects(tw.world);
            tw.world.create("SONIDO").add<SONIDO>();
            scenes::buildHubSignObjects(tw.world);
        });
        // The world owns the hub; this plain pointer is good for as long as the Lobby lives.
        hub = tw.world.findComponent<CARTELES_HUB>("CARTELES_HUB");
    }

    // The lobby's start, and the first frame, whose tick starts mission 1 on a profile without one.
    void start() {
        hub->START_CARTELES();
        tw.frames(1);
    }
    void advance(double seconds) { tw.advance(seconds, kFrame); }
    std::string text(const char* name) const { return tw.world.findAny(name)->get<eng::TextBox>()->text; }
    eng::Vec3 at(const char* name) const { return tw.world.findAny(name)->transform.position; }
    bool active(const char* name) const { return tw.world.findAny(name)->activeSelf(); }
    int64_t balance() { return tw.store.getLong("BALANCE"); }
    eng::Store& store() { return tw.store; }
    // Steps frames until `ready` holds (at most `seconds`); false if it never did.
    bool stepUntil(const std::function<bool()>& ready, double seconds = 2) {
        // The condition is tested before each frame, so the clock stops on the very frame where it
        // first holds and later waits can be counted from there. If it holds already, no time
        // passes. The default 2 s is 128 frames, enough to contain a once-a-second tick, and the
        // check after the loop covers the last frame.
        for (double t = 0; t < seconds; t += kFrame) {
            if (ready()) return true;
            tw.frames(1);
        }
        return ready();
    }
};

// Slides end on float arithmetic, so positions are compared within a small tolerance and not for
// equality.
void expectAt(eng::Vec3 got, eng::Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// --- Levels -------------------------------------------------------------------------------------------------------

TEST(CartelesHub, LevelUpPopUpPaysAfterItsSlideAndWait) {
    // Each exp is one more than the needs it must cover, because a level is gained only when the
    // experience exceeds the need. 26 against 25 leaves 1 at level 1; 556 pays for levels 4, 5 and
    // 6, 555 together, and leaves 1 at level 7. The title adds the number of levels only when
    // there is more than one, and one pop-up carries the whole sum of coins and VIP points.
    const struct {
        const char* name;
        int32_t level;
        int64_t exp;
        const char* title;
        const char* reward;
        int64_t coins, vip;
        int32_t levelAfter;
        int64_t expAfter, needAfter;
    } cases[] = {
        {"fresh profile", 0, 26, "LEVEL UP 1", "500 <ICON>A</ICON>  +1 <ICON>D</ICON>", 500, 1, 1, 1, 25},
        {"three levels", 4, 556, "LEVEL UP 7   +3", "3,500 <ICON>A</ICON>  +10 <ICON>D</ICON>", 3'500, 10, 7, 1, 410},
        {"nine to ten", 9, 806, "LEVEL UP 10", "2,000 <ICON>A</ICON>  +4 <ICON>D</ICON>", 2'000, 4, 10, 1, 1'075},
        {"fourteen to fifteen", 14, 2'756, "LEVEL UP 15", "2,500 <ICON>A</ICON>  +5 <ICON>D</ICON>", 2'500, 5, 15, 1,
         3'350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lobby l;
        // Stored before the start, which derives F_EXP from the level it finds.
        l.store().setInt("LEVEL", c.level);
        l.start();
        EXPECT_EQ(l.store().getLong("F_EXP"), economy::levelNeed(c.level)) << "set by the lobby's start";

        l.store().setLong("EXP", c.exp);
        l.hub->UPD_EXP();
        EXPECT_TRUE(l.hub->MOSTRANDO_LEVEL);
        EXPECT_EQ(l.store().getInt("LEVEL"), c.levelAfter) << "written at once";
        EXPECT_EQ(l.store().getLong("EXP"), c.expAfter);
        EXPECT_EQ(l.store().getLong("F_EXP"), c.needAfter);
        EXPECT_EQ(l.text("TX_LEVEL_TITULO"), styled("TITULO", c.title));
        EXPECT_EQ(l.text("TX_LEVEL_WIN"), styled("GENERAL3", c.reward));

        l.advance(2.4); // half a second in, then 2 s up
        EXPECT_EQ(l.balance(), 0) << "paid only after the wait";
        expectAt(l.at("GO_LEVEL"), {0, -2.2f, 1});
        // 2.7 s in all, just past the payment at about 2.5 s. The flag is down by now, so a new
        // sequence could begin; the sign gets another second to return to its resting place before
        // its position is checked.
        l.advance(0.3);
        EXPECT_EQ(l.balance(), c.coins);
        EXPECT_EQ(l.store().getInt("EXP_VIP"), c.vip);
        EXPECT_FALSE(l.hub->MOSTRANDO_LEVEL);
        l.advance(1);
        expectAt(l.at("GO_LEVEL"), {0, 0, 1});
    }
}

// The game closes at some moment of a three-level sequence (from 4, 3,500 coins and 10 VIP points) and starts
// again on what the close left: the reward is paid exactly once, wherever the close came.
TEST(CartelesHub, LevelRewardIsPaidOnceWhereverTheGameCloses) {
    enum class Fault { None, EveryWrite, Clearing }; // from 2.4 s on, just before the payment
    const struct {
        const char* name;
        // Seconds from the UPD_EXP call to the close. The cases with a fault need more than 2.4,
        // since that much is spent before the fault is switched on.
        double closeAfter;
        Fault fault;
    } closes[] = {
        {"before the pop-up moves", 0, Fault::None},
        {"while it slides in", 0.2, Fault::None},
        {"while it is up", 1.5, Fault::None},
        {"right after the payment", 2.8, Fault::None},
        {"after the pop-up left", 4, Fault::None},
        {"payment failed, then closed", 4, Fault::EveryWrite},
        {"clearing the debt failed, then closed", 4, Fault::Clearing},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        // Declared outside the inner block because it stands for what remains after the close: the
        // lobby, its world and its running pop-up are destroyed at the end of that block, and only
        // this copy goes on.
        std::unique_ptr<eng::MemoryStore> disk;
        {
            Lobby l;
            l.store().setBool("VERSION_2", true);
            // A balance that isn't zero tells the outcomes apart: 4,500 is right, 1,000 means the
            // reward was lost and 8,000 that it was paid twice.
            l.store().setLong("BALANCE", 1000);
            l.store().setInt("LEVEL", 4);
            l.start();
            l.store().setLong("EXP", 556);
            l.hub->UPD_EXP();
            // The level is raised at the call, long before the coins arrive. A close in between
            // would lose the reward if the debt weren't stored too, under the OWED_LEVEL keys.
            ASSERT_EQ(l.store().getInt("LEVEL"), 7);
            if (c.fault != Fault::None) {
                l.advance(2.4);
                if (c.fault == Fault::EveryWrite) l.tw.store.failWrites(true);
                // Here only the write that clears the owed coins is refused. The balance must
                // still stay at 1,000: if the coins went in while the debt remained, the next
                // start would pay them again.
                if (c.fault == Fault::Clearing) l.tw.store.failWritesOf(economy::OWED_LEVEL_COINS);
                l.advance(c.closeAfter - 2.4);
                EXPECT_EQ(l.balance(), 1000) << "a payment that failed pays nothing";
                // The faults end before the copy is taken. It then holds level 7, the old balance
                // and a debt that the next start has to settle.
                l.tw.store.failWrites(false);
                l.tw.store.failWritesOf("");
            } else {
                l.advance(c.closeAfter);
            }
            disk = testing_profile::closedCopy(l.store());
        }
        // The first start pays whatever the close left owing; the second runs on the same disk and
        // shows that nothing is paid again.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            EXPECT_EQ(testing_profile::restartOn(*disk), backend::ProfileStart::Current);
            EXPECT_EQ(disk->getLong("BALANCE"), 1000 + 3'500);
            EXPECT_EQ(disk->getInt("EXP_VIP"), 10);
            EXPECT_EQ(disk->getInt("LEVEL"), 7);
            // Settled debts are removed, not set to zero, so the presence of a key is what marks a
            // debt.
            for (const char* key : {economy::OWED_LEVEL_COINS, economy::OWED_LEVEL_VIP})
                EXPECT_FALSE(disk->hasKey(key)) << key;
        }
    }
}

// The boundary of the level rule: 25 of 25 stays at level 0, where 26 would give level 1.
TEST(CartelesHub, EqualExperienceDoesNotLevelUp) {
    Lobby l;
    l.start();
    l.store().setLong("EXP", 25);
    l.hub->UPD_EXP();
    EXPECT_FALSE(l.hub->MOSTRANDO_LEVEL);
    EXPECT_EQ(l.store().getInt("LEVEL"), 0);
    // The bar is still moved when no level is gained; at 25 of 25 its x is -0.9.
    EXPECT_NEAR(l.at("LEVEL_BARRA").x, -0.9f, 1e-5f);
}

TEST(CartelesHub, PlayDuringThePopUpIsCountedByTheNextSequence) {
    Lobby l;
    l.start();
    l.store().setLong("EXP", 26);
    l.hub->UPD_EXP();
    l.advance(1);

    // Added to the stored value, not written over it, because the first level-up left 1 point: 1 +
    // 30 = 31.
    l.store().setLong("EXP", l.store().getLong("EXP") + 30); // 31 of 25
    l.hub->UPD_EXP();
    EXPECT_EQ(l.store().getInt("LEVEL"), 1) << "no second sequence while the first runs";
    l.advance(2);
    EXPECT_EQ(l.balance(), 500);
    // The end of the sequence pays but doesn't look at the experience again, so 31 of 25 stands
    // until another UPD_EXP call.
    EXPECT_EQ(l.store().getLong("EXP"), 31);

    l.hub->UPD_EXP(); // the next play after the payment
    // That call takes 25 from 31 and leaves 6. Its own 500 coins bring the balance to 1,000 once
    // the second pop-up has run.
    EXPECT_EQ(l.store().getInt("LEVEL"), 2);
    EXPECT_EQ(l.store().getLong("EXP"), 6);
    EXPECT_EQ(l.text("TX_LEVEL_TITULO"), styled("TITULO", "LEVEL UP 2"));
    l.advance(3);
    EXPECT_EQ(l.balance(), 1'000);
}

// UPD_EXP replaces a stored need of zero or less with the curve's value for the level before
// comparing. At level 0 that is 25, so 30 points give one level; at level 3 it is 60, so 50 points
// give none and just the need is repaired.
TEST(CartelesHub, NeedOfZeroOrLessIsTakenFromTheCurve) {
    const struct {
        int64_t storedNeed;
        int32_t level;
        int64_t exp;
        int32_t levelAfter;
        int64_t needAfter;
    } cases[] = {
        {0, 0, 30, 1, 25},   // a play before the lobby's start: level 1 for 25, not for nothing
        {-10, 3, 50, 3, 60}, // would have added 10 experience per level
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedNeed);
        // The lobby isn't started here: its start would write F_EXP itself and hide the stored
        // value under test.
        Lobby l;
        eng::log::Capture log;
        l.store().setInt("LEVEL", c.level);
        l.store().setLong("F_EXP", c.storedNeed);
        l.store().setLong("EXP", c.exp);
        l.hub->UPD_EXP();
        EXPECT_EQ(l.store().getInt("LEVEL"), c.levelAfter);
        EXPECT_EQ(l.store().getLong("F_EXP"), c.needAfter);
        // The warning quotes the bad value as it was found, so it has to be logged before the
        // value is replaced.
        EXPECT_TRUE(log.contains("F_EXP " + std::to_string(c.storedNeed) + " at LEVEL"));
    }
}

// --- Missions -----------------------------------------------------------------------------------------------------

TEST(CartelesHub, ProgressAndRewardAtTheNextTick) {
    Lobby l;
    l.start();
    ASSERT_EQ(l.store().getInt("EVENT_ID"), 1);
    l.store().setLong("EVENT_ACTUAL", 4'999);
    l.advance(1);
    // 4,999 of 5,000 is 99.98 percent, and the sign rounds down: 100% is kept for a finished
    // mission, which also changes the style.
    EXPECT_EQ(l.text("TX_EVENT_MINI_POR"), styled("GENERAL3", "99%"));

    l.store().setLong("EVENT_ACTUAL", 5'000);
    // The second ticks fall on whole seconds after the first frame, so this half second lies
    // between two of them and the finished mission goes unnoticed.
    l.advance(0.5);
    EXPECT_FALSE(l.hub->GANANDO) << "the tick reads the progress once a second";
    ASSERT_TRUE(l.stepUntil([&] { return l.hub->GANANDO; }));
    EXPECT_EQ(l.text("TX_EVENT_MINI_POR"), styled("GENERAL", "100%"));

    // Counted from the frame where GANANDO rose, the payment is due at 2.8 s; the two checks stand
    // at 2.7 and 2.9 s.
    l.advance(2.7); // eight coins over 0.8 s, then 2 s
    EXPECT_EQ(l.balance(), 0);
    l.advance(0.2);
    EXPECT_EQ(l.balance(), 1'000);
    EXPECT_EQ(l.store().getInt("EXP_VIP"), 1);
    EXPECT_EQ(l.tw.world.findAny("MONEDAS_EVENTO")->get<eng::ParticleSystem>()->emitted, 8);
    EXPECT_EQ(l.store().getInt("EVENT_ID"), 2);
    EXPECT_EQ(l.store().getLong("EVENT_ACTUAL"), 0);

    // 4.7 s after GANANDO rose. The flag outlasts the payment by about 2 s, and while it is up the
    // new mission keeps its full 600 s. It falls before 4.9 s, and the next tick takes the first
    // second off.
    l.advance(1.8);
    EXPECT_TRUE(l.hub->GANANDO);
    EXPECT_EQ(l.store().getInt("EVENT_TIME"), 600) << "no countdown during the reward";
    l.advance(0.2);
    EXPECT_FALSE(l.hub->GANANDO);
    l.advance(1.1);
    EXPECT_EQ(l.store().getInt("EVENT_TIME"), 599);
    EXPECT_EQ(l.balance(), 1'000) << "paid once";
}

// The reward and the next mission are one write: a store that fails then (every write, or only the next
// mission's id) takes none of it, and the finished mission pays once at a later tick.
TEST(CartelesHub, MissionRewardTheStoreRefusesIsPaidOnceLater) {
    // Each entry switches its fault on or off. The second refuses just EVENT_ID, which shows that
    // one refused key takes the coins, the VIP point and the progress down with it.
    const std::function<void(eng::MemoryStore&, bool)> faults[] = {
        [](eng::MemoryStore& s, bool on) { s.failWrites(on); },
        [](eng::MemoryStore& s, bool on) { s.failWritesOf(on ? "EVENT_ID" : ""); },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault == &faults[0] ? "every write fails" : "the next mission's id fails");
        Lobby l;
        l.start();
        l.store().setLong("EVENT_ACTUAL", 5'000);
        ASSERT_TRUE(l.stepUntil([&] { return l.hub->GANANDO; }));
        l.advance(2.7);
        // The fault lasts from 2.7 to 2.9 s after GANANDO rose, around the payment at 2.8 s.
        fault(l.tw.store, true);
        l.advance(0.2);
        EXPECT_EQ(l.balance(), 0);
        EXPECT_EQ(l.store().getInt("EXP_VIP"), 0);
        EXPECT_EQ(l.store().getInt("EVENT_ID"), 1);
        EXPECT_EQ(l.store().getLong("EVENT_ACTUAL"), 5'000);
        fault(l.tw.store, false);
        // The failed reward first runs to its end. The progress is still 5,000, so a later tick
        // finds the mission finished and plays the whole reward again, coins and waits included;
        // hence the longer limit for the balance.
        ASSERT_TRUE(l.stepUntil([&] { return !l.hub->GANANDO; }, 3));
        ASSERT_TRUE(l.stepUntil([&] { return l.balance() != 0; }, 8));
        EXPECT_EQ(l.balance(), 1'000);
        EXPECT_EQ(l.store().getInt("EVENT_ID"), 2);
        l.advance(10);
        EXPECT_EQ(l.balance(), 1'000) << "paid once";
    }
}

TEST(CartelesHub, ExpiredMissionGivesWayToOneThreeBack) {
    // The next id is the old one minus 3, but at least 1: 30 gives 27 and 10 gives 7, while 4, 2
    // and 1 all give 1. Mission 1 follows itself, so there the refilled time and the cleared
    // progress are what show the restart.
    const struct { int32_t id, next; } cases[] = {{1, 1}, {2, 1}, {4, 1}, {10, 7}, {30, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Lobby l;
        l.start();
        l.hub->EVENTO_NEW(c.id);
        l.store().setInt("EVENT_TIME", 1);
        l.store().setLong("EVENT_ACTUAL", economy::missionFor(c.id).objetivo - 1); // short of a reward
        // Expiry takes two ticks: the first brings the time to 0 and shows it, the next one
        // replaces the mission. Stopping on the exact frame makes the zero visible to the check.
        ASSERT_TRUE(l.stepUntil([&] { return l.store().getInt("EVENT_TIME") == 0; }));
        EXPECT_EQ(l.text("TX_EVENT_MINI_TIME"), styled("SCORE_WIN", "00:00:00"));
        ASSERT_TRUE(l.stepUntil([&] { return l.store().getInt("EVENT_TIME") != 0; }));
        const economy::Mission next = economy::missionFor(c.next);
        EXPECT_EQ(l.store().getInt("EVENT_ID"), c.next);
        EXPECT_EQ(l.store().getInt("EVENT_TIME"), next.time);
        EXPECT_EQ(l.store().getString("EVENT_TIPO"), next.tipo);
        EXPECT_EQ(l.store().getLong("EVENT_ACTUAL"), 0);
        EXPECT_EQ(l.balance(), 0);
    }
}

TEST(CartelesHub, FirstLaunchHoldsMissionsBackFor251Seconds) {
    Lobby l(1);
    l.start();
    // With SESION 1 the tick holds the first mission back. The checks stand on both sides of 251
    // s, and until then not even the EVENT_ID key is written.
    l.advance(250.9);
    EXPECT_FALSE(l.store().hasKey("EVENT_ID"));
    l.advance(0.2);
    EXPECT_EQ(l.store().getInt("EVENT_ID"), 1);
    EXPECT_EQ(l.store().getInt("EVENT_TIME"), 1'200);
    EXPECT_TRUE(l.hub->MOSTRANDO) << "the new mission brings the panel in";
}

TEST(CartelesHub, LateMissionHasA64BitObjective) {
    Lobby l;
    l.start();
    l.hub->EVENTO_NEW(67);
    // 2,150,000,000 is above 2,147,483,647, the largest 32-bit signed value, so the objective and
    // the progress both need the long calls.
    EXPECT_EQ(l.store().getLong("EVENT_OBJETIVO"), 2'150'000'000);
    EXPECT_EQ(l.text("TX_EVENT_MSG"), styled("GENERAL3", "WIN 2,150,000,000 <ICON>A</ICON>\n"));
    EXPECT_EQ(l.text("TX_EVENT_WIN_CR"), styled("GENERAL3", "43,000,000 <ICON>A</ICON>/5 <ICON>D</ICON>"));

    // Progress goes straight to the store, as a play would record it, and the hub learns of it at
    // its next tick. One coin short still reads 99%; the single coin added below completes the
    // mission.
    economy::advanceMission(l.store(), economy::MissionPlay::slotWin(2'149'999'999, 40));
    l.advance(1);
    EXPECT_EQ(l.text("TX_EVENT_MINI_POR"), styled("GENERAL3", "99%"));
    economy::advanceMission(l.store(), economy::MissionPlay::slotWin(1, 0.01f));
    ASSERT_TRUE(l.stepUntil([&] { return l.hub->GANANDO; }));
    l.advance(3);
    EXPECT_EQ(l.balance(), 43'000'000);
    EXPECT_EQ(l.store().getInt("EVENT_ID"), 68);
}

TEST(CartelesHub, CountdownShowsHoursMinutesSeconds) {
    Lobby l;
    l.start();
    l.hub->EVENTO_NEW(10); // 14,400 s
    // Stops on the tick that takes the first second, 14,400 to 14,399, which reads 03:59:59. From
    // there one more second is exactly one more tick.
    ASSERT_TRUE(l.stepUntil([&] { return l.store().getInt("EVENT_TIME") < 14'400; }));
    EXPECT_EQ(l.text("TX_EVENT_MINI_TIME"), styled("SCORE_WIN", "03:59:59"));
    l.advance(1);
    EXPECT_EQ(l.text("TX_EVENT_MINI_TIME"), styled("SCORE_WIN", "03:59:58"));
    EXPECT_EQ(l.store().getInt("EVENT_TIME"), 14'398);
}

TEST(CartelesHub, HiddenPanelComesInForTheRewardAndLeavesAfter) {
    Lobby l;
    l.start();
    l.advance(1);
    ASSERT_TRUE(l.hub->MOSTRANDO);
    // EVENTO_SHOW works as a toggle: the new mission had brought the panel in, so this call sends
    // it from x 7 out to 10.6.
    l.hub->EVENTO_SHOW();
    l.advance(1);
    ASSERT_FALSE(l.hub->MOSTRANDO);
    expectAt(l.at("GO_EVENTOS"), {10.6f, -2, 1});

    l.store().setLong("EVENT_ACTUAL", 5'000);
    ASSERT_TRUE(l.stepUntil([&] { return l.hub->GANANDO; }));
    l.advance(0.9);
    EXPECT_TRUE(l.hub->MOSTRANDO);
    expectAt(l.at("GO_EVENTOS"), {7, -2, 1});
    // A hidden panel adds 1 s for coming in, so the payment is due 3.8 s after GANANDO rose
    // instead of 2.8; this check is at 3.9 s, with the panel still in.
    l.advance(3); // 1 s, the coins, 2 s: paid
    EXPECT_EQ(l.balance(), 1'000);
    expectAt(l.at("GO_EVENTOS"), {7, -2, 1});
    l.advance(1.6); // 1 s after the payment, then the slide
    EXPECT_FALSE(l.hub->MOSTRANDO);
    expectAt(l.at("GO_EVENTOS"), {10.6f, -2, 1});
}

// --- Signs --------------------------------------------------------------------------------------------------------

TEST(CartelesHub, BannersWaitForTheEndOfTheFirstLaunchTour) {
    // TUTO values below 3 hold the banners back; 3 and above let them through.
    const struct {
        int tuto;
        bool shown;
    } cases[] = {{0, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tuto);
        Lobby l(2, c.tuto);
        l.start();
        l.hub->JACKPOT_WIN("ANA", 1'000, "0", 3);
        l.hub->TOURNAMENT_NEXT();
        EXPECT_EQ(l.active("GO_JACKPOT"), c.shown);
        EXPECT_EQ(l.active("GO_NEXT"), c.shown);
        // No frame has passed since the call, so the flag must change when the slide begins, not
        // when it ends.
        EXPECT_EQ(l.hub->MOSTRADO_NEXT, c.shown);
    }
}

TEST(CartelesHub, JackpotBannerComesInAfterTwoSecondsAndLeavesSixLater) {
    for (const char* facebook : {"0", "10203040"}) {
        SCOPED_TRACE(facebook);
        Lobby l;
        eng::log::Capture log;
        l.start();
        l.hub->JACKPOT_WIN("ANA <3", 1'234'567, facebook, 0);
        EXPECT_TRUE(l.active("GO_JACKPOT"));
        // The signs use tags such as ICON, so a "<" in a player's name is escaped; otherwise part
        // of the name could be read as markup.
        EXPECT_EQ(l.text("TX_JACKPOT_NAME"), styled("GENERAL", "ANA &lt;3"));
        EXPECT_EQ(l.text("TX_JACKPOT_COIN"), styled("JACKPOT", "1,234,567"));
        // The checks stand at 1.9, 2.6, 8.5 and 9.2 s after the call: still outside, in, still in,
        // and out again.
        l.advance(1.9);
        expectAt(l.at("GO_JACKPOT"), {15.4f, -4.45f, 0});
        l.advance(0.7);
        expectAt(l.at("GO_JACKPOT"), {10.85f, -4.45f, 0});
        l.advance(5.9);
        expectAt(l.at("GO_JACKPOT"), {10.85f, -4.45f, 0});
        l.advance(0.7);
        expectAt(l.at("GO_JACKPOT"), {15.4f, -4.45f, 0});
        EXPECT_TRUE(l.active("GO_JACKPOT")) << "left active, off to the side";
        // Until the social login lands, a winner's picture is skipped: the banner shows without it.
        EXPECT_EQ(log.contains("no component Facebook_mio"), std::string(facebook) != "0");
    }
}

// Stands in for whatever fetches a picture: one routine ends after a given time, the other runs
// without end. HANG has to yield every frame, or it would block the whole loop.
struct Loader : eng::Component {
    eng::Routine LOAD(double seconds) { co_await eng::wait(seconds); }
    eng::Routine HANG() {
        for (;;) co_await eng::nextFrame();
    }
};

TEST(CartelesHub, PictureWaitGivesUpAfterItsTimeOut) {
    const struct {
        const char* name;
        bool hangs;
        double endsAfter;
        bool warned;
    } cases[] = {
        {"loads in 1 s", false, 1, false},
        {"never loads", true, CARTELES_HUB::PICTURE_TIMEOUT, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lobby l;
        Loader& loader = l.tw.world.create("LOADER").add<Loader>();
        eng::log::Capture log;
        const eng::RoutineHandle load = loader.startRoutine(c.hangs ? loader.HANG() : loader.LOAD(c.endsAfter));
        // The load runs on its own component and the hub merely waits on its handle. That wait
        // must end a tenth of a second either side of endsAfter, by the load finishing or by the
        // time-out, and only the time-out is logged.
        const eng::RoutineHandle waiting = l.hub->startRoutine(l.hub->waitPicture(load));
        l.advance(c.endsAfter - 0.1);
        EXPECT_FALSE(waiting.done());
        l.advance(0.2);
        EXPECT_TRUE(waiting.done());
        EXPECT_EQ(log.contains("picture not loaded"), c.warned);
    }
}

TEST(CartelesHub, FreePlayCounterFollowsTheBetStep) {
    Lobby l;
    l.store().setInt("FREEPLAY_SPIN", 5);
    l.store().setInt("FREEPLAY_DENOM", 3);
    l.store().setInt("DENOM", 3);
    // The start fills the sign as well, so the first check needs no CARGAR_FREEPLAY call.
    l.start();
    EXPECT_EQ(l.text("TX_FREEPLAY"), styled("SCOREBET_AMARILLO", "5 Free"));

    // FREEPLAY_DENOM stays at 3 throughout. The count shows when DENOM equals it and spins are
    // left; otherwise both the text and the yellow style go, which the last case shows with a
    // matching step but 0 spins.
    const struct {
        int denom, left;
        const char* style;
        const char* shown;
    } steps[] = {
        {4, 5, "SCOREBET", ""}, // another step: empty
        {3, 5, "SCOREBET_AMARILLO", "5 Free"},
        {3, 4, "SCOREBET_AMARILLO", "4 Free"},
        {2, 4, "SCOREBET", ""},
        {3, 0, "SCOREBET", ""}, // none left
    };
    for (const auto& s : steps) {
        l.store().setInt("DENOM", s.denom);
        l.store().setInt("FREEPLAY_SPIN", s.left);
        l.hub->CARGAR_FREEPLAY();
        EXPECT_EQ(l.text("TX_FREEPLAY"), styled(s.style, s.shown)) << "step " << s.denom << ", " << s.left << " left";
    }
}

TEST(CartelesHub, ToastStaysForACompletedAchievementAndLeavesOtherwise) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        Lobby l;
        l.start();
        l.hub->LOGROS_SHOW(true, "SPINNER", "100 SPINS", complete);
        EXPECT_EQ(l.active("CLAIMLOGRO"), complete);
        EXPECT_EQ(l.text("TX_LOGROS_TITULO"), styled("GENERAL", "SPINNER"));
        // 3.4 s is just before the toast would leave; by 4.2 s an unfinished achievement's toast
        // is back at y 0, while a completed one still waits at -1.85 to be claimed.
        l.advance(3.4); // in after about 0.5 s, then up 3 s
        expectAt(l.at("GO_LOGROS"), {-7.05f, -1.85f, 1});
        l.advance(0.8);
        expectAt(l.at("GO_LOGROS"), {-7.05f, complete ? -1.85f : 0, 1});
        if (complete) {
            l.advance(30);
            expectAt(l.at("GO_LOGROS"), {-7.05f, -1.85f, 1});
            l.hub->LOGROS_SHOW(false, "", "", false); // "CLAIMLOGRO"
            l.advance(0.6);
            expectAt(l.at("GO_LOGROS"), {-7.05f, 0, 1});
        }
    }
}

TEST(CartelesHub, NextTournamentToggleIgnoresATapDuringItsSlide) {
    Lobby l;
    eng::log::Capture log;
    l.start();
    l.hub->TOURNAMENT_NEXT();
    EXPECT_TRUE(l.hub->MOSTRANDO_NEXT);
    // The refused call returns a routine that has already ended, so it neither waits nor reverses
    // the slide in progress. Once MOSTRANDO_NEXT is down, the same call further below does toggle
    // the sign out.
    EXPECT_TRUE(l.hub->TOURNAMENT_NEXT_M().done()) << "a second \"NEXT_SHOW\" during the slide";
    l.advance(0.6);
    EXPECT_TRUE(l.hub->MOSTRADO_NEXT);
    EXPECT_FALSE(l.hub->MOSTRANDO_NEXT);
    expectAt(l.at("GO_NEXT"), {10.7f, 1.5f, 0});

    l.hub->TOURNAMENT_NEXT_M();
    l.advance(0.6);
    EXPECT_FALSE(l.hub->MOSTRADO_NEXT);
    expectAt(l.at("GO_NEXT"), {14.34f, 1.5f, 0});

    // Until the tournament panel lands the sign has no name or countdown to show; said once, not every tick.
    l.advance(3);
    EXPECT_EQ(l.text("TX_NEXT_NAME"), "");
    const auto& lines = log.lines();
    // Several second ticks have passed by now and the capture began before the start, so a message
    // repeated at each tick would be counted more than once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("no component NEXTTOURNAMENT") != std::string::npos;
                            }),
              1);
}

} // namespace
