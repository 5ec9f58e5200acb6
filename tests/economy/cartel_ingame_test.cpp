// The banners on the virtual clock, started from a caller object as a game starts them: one at a time in
// request order, the release timings, a caller destroyed mid-show, machine 8's free-spin banners with the
// retrigger counter and the spin loop, machine 1's start sign, the fireworks' dependence on the frame time.
#include "tests/economy/sound_banner_world.h"

#include <gtest/gtest.h>

#include <functional>

#include "economy/text_ops.h"
#include "engine/log.h"

namespace {

using sound_banner::SoundBannerWorld;
using Make = std::function<eng::Routine(CARTEL_INGAME&)>;

// Each case builds its own world, so the tables keep functions that make the routine once that
// world's cartel exists.
const Make kBig = [](CARTEL_INGAME& c) { return c.M_BIGWIN(1000, true); };
const Make kMega = [](CARTEL_INGAME& c) { return c.M_MEGAWIN(2000, true); };
const Make kBonus = [](CARTEL_INGAME& c) { return c.M_BONUS(3000, false); };
const Make kFive = [](CARTEL_INGAME& c) { return c.M_5OFKING(); };
const Make kRespin = [](CARTEL_INGAME& c) { return c.M_RESPIN(); };
// The lambda copies the `mode` pointer, not its characters: pass a literal or a string that
// outlives the Make.
Make framed(int maq, const char* mode, int64_t coins = 0) {
    return [=](CARTEL_INGAME& c) { return c.M_FREESPIN_COMP(maq, mode, coins); };
}

// Every display piece a banner shows.
std::vector<eng::Object*> pieces(CARTEL_INGAME& c) {
    // Both the check that a banner is showing and the check that all is clear go through this
    // list; a piece missing here could stay on screen unnoticed.
    return {c.FONDO.get(),
            c.FONDO_WIN.get(),
            c.BIGWIN.get(),
            c.MEGAWIN.get(),
            c.BONUSWIN.get(),
            c.SPRITE.get(),
            c.SPRITE_2.get(),
            c.SPRITE_WIN.get(),
            c.FONDO_COMPUESTO[0].get(),
            c.FONDO_COMPUESTO[1].get()};
}
std::vector<eng::TextBox*> amounts(CARTEL_INGAME& c) {
    return {c.TX_COINS_WIN_BW.get(), c.TX_COINS_WIN_MW.get(), c.TX_COINS_WIN_BONUSW.get(), c.TX_COINS.get()};
}
// Nothing of any banner is on screen and no amount is left written.
void expectClear(CARTEL_INGAME& c, const std::string& what) {
    for (eng::Object* o : pieces(c)) EXPECT_FALSE(o->activeSelf()) << what << ": " << o->name();
    for (eng::TextBox* t : amounts(c))
        EXPECT_EQ(economy::visibleText(t->text), "") << what << ": " << t->object().name();
}

// The first banner of each pair holds the flag to its very end, so "released" is "its routine is done".
TEST(Banners, TwoRequestedInOneFrameBothShowInOrder) {
    const struct {
        const char* what;
        Make first, second;
        // Effect numbers, used as indices into FileID_SONIDOS; a banner's sound tells the test
        // when it starts to show.
        int firstEffect, secondEffect;
    } cases[] = {
        {"mega, then the jackpot's mega", kMega, kMega, 12, 12},
        {"five of a kind, then big", kFive, kBig, 25, 11},
        {"respin, then bonus", kRespin, kBonus, 75, 41},
        {"framed start of machine 5, then mega", framed(5, "INICIO"), kMega, 46, 12},
    };
    for (const auto& c : cases) {
        SoundBannerWorld w(0.01);
        CARTEL_INGAME& cartel = w.cartel();
        // Starting runs the routine up to its first wait, so the first banner's sound has been
        // played before any frame passes.
        eng::RoutineHandle first = w.start(w.caller(), c.first(cartel));
        w.start(w.caller("LOBBY"), c.second(cartel));
        const int firstFile = w.sonido().FileID_SONIDOS[c.firstEffect];
        const int secondFile = w.sonido().FileID_SONIDOS[c.secondEffect];
        // When both banners share a file, the second one's start is that file's second play: mega
        // after mega waits for 2, big after five of a kind for 1.
        const std::size_t secondShown = firstFile == secondFile ? 2 : 1;
        EXPECT_EQ(w.playsOf(firstFile).size(), 1u) << c.what;
        double firstDone = -1, secondAt = -1;
        // Stops when the second banner sounds, or after 1000 frames of 0.01 s. If the second
        // sounded while the first was still running, `firstDone` would stay at -1 and the
        // assertion below would fail.
        for (int frame = 0; frame < 1000 && secondAt < 0; ++frame) {
            w.tw.frames(1);
            double now = w.tw.world.time().time;
            // Read before the second banner's sound, so a hand-over within one frame still records
            // both times.
            if (firstDone < 0 && first.done()) firstDone = now;
            if (w.playsOf(secondFile).size() == secondShown) secondAt = now;
        }
        ASSERT_GT(secondAt, 0) << c.what << ": the second banner was dropped";
        ASSERT_GT(firstDone, 0) << c.what << ": the second showed over the first";
        EXPECT_LE(secondAt, firstDone + 0.1 + 1e-6) << c.what << ": it polls every 0.1 s";
        EXPECT_TRUE(cartel.MOSTRANDO) << c.what;
        w.tw.advance(6, 0.01);
        EXPECT_FALSE(cartel.MOSTRANDO) << c.what;
        expectClear(cartel, c.what);
    }
}

TEST(Banners, AmountBannersReleaseTimingsPositionAndCoins) {
    using C = CARTEL_INGAME;
    const struct {
        const char* what;
        // Member pointers let one test body drive the three amount banners with their own object,
        // text and coins.
        eng::Routine (C::*banner)(int64_t, bool);
        bool ingame;
        eng::Handle<eng::Object> C::*object;
        eng::Handle<eng::TextBox> C::*amount;
        eng::Handle<eng::ParticleSystem> C::*coins;
        // The cartel's x while the banner shows and after it ends. They can differ: big off game
        // shows at 0 and leaves 2.19, bonus in game shows at 2.19 and leaves 0.
        float showX, endX;
        // Seconds between three events: the background goes off, the flag is released, the banner
        // is hidden. Big releases with the background and hides 0.1 s later; mega releases 0.1 s
        // after the background and hides at once.
        double backgroundToRelease, releaseToHide;
        int particles;
    } cases[] = {
        {"big", &C::M_BIGWIN, true, &C::BIGWIN, &C::TX_COINS_WIN_BW, &C::MONEDAS, 2.19f, 2.19f, 0, 0.1, 83},
        {"big off game", &C::M_BIGWIN, false, &C::BIGWIN, &C::TX_COINS_WIN_BW, &C::MONEDAS, 0, 2.19f, 0, 0.1, 83},
        {"mega", &C::M_MEGAWIN, true, &C::MEGAWIN, &C::TX_COINS_WIN_MW, &C::MONEDAS2, 2.19f, 2.19f, 0.1, 0, 158},
        {"mega off game", &C::M_MEGAWIN, false, &C::MEGAWIN, &C::TX_COINS_WIN_MW, &C::MONEDAS2, 0, 0, 0.1, 0, 158},
        {"bonus", &C::M_BONUS, false, &C::BONUSWIN, &C::TX_COINS_WIN_BONUSW, &C::MONEDAS, 0, 0, 0, 0.5, 99},
        {"bonus in game", &C::M_BONUS, true, &C::BONUSWIN, &C::TX_COINS_WIN_BONUSW, &C::MONEDAS, 2.19f, 0, 0, 0.5, 99},
    };
    for (const auto& c : cases) {
        SoundBannerWorld w(0.01);
        CARTEL_INGAME& cartel = w.cartel();
        eng::Object& banner = *(cartel.*c.object);
        eng::TextBox& amount = *(cartel.*c.amount);
        w.start(w.caller(), (cartel.*c.banner)(1234567, c.ingame));
        // Checked before any frame: the position, the pieces and the flag must be set ahead of the
        // routine's first wait.
        EXPECT_FLOAT_EQ(cartel.object().transform.position.x, c.showX) << c.what;
        EXPECT_TRUE(banner.activeSelf() && cartel.FONDO_WIN->activeSelf() && cartel.MOSTRANDO) << c.what;
        double backgroundOff = -1, released = -1, hidden = -1;
        for (int frame = 0; frame < 500 && hidden < 0; ++frame) {
            w.tw.frames(1);
            double now = w.tw.world.time().time;
            // The 21st frame, about 0.21 s in: by now the whole amount must be written, with its
            // thousands separators and style.
            if (frame == 20) {
                EXPECT_EQ(amount.text, economy::styled("TITULO", "1,234,567")) << c.what;
            }
            // Each time is that of the first frame where the change is seen. The hide is tested
            // last because it ends the loop; a release in the same frame, as with mega, is still
            // caught, and a later one would leave `released` at -1 and fail.
            if (backgroundOff < 0 && !cartel.FONDO_WIN->activeSelf()) backgroundOff = now;
            if (released < 0 && !cartel.MOSTRANDO) released = now;
            if (!banner.activeSelf()) hidden = now;
        }
        ASSERT_GT(hidden, 0) << c.what;
        // The tolerance is one 0.01 s frame plus a little for rounding.
        EXPECT_NEAR(released - backgroundOff, c.backgroundToRelease, 0.011) << c.what;
        EXPECT_NEAR(hidden - released, c.releaseToHide, 0.011) << c.what;
        EXPECT_FLOAT_EQ(cartel.object().transform.position.x, c.endX) << c.what;
        EXPECT_EQ((cartel.*c.coins)->emitted, c.particles) << c.what;
        expectClear(cartel, c.what);
    }
}

TEST(Banners, DestroyedCallerReleasesTheFlagAndHidesTheBanner) {
    const struct {
        const char* what;
        Make banner;
        // Seconds from the start to the caller's destruction. Big stays up just 0.1 s after its
        // release, and 1.82 has to fall in that gap: were the banner shorter, the showing check
        // would fail, but were it longer, the case would quietly test a cut before the release.
        double after;
    } cases[] = {
        {"big, first wait", kBig, 0.05},
        {"big, counting", kBig, 1.0},
        {"big, after its release", kBig, 1.82},
        {"mega", kMega, 1.0},
        {"bonus", kBonus, 0.5},
        {"five of a kind", kFive, 0.5},
        {"respin", kRespin, 0.3},
        {"framed end of machine 5, coins shown", framed(5, "FIN", 777), 1.5},
        {"framed retrigger of machine 8", framed(8, "RE"), 1.0},
        {"machine 1's start sign", framed(1, "INICIO"), 0.3},
    };
    for (const auto& c : cases) {
        SoundBannerWorld w(0.01);
        CARTEL_INGAME& cartel = w.cartel();
        eng::Object& machine = w.caller("DATA_MACHINE");
        w.start(machine, c.banner(cartel));
        w.tw.advance(c.after, 0.01);
        bool showing = false;
        for (eng::Object* o : pieces(cartel)) showing = showing || o->activeSelf();
        // Without this, a banner that had not begun or was already over would pass the checks
        // below.
        ASSERT_TRUE(showing) << c.what;
        // No frame runs between this and the checks, so the flag and the pieces must be cleaned up
        // by the destruction itself.
        w.tw.world.destroy(&machine);
        EXPECT_FALSE(cartel.MOSTRANDO) << c.what;
        expectClear(cartel, c.what);

        // The next banner is not held back.
        w.start(w.caller("MAQ"), kMega(cartel));
        EXPECT_TRUE(cartel.MEGAWIN->activeSelf()) << c.what;
        // One more frame, to see that nothing left over from the destroyed caller drops the flag
        // the new banner has taken.
        w.tw.frames(1);
        EXPECT_TRUE(cartel.MOSTRANDO) << c.what;
    }
}

// A destroyed caller lets go of the flag only when its banner holds it.
TEST(Banners, DestroyedCallerLeavesAnotherBannersFlagAlone) {
    {
        SCOPED_TRACE("destroyed while waiting for the flag");
        SoundBannerWorld w(0.01);
        CARTEL_INGAME& cartel = w.cartel();
        w.start(w.caller("MAQ"), kMega(cartel));
        eng::Object& waiting = w.caller("DATA_MACHINE");
        w.start(waiting, kBig(cartel));
        w.tw.advance(0.5, 0.01);
        w.tw.world.destroy(&waiting);
        w.tw.frames(1);
        EXPECT_TRUE(cartel.MOSTRANDO);
        EXPECT_TRUE(cartel.MEGAWIN->activeSelf() && cartel.FONDO_WIN->activeSelf());
        w.tw.advance(3, 0.01);
        EXPECT_FALSE(cartel.MOSTRANDO);
        // Effect 11 is big's sound: the waiting request died with its caller and did not show once
        // mega was over.
        EXPECT_EQ(w.effectPlays(11), 0);
    }
    {
        SCOPED_TRACE("destroyed after its release, while the next banner holds the flag");
        SoundBannerWorld w(0.01);
        CARTEL_INGAME& cartel = w.cartel();
        eng::Object& machine = w.caller("DATA_MACHINE");
        w.start(machine, kBig(cartel));
        w.start(w.caller("LOBBY"), kMega(cartel));
        // Runs to the first frame where mega is up. Big has then released the flag but is still
        // within its last 0.1 s, so both are on screen.
        for (int frame = 0; frame < 500 && !cartel.MEGAWIN->activeSelf(); ++frame) w.tw.frames(1);
        ASSERT_TRUE(cartel.MEGAWIN->activeSelf() && cartel.BIGWIN->activeSelf());
        w.tw.world.destroy(&machine);
        EXPECT_FALSE(cartel.BIGWIN->activeSelf());
        EXPECT_TRUE(cartel.MOSTRANDO);
        // Big and mega share FONDO_WIN, so big's clean-up must hide its own piece and leave the
        // background to the banner that now holds the flag.
        EXPECT_TRUE(cartel.MEGAWIN->activeSelf() && cartel.FONDO_WIN->activeSelf());
    }
}

// Machine 8: start, retriggers and end; the counter holds at its last picture; the free-spin loop runs from
// the start banner to the end banner.
TEST(FramedBanner, MachineEightCountsRetriggersAndRunsItsLoop) {
    // The steps share one world and their order counts: five retriggers move the counter from
    // CARTELES_13 to CARTELES_17, and the sixth stays there.
    const struct {
        const char* mode;
        const char* sign;
        const char* counter; // "" : no counter shown
        int effect;
    } steps[] = {
        {"INICIO", "CARTELES_18", "", 42},        {"RE", "CARTELES_12", "CARTELES_13", 42},
        {"RE", "CARTELES_12", "CARTELES_14", 42}, {"RE", "CARTELES_12", "CARTELES_15", 42},
        {"RE", "CARTELES_12", "CARTELES_16", 42}, {"RE", "CARTELES_12", "CARTELES_17", 42},
        {"RE", "CARTELES_12", "CARTELES_17", 42}, {"FIN", "CARTELES_11", "", 43},
    };
    SoundBannerWorld w(0.01);
    CARTEL_INGAME& cartel = w.cartel();
    eng::Object& machine = w.caller("DATA_MACHINE");
    for (const auto& s : steps) {
        // Effect 42 sounds in seven of the eight steps, so the play is checked as a rise of one
        // over the count before the step.
        const int plays = w.effectPlays(s.effect);
        w.start(machine, cartel.M_FREESPIN_COMP(8, s.mode, 5000));
        EXPECT_EQ(w.effectPlays(s.effect), plays + 1) << s.mode;
        std::string sign, counter;
        bool coins = false;
        for (int frame = 0; frame < 600 && cartel.MOSTRANDO; ++frame) {
            w.tw.frames(1);
            // Pictures are noted while their piece is active, and the last one seen is kept, since
            // the pieces are hidden by the time of the checks. A picture name left on a hidden
            // counter therefore doesn't count, as in the FIN step after the retriggers.
            if (cartel.SPRITE->activeSelf()) sign = cartel.SPRITE_SR->sprite;
            if (cartel.SPRITE_2->activeSelf()) counter = cartel.SPRITE_SR2->sprite;
            coins = coins || economy::visibleText(cartel.TX_COINS->text) == "5,000";
            EXPECT_EQ(cartel.SPRITE_COMPUESTO[3]->sprite, "FONDOS_2");
        }
        EXPECT_FALSE(cartel.MOSTRANDO) << s.mode;
        EXPECT_EQ(sign, s.sign) << s.mode;
        EXPECT_EQ(counter, s.counter) << s.mode;
        // All steps are passed 5000 coins, but the amount may appear in the end banner alone.
        EXPECT_EQ(coins, std::string(s.mode) == "FIN") << s.mode;
        // The loop has to carry on between banners, so it is checked after this one has let go of
        // the flag.
        if (std::string(s.mode) != "FIN") {
            EXPECT_TRUE(w.sonido().CONTINUAR_SPIN) << s.mode;
            EXPECT_TRUE(w.spinSource().isPlaying()) << s.mode;
            EXPECT_EQ(w.spinSource().clip(), economy::loopPath(20));
        }
        expectClear(cartel, s.mode);
    }
    EXPECT_FALSE(w.sonido().CONTINUAR_SPIN);
    // The end banner drops CONTINUAR_SPIN by its close, but the source needs time to fade before
    // it is paused.
    w.tw.advance(2, 0.01);
    EXPECT_TRUE(w.spinSource().isPaused()) << "the loop fades out after the end banner";
}

TEST(FramedBanner, MachineOneEndShowsNothingAndDelaysNothing) {
    SoundBannerWorld w;
    CARTEL_INGAME& cartel = w.cartel();
    eng::Object& machine = w.caller();
    w.start(machine, cartel.M_FREESPIN_COMP(1, "FIN", 900));
    // Started with no frame in between: big sounding at once shows that the end request neither
    // took the flag nor put off what follows.
    w.start(machine, cartel.M_BIGWIN(900, true));
    EXPECT_EQ(w.effectPlays(11), 1);
    EXPECT_TRUE(cartel.BIGWIN->activeSelf());
    for (int frame = 0; frame < 300; ++frame) {
        w.tw.frames(1);
        // Checked in each frame, so a sign that came up late and went away again would be caught
        // too.
        ASSERT_FALSE(cartel.FONDO_COMPUESTO[0]->activeSelf() || cartel.SPRITE->activeSelf());
    }
}

TEST(FramedBanner, MachineOneStartSignPlaysWithoutTheFlag) {
    SoundBannerWorld w;
    CARTEL_INGAME& cartel = w.cartel();
    eng::Object& machine = w.caller();
    w.start(machine, cartel.M_FREESPIN_COMP(1, "INICIO", 0));
    w.tw.frames(1);
    EXPECT_FALSE(cartel.MOSTRANDO);
    EXPECT_TRUE(cartel.SPRITE->activeSelf() && cartel.FONDO->activeSelf());
    EXPECT_EQ(cartel.SPRITE_SR->sprite, "CARTELES_7");
    EXPECT_EQ(w.effectPlays(3), 1);
    // Another banner may show while the sign plays.
    w.start(machine, cartel.M_BIGWIN(100, true));
    EXPECT_TRUE(cartel.BIGWIN->activeSelf() && cartel.SPRITE->activeSelf());
    // Long enough for both the sign and big to finish, since neither waits for the other.
    w.tw.advance(5);
    expectClear(cartel, "after both");
}

TEST(SignBanner, FireworksLandOnlyOnExactMultiplesOfEighty) {
    const struct {
        double frameTime;
        int fireworks;
    } cases[] = {{1.0 / 60, 2 + 4}, {0.04, 2 + 4}, {0.03, 2 + 1}};
    for (const auto& c : cases) {
        SoundBannerWorld w(c.frameTime);
        CARTEL_INGAME& cartel = w.cartel();
        // Moved away first, so that 2.19 below can come from the banner alone and not from where
        // the cartel already stood.
        cartel.object().transform.position.x = 0;
        w.tw.frames(1); // the frame-time factors see one frame first
        w.start(w.caller(), cartel.M_5OFKING());
        EXPECT_FLOAT_EQ(cartel.object().transform.position.x, 2.19f);
        EXPECT_EQ(cartel.SPRITE_SR->sprite, "CARTELES_0");
        // Runs well past the end of the show, so `emitted` is the total and the screen must be
        // clear again.
        w.tw.advance(25, c.frameTime);
        EXPECT_EQ(cartel.FUEGOS->emitted, c.fireworks) << c.frameTime;
        expectClear(cartel, "five of a kind");
    }
}

} // namespace
