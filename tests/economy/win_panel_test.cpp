// The tiered win panel: a win's tier at each boundary, what each tier brings on stage and for how long, and a
// count-up that ends exactly on the win in coins whatever the easing and the float steps.
#include "economy/WIN_CS.h"

#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/object.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double DT = 0.01;

// A panel made from the scene's template, started the way a scene event would: ganancias, then activar.
struct WinPanel {
    testing_world::TestWorld tw{1, DT};
    WIN_CS* win = nullptr;

    WinPanel() {
        tw.world.build([&] { scenes::buildEffectsObjects(tw.world); });
        eng::Object* clone = tw.world.instantiate("WIN_CS");
        win = clone ? clone->get<WIN_CS>() : nullptr;
        tw.frames(1);
    }
    void play(float credits, float denom = 1000) {
        win->ganancias = credits;
        win->denom = denom;
        win->activar = true;
    }
    static float scaleOf(const eng::Handle<eng::Object>& o) { return o->transform.scale.x; }
};

TEST(WinPanel, TierBoundaries) {
    const struct {
        float credits;
        int tier;
        float countStep;
    } cases[] = {
        {0, 0, 0.02f},   {2, 0, 0.02f},       {2.01f, 1, 0.01f},  {2.5f, 1, 0.01f},
        {5, 1, 0.01f},   {5.5f, 2, 0.008f},   {10, 2, 0.008f},    {10.5f, 3, 0.004f},
        {25, 3, 0.004f}, {25.5f, 4, 0.0022f}, {1e6f, 4, 0.0022f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(economy::winTier(c.credits), c.tier) << c.credits;
        const auto& plan = economy::winPlan(c.credits);
        ASSERT_GE(plan.size(), 2u);
        ASSERT_EQ(plan[1].steps.front().block, economy::WinBlock::NUMBER);
        EXPECT_FLOAT_EQ(plan[1].steps.front().ini, c.countStep) << c.credits;
    }
}

// Played through the component: the largest scale each piece reaches, and the time `mostrar` stays set.
TEST(WinPanel, EachTierBringsItsPiecesForItsTime) {
    const struct {
        float credits;
        float panel, win, big, mega;
        double seconds;
    } cases[] = {
        {2, 1, 0, 0, 0, 2.0},
        {2.5f, 1.5f, 0, 0, 0, 3.0},
        {10, 1.5f, 1.3f, 0, 0, 3.5},
        {25, 1.5f, 1.3f, 1.5f, 0, 5.1},
        {25.5f, 2.25f, 1.3f, 1.5f, 1.4f, 9.85},
    };
    for (const auto& c : cases) {
        WinPanel s;
        ASSERT_NE(s.win, nullptr);
        s.play(c.credits);
        float panel = 0, win = 0, big = 0, mega = 0;
        double shownAt = -1, doneAt = -1;
        for (int frame = 0; frame < 1200 && doneAt < 0; ++frame) {
            s.tw.frames(1);
            const double now = s.tw.world.time().time;
            if (s.win->mostrar && shownAt < 0) shownAt = now;
            if (!s.win->mostrar && shownAt >= 0) doneAt = now;
            panel = std::max(panel, WinPanel::scaleOf(s.win->PANEL));
            win = std::max(win, WinPanel::scaleOf(s.win->WIN));
            big = std::max(big, WinPanel::scaleOf(s.win->BIG));
            mega = std::max(mega, WinPanel::scaleOf(s.win->MEGA));
        }
        EXPECT_NEAR(doneAt - shownAt, c.seconds, 1e-6) << c.credits;
        EXPECT_FLOAT_EQ(panel, c.panel) << c.credits;
        EXPECT_FLOAT_EQ(win, c.win) << c.credits;
        EXPECT_FLOAT_EQ(big, c.big) << c.credits;
        EXPECT_FLOAT_EQ(mega, c.mega) << c.credits;
        s.tw.advance(1, DT); // the last blocks may outlast the flag by a little
        EXPECT_FLOAT_EQ(WinPanel::scaleOf(s.win->PANEL), 0) << c.credits; // gone again
        EXPECT_FLOAT_EQ(s.win->PANEL->transform.position.y, -1.25f) << c.credits;
    }
}

TEST(WinPanel, CountUpEndsExactlyOnTheWin) {
    const struct {
        float credits;
        float denom;
        const char* last;
    } cases[] = {
        {3, 1000, "3,000"},
        {0.5f, 5, "2"}, // 2.5 coins: halves to even
        {1.5f, 5, "8"}, // 7.5 coins
        {123.45f, 1000, "123,450"},
        {40, 1e6f, "40,000,000"},
        {0, 1000, "0"},
    };
    for (const auto& c : cases) {
        WinPanel s;
        s.play(c.credits, c.denom);
        std::vector<std::string> shown;
        for (int frame = 0; frame < 600; ++frame) {
            s.tw.frames(1);
            const std::string& text = s.win->TX_GANANCIAS->text;
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        ASSERT_GE(shown.size(), 2u) << c.credits;
        EXPECT_EQ(shown.front(), "<neon></neon>") << c.credits; // emptied first
        EXPECT_EQ(shown.back(), economy::styled("neon", c.last)) << c.credits;
        auto coins = [](const std::string& markup) {
            std::string digits = economy::visibleText(markup);
            std::erase(digits, ',');
            return std::stoll(digits);
        };
        for (std::size_t i = 2; i < shown.size(); ++i)
            EXPECT_LE(coins(shown[i - 1]), coins(shown[i])) << c.credits << " never counts down";
    }
}

} // namespace
