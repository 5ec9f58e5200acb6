/*
 * Spins the daily wheel in a simulated room and compares the coins paid, the resting angles, the
 * streak and the next due time with worked values. A spin is steered by queuing its two segments
 * in the world's random source, then running frames until the wheel reports that it has ended. The
 * profile store links the steps: "HOY_TIME" is the game clock, "TIME_DIARY" the moment the next
 * spin is due and "RACHA_DIARY" the streak, so a test sets these before it asks for a spin. The
 * stop window and the pay formula are also checked directly, without a room.
 */
#include <string>

#include <gtest/gtest.h>

#include "economy/CARTEL_INGAME.h"
#include "economy/datetime.h"
#include "economy/text_ops.h"
#include "engine/object.h"
#include "games/RULETA_CS.h"
#include "games/wheels.h"
#include "tests/games/games_world.h"

namespace {

// Month first: a spin at this moment makes the next one due on "3/8/2026".
constexpr const char* HOY = "3/7/2026 4:05:09 PM";

class WheelWorld : public games_world::GamesWorld {
public:
    // A frame time that does not divide the wheel's turn into whole degrees.
    explicit WheelWorld(double dt = 1.0 / 23) {
        // The base class has already run its first frames at its own DT. Its runUntil counts time
        // in DT too, so waits here use runFor, which counts in dt_.
        tw.driver.setFrameTime(dt);
        dt_ = dt;
        // The room templates have to exist before makeRoom instantiates one, and the store is
        // filled first because the room takes some values, such as the multipliers, when it is
        // created.
        scenes::buildWheelRooms(tw.world);
        store().setString("HOY_TIME", HOY);
        store().setInt("TUTO", 3);
        makeRoom();
    }
    void makeRoom() {
        room = tw.world.instantiate("ROOM_RULETA");
        tw.frames(1);
    }
    eng::Object* room = nullptr;
    RULETA_CS& wheel() { return *room->child("CENTRO/RULETA")->get<RULETA_CS>(); }

