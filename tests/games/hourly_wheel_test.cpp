#include <array>
#include <string>

#include <gtest/gtest.h>

#include "economy/datetime.h"
#include "economy/text_ops.h"
#include "engine/object.h"
#include "games/BONUS_XL.h"
#include "games/wheels.h"
#include "tests/games/games_world.h"

namespace {

constexpr const char* HOY = "3/7/2026 4:05:09 PM";

class XlWorld : public games_world::GamesWorld {
public:
    explicit XlWorld(int tuto = 3) {
        scenes::buildWheelRooms(tw.world);
        store().setString("HOY_TIME", HOY);
        store().setInt("TUTO", tuto);
        room = tw.world.instantiate("ROOM_XL");
        tw.frames(1);
    }
    eng::Object* room = nullptr;
    BONUS_XL& xl() { return *room->get<BONUS_XL>(); }

    // The next spin's reels rest on these symbols.
    void script(std::array<int, 4> symbols) {
        for (int s : symbols) tw.world.random().scriptInts({(s + 5) % 10});
    }
    // A spin (and its respins) to its end; the coins it paid.
    int64_t spin(int multi, std::array<int, 4> symbols) {
        const int64_t before = balance();
        script(symbols);
        xl().SPIN(multi);
        EXPECT_TRUE(xl().ENSPIN) << "the spin did not start";
        EXPECT_TRUE(runUntil([this] { return !xl().ENSPIN; })) << "the spin did not end";
        return balance() - before;
    }
    std::string sum() { return economy::visibleText(xl().TX_SUMA->text); }
};

TEST(HourlyWheel, ReelsAddDoubleOrTripleAndTheVipAndVideoRaiseTheSum) {
    struct Row {
        std::array<int, 4> symbols;
        int vip, multi;
        int64_t paid;
    };
    const Row rows[] = {
        {{6, 6, 6, 9}, 0, 1, 4'500}, {{6, 6, 6, 9}, 8, 1, 27'000}, {{6, 6, 6, 9}, 8, 2, 54'000},
        {{1, 2, 3, 2}, 0, 1, 425},   {{5, 5, 5, 5}, 0, 1, 150},    {{4, 4, 3, 10}, 2, 1, 469},
        {{10, 9, 8, 4}, 0, 1, 800},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.paid);
        XlWorld w;
        w.store().setInt("VIP", r.vip);
        EXPECT_EQ(w.spin(r.multi, r.symbols), r.paid);
    }
    EXPECT_EQ(games::xlWithVip(150, 25), 188); // 187.5, half to even
}

TEST(HourlyWheel, ARespinCarriesTheSumAndIsNeverTestedForBeingDue) {
    XlWorld w;
    w.store().setInt("VIP", 2); // 25 percent, once, on the final sum
    const int64_t before = w.balance();
    w.script({6, 6, 6, 1}); // 1,500 and a respin
    w.xl().SPIN(2);
    ASSERT_TRUE(w.runUntil([&] { return w.xl().REESPIN; }, 20));
    // The back-end's clock moves back an hour: the wheel is no longer due, the respin goes on all the same.
    w.store().setString("TIME_BONUS", HOY);
    w.store().setString("HOY_TIME", "3/7/2026 3:05:09 PM");
    w.script({7, 7, 7, 2}); // + 1,200 + 100
    ASSERT_TRUE(w.runUntil([&] { return !w.xl().ENSPIN && w.xl().jugada; }));
    EXPECT_EQ(w.balance() - before, 2 * games::xlWithVip(1'500 + 1'300, 25));
    EXPECT_FALSE(w.xl().ENSPIN);
}

TEST(HourlyWheel, TheMultiplierIsTheSpinsOwnFromItsStart) {
    XlWorld w;
    w.script({6, 6, 6, 9});
    w.xl().SPIN(1);
    w.tw.advance(1);
    w.xl().SPIN(2); // a video reward that arrives during the spin
    EXPECT_EQ(w.xl().MULTIPLICAR, 1);
    ASSERT_TRUE(w.runUntil([&] { return !w.xl().ENSPIN; }));
    EXPECT_EQ(w.balance(), 1'000 + 4'500); // the first-run balance and the undoubled pay

    // Not due: a request changes nothing, not even the multiplier the next spin takes.
    w.xl().SPIN(2);
    EXPECT_FALSE(w.xl().ENSPIN);
    EXPECT_EQ(w.xl().MULTIPLICAR, 1);
}

TEST(HourlyWheel, OnlyTheToursFirstSpinRestsOnTheFixedOutcome) {
    for (int tuto : {1, 3}) {
        SCOPED_TRACE(tuto);
        XlWorld w(tuto);
        const int64_t paid = w.spin(1, {6, 6, 6, 9});
        EXPECT_EQ(paid, tuto == 1 ? 150 : 4'500);
        EXPECT_EQ(w.store().getInt("TUTO"), tuto == 1 ? 2 : 3);
    }
}

TEST(HourlyWheel, TheNextSpinIsDueAnHourAfterThisOne) {
    for (const char* hoy : {HOY, "null"}) {
        SCOPED_TRACE(hoy);
        XlWorld w;
        w.store().setString("HOY_TIME", hoy);
        w.tw.advance(1.1);
        EXPECT_TRUE(w.xl().ISREADY());
        EXPECT_TRUE(w.xl().READY->activeSelf());
        w.spin(1, {1, 2, 3, 4});
        EXPECT_GT(w.xl().QUEDA(), 3'590);
        EXPECT_LE(w.xl().QUEDA(), 3'600);
        if (std::string(hoy) == "null") {
            EXPECT_EQ(w.store().getString("TIME_BONUS"), "3/7/2026 5:05:09 PM");
        }
        EXPECT_FALSE(w.xl().ISREADY());
        w.tw.advance(1.1);
        EXPECT_FALSE(w.xl().READY->activeSelf());
        EXPECT_TRUE(w.sum().starts_with("5 00:59:5") || w.sum().starts_with("5 01:00:00")) << w.sum();
    }
}

} // namespace
