// Coin effects on "ANIMAR_MONEDAS": one burst and one bounce per play, each bounce at its own time even when
// plays follow closely; flights whose coins pop out one to a quadrant and land on the piggy bank, then go.
#include "economy/ANI_MONEDAS.h"

#include "engine/display.h"
#include "engine/object.h"
#include "engine/random.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// Frame step in seconds, shared by the test world and by the conversion of seconds to frames, so
// the two cannot drift apart.
constexpr double DT = 0.01;

// A fresh world holding the effects objects. The world owns both components, so the pointers are
// good only while this scene lives; they stay null when the look-up finds nothing, which the first
// test asserts before using them.
struct CoinScene {
    testing_world::TestWorld tw{7, DT};
    ANI_MONEDAS* coins = nullptr;
    eng::Animator* piggy = nullptr;

    CoinScene() {
        tw.world.build([&] { scenes::buildEffectsObjects(tw.world); });
        tw.frames(1);
        coins = tw.world.findComponent<ANI_MONEDAS>("ANIMAR_MONEDAS");
        piggy = tw.world.findComponent<eng::Animator>("ANIMAR_MONEDAS/CERDITO");
    }
    double now() const { return tw.world.time().time; }
};

// One change of the piggy bank's "ANIMAR" flag: seconds since the first play and the value it
// changed to.
struct Edge {
    double at;
    bool on;
};

TEST(CoinEffects, TwoPlaysGiveTwoPiggyEffectsEachAtItsTime) {
    CoinScene s;
    ASSERT_NE(s.coins, nullptr);
    ASSERT_NE(s.piggy, nullptr);
    const eng::ParticleSystem& burst = *s.coins->PS_MONEDAS;
    const double t0 = s.now();
    std::vector<Edge> edges;
    bool last = false;
    // Steps frame by frame and notes each change of the flag. The last seen value lives outside
    // the lambda, so a second run carries on from the first without a false edge at the seam.
    auto run = [&](double seconds) {
        // Rounded, not truncated: a quotient such as 0.5 / 0.01 that fell just below 50 would
        // otherwise lose a frame and shift all later times.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i) {
            s.tw.frames(1);
            if (s.piggy->getBool("ANIMAR") != last) edges.push_back({s.now() - t0, last = !last});
        }
    };

    s.coins->ANIMAR_CERDIDTO();
    EXPECT_EQ(burst.emitted, 3); // the burst is at once
    run(0.5);
    // The second play comes at 0.5 s while the first bounce is still pending until 1.2 s; a single
    // shared timer would lose or move one of the two.
    s.coins->ANIMAR_CERDIDTO(); // before the first bounce
    EXPECT_EQ(burst.emitted, 6);
    // Runs on to 3.0 s, well past the last expected edge at 1.8 s, so that a surplus bounce would
    // show up in the count.
    run(2.5);

    // A bounce starts 1.2 s after its play and lasts 0.1 s: the play at 0 gives 1.2 and 1.3, the
    // play at 0.5 gives 1.7 and 1.8.
    const std::vector<Edge> want = {{1.2, true}, {1.3, false}, {1.7, true}, {1.8, false}};
    ASSERT_EQ(edges.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(edges[i].at, want[i].at, 1e-6) << i;
        EXPECT_EQ(edges[i].on, want[i].on) << i;
    }
}

TEST(CoinEffects, FlightCoinsPopOutOneToAQuadrant) {
    using economy::CoinSpread;
    // Indexes 0 to 3 go round the quadrants counter-clockwise from the upper right; the later ones
    // tried here (4, 5 and 9) are tied to no quadrant.
    const struct {
        int index;
        const CoinSpread* spread;
        int xSign, ySign;
    } cases[] = {
        // sign 0: either, within the spread's free range
        {0, &economy::FLIGHT_SPREAD, +1, +1}, {1, &economy::FLIGHT_SPREAD, -1, +1},
        {2, &economy::FLIGHT_SPREAD, -1, -1}, {3, &economy::FLIGHT_SPREAD, +1, -1},
        {4, &economy::FLIGHT_SPREAD, 0, 0},   {9, &economy::FLIGHT_SPREAD, 0, 0},
        {2, &economy::PIGGY_SPREAD, -1, -1},  {5, &economy::PIGGY_SPREAD, 0, 0},
    };
    // The fixed seed makes a failing draw repeatable.
    eng::Random random(3);
    for (const auto& c : cases) {
        const CoinSpread& sp = *c.spread;
        for (int draw = 0; draw < 200; ++draw) {
            const eng::Vec2 o = economy::coinOffset(c.index, sp, random);
            for (auto [v, sign] : {std::pair{o.x, c.xSign}, std::pair{o.y, c.ySign}}) {
                if (sign == 0) {
                    EXPECT_GE(v, sp.anyLo) << c.index;
                    EXPECT_LE(v, sp.anyHi) << c.index;
                } else {
                    // Multiplying by the sign folds the negative side onto the positive one, so
                    // one pair of bounds serves both: with sign -1, v must lie between -hi and
                    // -lo.
                    EXPECT_GE(sign * v, sp.lo) << c.index;
                    EXPECT_LE(sign * v, sp.hi) << c.index;
                }
            }
        }
    }
}

TEST(CoinEffects, FlightsLandOnThePiggyBankAndLeaveNoCoin) {
    enum class Call { ANIMAR, ANIMAR2, CREAR_CERDITOS };
    const struct {
        Call call;
        int nMonedas;
        std::size_t coins;
    } cases[] = {
        {Call::ANIMAR, 4, 4},
        {Call::ANIMAR, 6, 6},
        {Call::ANIMAR2, 4, 4},
        {Call::CREAR_CERDITOS, 6, 4}, // always four of the second kind
    };
    for (const auto& c : cases) {
        // Each case gets its own scene, so coins or timers of one flight cannot leak into the next
        // count.
        CoinScene s;
        s.coins->N_MONEDAS = c.nMonedas;
        if (c.call == Call::ANIMAR)
            s.coins->ANIMAR(1, 2, 9);
        else if (c.call == Call::ANIMAR2)
            s.coins->ANIMAR2(0.2f, 19.8f, 9);
        else
            s.coins->CREAR_CERDITOS(1, 2, -2);

        const eng::Vec3 piggy = s.coins->TRAMO_F_CERDITO->worldPosition();
        // Overwritten every frame while a coin exists, so what remains is its position in the last
        // frame before it went. The pointer serves only as a key, since the coin itself may be
        // gone by the time of the checks.
        std::map<const eng::Object*, eng::Vec3> lastSeen;
        for (int frame = 0; frame < 400; ++frame) {
            s.tw.frames(1);
            for (const eng::Object* coin : s.coins->object().children())
                if (coin->name() == "PR_MONEDA(Clone)") lastSeen[coin] = coin->worldPosition();
        }
        const int n = static_cast<int>(c.call);
        EXPECT_EQ(lastSeen.size(), c.coins) << n;
        for (const auto& [coin, at] : lastSeen) {
            EXPECT_NEAR(at.x, piggy.x, 1e-4) << n;
            EXPECT_NEAR(at.y, piggy.y, 1e-4) << n;
            // Height and side follow the piggy bank's target, but the depth is expected at 0
            // whatever the target's own depth.
            EXPECT_NEAR(at.z, 0, 1e-4) << n;
        }
        EXPECT_EQ(s.coins->object().children().size(), 2u) << n; // the piggy bank and the spare target
    }
}

} // namespace