    // One spin onto prize segment p and multiplier segment q, to its end; the coins it paid.
    int64_t spin(int p, int q) {
        // Prize segment first, multiplier second: the queue has to match the order in which the
        // wheel draws. The balance is read before the spin so that the result is the pay alone.
        const int64_t before = balance();
        tw.world.random().scriptInts({p, q});
        wheel().SPIN();
        EXPECT_TRUE(wheel().ENSPIN) << "the spin did not start";
        EXPECT_TRUE(runFor([this] { return !wheel().ENSPIN; }, 60)) << "the spin did not end";
        return balance() - before;
    }
    // The condition is tested before each frame and once more after the last, so a result reached
    // on the final frame still counts. The limit is in simulated seconds.
    template <class Pred>
    bool runFor(Pred done, double seconds) {
        for (double t = 0; t < seconds; t += dt_) {
            if (done()) return true;
            tw.frames(1);
        }
        return done();
    }
    // Brings a negative rotation into 0 to 360, so -15 reads as 345 and a full 360 as 0. One turn
    // is added, which covers angles down to -360.
    float angle(const char* wheelName) {
        const std::string name = wheelName;
        const float z = room->child("CENTRO/RULETA/" + name + "_EJE/" + name)->transform.rotation.z;
        return std::fmod(z + 360.0f, 360.0f);
    }
    // The wheel is made due again at once, the streak left as it is.
    void makeDue() { store().setString("HOY_TIME", store().getString("TIME_DIARY")); }

private:
    double dt_;
};

TEST(DailyWheel, ReachingTheStopWindowIsSeenAcrossFramesAndTheWrap) {
    struct Row {
        float from, to, target;
        bool downward, reached;
    };
    // A stop counts when the target is passed between two frames, as in 36 to 29 for target 30, or
    // when the wheel is already close to it, as at 359 for target 0. Going down from 1 to 356.3 is
    // a step of 4.7 degrees through zero, not a long way up.
    const Row rows[] = {
        {10, 5.3f, 0, true, false},  {4.1f, 1.9f, 0, true, true},  {1, 356.3f, 0, true, true},
        {3, 358.5f, 0, true, true},  {359, 359, 0, true, true},    {356, 352, 0, true, false},
        {40, 33, 30, true, false},   {36, 29, 30, true, true},     {355, 3, 0, false, true},
        {350, 357, 0, false, false}, {100, 106, 105, false, true}, {0, 0, 180, false, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(games::reachedWindow(r.from, r.to, r.target, r.downward), r.reached)
            << r.from << " -> " << r.to << " target " << r.target;
}

TEST(DailyWheel, LandsOnEveryDrawnSegmentAndPaysIt) {
    WheelWorld w;
    for (int p = 0; p < games::PRIZE_SEGMENTS; ++p) {
        SCOPED_TRACE(p);
        // Steps of 5 share no factor with 12 multiplier segments, so the multipliers are all
        // visited too, in a shuffled order: p = 3 gives 3, p = 5 gives 1.
        const int q = (p * 5) % games::MULTI_SEGMENTS;
        // Each spin moves the due time on and raises the streak. Both are reset here so that the
        // next spin may start and its pay is just prize times multiplier.
        w.store().setString("TIME_DIARY", "null");
        w.store().setInt("RACHA_DIARY", 0);
        const int64_t paid = w.spin(p, q);
        EXPECT_FLOAT_EQ(w.angle("RUEDA_PREMIOS"), float(15 * p));
        EXPECT_FLOAT_EQ(w.angle("RUEDA_MULTI"), float(30 * q));
        EXPECT_EQ(paid, int64_t(games::dailyPrizeAt(15 * p) * w.wheel().multiplier(q)));
    }
}

TEST(DailyWheel, StreakClimbsToNineAndStartsAgainAfterADayOverdue) {
    WheelWorld w;
    // Percent added at each successive spin: the fifth pays 5000 * 250 / 100 = 12,500. The last
    // value appears twice because the streak stays at 9.
    const int percents[] = {0, 25, 50, 100, 150, 200, 250, 300, 400, 500, 500};
    for (int percent : percents) {
        SCOPED_TRACE(percent);
        w.makeDue(); // exactly 0 s left: still spins
        EXPECT_EQ(w.spin(12, 1), 5000 * (100 + percent) / 100);
    }
    EXPECT_EQ(w.store().getInt("RACHA_DIARY"), 9);
    // Due for more than a day: the countdown's next tick resets the streak.
    const auto due = economy::parseDateTime(w.store().getString("TIME_DIARY"));
    // One second more than a day past the due time, just enough to lose the streak.
    w.store().setString("HOY_TIME", economy::formatGeneral(economy::addSeconds(*due, 86'401)));
    w.tw.advance(1.1);
    EXPECT_EQ(w.store().getInt("RACHA_DIARY"), 0);
    EXPECT_EQ(w.spin(12, 1), 5000);
}

TEST(DailyWheel, PaymentAndItsCountUp) {
    struct Row {
        int32_t prize;
        float multi, streak, vip;
        int64_t paid;
    };
    // Streak and VIP percentages are added together before multiplying: 500 + 500 gives a factor
    // of 11, not 36. For 850 with 25 percent the product is 1062.5 and 1062 is paid.
    const Row rows[] = {
        {5000, 45, 500, 500, 5000 * 45 * 11}, {850, 1, 0, 25, 1062}, {850, 1, 0, 0, 850}, {600, 10, 25, 10, 8100}};
    for (const Row& r : rows) EXPECT_EQ(games::dailyPay(r.prize, r.multi, r.streak, r.vip), r.paid) << r.prize;
    // The last line shows what is paid, not the unrounded product.
    EXPECT_EQ(games::dailyCountUp(850, 1, 0, 25, 1062)[2], "850 x 1 = 850\n0% +<ICON_2>2 3</ICON_2> 25%\n1,062");

    struct Level {
        int level;
        std::array<float, games::MULTI_SEGMENTS> multipliers;
    };
    const Level levels[] = {{0, {10, 1, 3, 1, 4, 2, 5, 3, 1, 2, 5, 2}},
                            {11, {10, 2, 4, 2, 5, 3, 6, 4, 2, 3, 6, 3}},
                            {100, {45, 15, 25, 15, 30, 15, 30, 20, 12, 15, 30, 15}},
                            {150, {45, 15, 25, 15, 30, 15, 30, 20, 12, 15, 30, 15}}};
    for (const Level& l : levels) {
        WheelWorld w(0.02);
        w.store().setInt("LEVEL", l.level);
        w.makeRoom(); // the multipliers are the room's from its creation
        for (int k = 0; k < games::MULTI_SEGMENTS; ++k)
            EXPECT_FLOAT_EQ(w.wheel().multiplier(k), l.multipliers[std::size_t(k)]) << l.level << " segment " << k;
    }

    // VIP 8 read at the pay (a stored 12 is held at 8).
    WheelWorld w;
    w.store().setString("TIME_DIARY", "null");
    w.store().setInt("VIP", 12);
    // Segment 0 pays 1000 at multiplier 1, and the VIP bonus adds 500 percent.
    EXPECT_EQ(w.spin(0, 1), 1000 * 6);
}

TEST(DailyWheel, TheNextSpinIsDueADayAfterThisOne) {
    struct Row {
        const char* hoy;
        const char* before; // "TIME_DIARY"
    };
    const Row rows[] = {
        {HOY, "null"},
        {HOY, "3/6/2026 9:00:00 AM"}, // overdue
        {"null", "null"},             // no game clock yet: the device clock counts
        {"null", "garbled"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.hoy) + " / " + r.before);
        WheelWorld w;
        w.store().setString("HOY_TIME", r.hoy);
        w.store().setString("TIME_DIARY", r.before);
        // Longer than one second, so the countdown ticks and updates the ready sign.
        w.tw.advance(1.1);
        EXPECT_TRUE(w.wheel().BONUS_READY->activeSelf());
        EXPECT_GT(w.spin(0, 1), 0);
        // Written with the pay, before the banner: the game clock has run on a little since.
        if (std::string(r.hoy) == "null") {
            EXPECT_EQ(w.store().getString("TIME_DIARY"), "3/8/2026 4:05:09 PM");
        }
        // The spin and its banner use up a few seconds of the day, hence a range and not exactly
        // 86,400.
        EXPECT_GT(w.wheel().QUEDA(), 86'390);
        EXPECT_LE(w.wheel().QUEDA(), 86'400);
        w.wheel().SPIN();
        EXPECT_FALSE(w.wheel().ENSPIN) << "not due again";
        w.tw.advance(1.1);
        EXPECT_FALSE(w.wheel().BONUS_READY->activeSelf());
        const std::string text = economy::visibleText(w.wheel().TX_TEST->text);
        // With exactly a day left the text switches to the form with a day count, "1.00:00:00".
        EXPECT_TRUE(text.starts_with("5 23:59:5") || text.starts_with("5 1.00:00:00")) << text;
        EXPECT_TRUE(text.ends_with("\nNEXT: +25%")) << text;
    }
}

TEST(DailyWheel, LeavingDuringTheBannerGivesNoSecondSpin) {
    WheelWorld w;
    w.store().setString("TIME_DIARY", "null");
    const int64_t before = w.balance();
    // Queued by hand because spin() would wait until the banner is over.
    w.tw.world.random().scriptInts({12, 1});
    w.wheel().SPIN();
    ASSERT_TRUE(w.runFor([&] { return w.cartel().MOSTRANDO; }, 60));
    // The room pointer is stale from here until makeRoom, so wheel() must not be called in
    // between.
    w.tw.world.destroy(w.room); // the app closes or the room goes with the banner up
    w.tw.advance(5);
    // Pay, streak and due time are already stored while the banner shows, so a new room finds the
    // spin used up.
    EXPECT_EQ(w.balance(), before + 5000);
    EXPECT_EQ(w.store().getInt("RACHA_DIARY"), 1);
    w.makeRoom();
    EXPECT_GT(w.wheel().QUEDA(), 0);
    w.wheel().SPIN();
    EXPECT_FALSE(w.wheel().ENSPIN);
}

} // namespace
