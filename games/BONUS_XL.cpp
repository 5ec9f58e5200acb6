// The hourly bonus wheel (see BONUS_XL.h).
//
// Sections: creation and services; countdown; spin; reels; count-up and payment; lever and tour.
#include "games/BONUS_XL.h"

#include <algorithm>
#include <cmath>

#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/index_keys.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace {

// Runs the bonus wheel as routines on top of a once-a-second countdown display. SPIN_RUN() draws
// the stops, RUN_REELS() turns the reels and stopReel() adds up the total; then the VIP share and
// the multiplier are shown, and pay() gets the result. ENSPIN is the lock between the parts: while
// it is set a second spin returns at once and TICK() leaves the sum text to the spin. A respin
// releases the lock and starts SPIN_RUN() again with the total kept.
constexpr int64_t HOUR = 3'600;
constexpr int STRIP = 1000;

// Gives a multiple of 100 from 100 to 1000: a draw of 0 becomes 100 and 9 becomes 1000. The clamp
// keeps a draw of 10 from leaving the strip.
int randomStop(eng::Random& random) { return 100 * (1 + std::clamp(random.range(0, 10), 0, 9)); }

} // namespace

// ---- creation and services ------------------------------------------------------------------------------

void BONUS_XL::awake() {
    findWheelServices();
    for (int r = 0; r < games::XL_REELS; ++r) {
        POS_REEL[std::size_t(r)] = randomStop(world().random());
        showReel(r);
    }
}

int64_t BONUS_XL::QUEDA() const { return games::timeLeft(store().getString("TIME_BONUS"), now()); }

void BONUS_XL::showReel(int reel) {
    // The position becomes a fraction of the strip, so 400 shifts the texture by 0.4. A reel
    // without a renderer is skipped, but its position still counts for the result.
    if (eng::MeshRenderer* r = REELS_XL[std::size_t(reel)].get())
        r->material().textureOffsets["_MainTex"] = {0, float(POS_REEL[std::size_t(reel)]) / STRIP};
}

void BONUS_XL::suma(const std::string& text) {
    if (TX_SUMA) economy::MI_SetText(*TX_SUMA, "SCOREBET", text);
}

std::string BONUS_XL::vipText() const {
    return "<ICON_2>2 3</ICON_2> " + games::shortest(games::vipPercent(economy::readIndexKey(store(), "VIP"))) + "%";
}

// ---- countdown ------------------------------------------------------------------------------------------

void BONUS_XL::update() {
    const float dt = float(time().deltaTime);
    // Adds up scaled time and ticks at most once per frame, dropping any excess: 0.95 plus 0.1
    // ticks and restarts from 0. The countdown does not drift, because TICK() works out the time
    // left afresh.
    if (FRACCION + dt < 1) {
        FRACCION += dt;
        return;
    }
    FRACCION = 0;
    TICK();
}

void BONUS_XL::TICK() {
    auto set = [](const eng::Handle<eng::TextBox>& box, const std::string& text) {
        if (box) economy::MI_SetText(*box, "SCOREBET", text);
    };
    const int64_t left = QUEDA();
    // A TIME_BONUS that does not parse as a date counts as no countdown, so the wheel shows as
    // ready.
    const bool counting = economy::parseDateTime(store().getString("TIME_BONUS")) && left >= 0;
    if (ENSPIN) {
        if (GOODLUCK) GOODLUCK->setActive(true);
    } else if (counting) {
        const std::string text = "<ICON_2>5</ICON_2> " + economy::spanText(left);
        set(TX_TOP, text);
        set(TX_SUMA, text);
    } else {
        set(TX_TOP, "");
        set(TX_SUMA, "");
    }
    if (READY) READY->setActive(!ENSPIN && !counting);
    set(TX_VIP, ENSPIN || counting ? vipText() : "");
}

// ---- spin -----------------------------------------------------------------------------------------------

eng::RoutineHandle BONUS_XL::SPIN(int multi) { return startRoutine(SPIN_RUN(multi, false)); }

// The multiplier is the spin's own from its start: a tap or a late video reward meanwhile changes nothing.
// A respin is the same spin going on: it is never tested for being due again.
eng::Routine BONUS_XL::SPIN_RUN(int multi, bool respin) {
    // A respin must clear ENSPIN before it starts this routine again, or it would end here.
    if (ENSPIN) co_return;
    if (HUB_G) HUB_G->CONO_XL(false);
    if (!respin && QUEDA() > 0) co_return;
    MULTIPLICAR = multi;
    if (HUB_G) HUB_G->BLOCK_MENUS = true;
    ENSPIN = true;
    if (HUB_G) HUB_G->BLOCK_SPINXL();
    eng::Random& random = world().random();
    // The forced spin puts 100 on every reel. PASOS is then set to -1, so a respin that follows
    // draws at random.
    const bool forced = PASOS == 4 && store().getInt("TUTO") == 1;
    for (int& stop : POS_SELECT) stop = forced ? 100 : randomStop(random);
    if (forced) PASOS = -1;
    // Just the first leg resets the total; a respin keeps it and puts it in front of its own sum,
    // as in "600 + ".
    if (!respin) {
        startRoutine(ANIMARPALANCA());
        sonar(1);
        GANASTOTOAL = 0;
    }
    co_await eng::wait(0.5);
    const std::string base = std::to_string(GANASTOTOAL) + " + ";
    if (respin) suma(base);
    // RUN_REELS() takes base by reference, which holds because this frame stays suspended, with
    // base in it, until the reels are done.
    co_await RUN_REELS(base, respin);
    if (REESPIN) {
        co_await eng::wait(1);
        sonar(22);
        co_await COUNT_UP(GANASTOTOAL);
        if (store().getInt("TUTO") > 1 && HUB_G) HUB_G->BLOCK_MENUS = false;
        ENSPIN = STOP = false;
        startRoutine(SPIN_RUN(MULTIPLICAR, true));
        co_return;
    }
    const std::string vip = vipText();
    const std::string sum = economy::formatN0(GANASTOTOAL);
    // Reached once per spin, since a respin leg returns above, so the VIP share is worked out on
    // the total of all legs. The old total is already kept as text in sum.
    GANASTOTOAL = games::xlWithVip(GANASTOTOAL, games::vipPercent(economy::readIndexKey(store(), "VIP")));
    Steps vipSteps = {{0.75, sum},
                      {0.75, sum + " + "},
                      {0.25, sum + " + " + vip},
                      {0.25, sum + " + " + vip + " ="},
                      {0.25, sum + " + " + vip + " = " + economy::formatN0(GANASTOTOAL)}};
    co_await SHOW_STEPS(std::move(vipSteps));
    if (MULTIPLICAR != 1) {
        const std::string s = economy::formatN0(GANASTOTOAL), x = std::to_string(MULTIPLICAR);
        Steps videoSteps = {
            {0.75, s},
            {0.25, s + " x "},
            {0.25, s + " x <ICON_2>6 7</ICON_2> " + x},
            {0.25, s + " x <ICON_2>6 7</ICON_2> " + x + " = "},
            {0.25, s + " x <ICON_2>6 7</ICON_2> " + x + " = " + economy::formatN0(GANASTOTOAL * MULTIPLICAR)}};
        co_await SHOW_STEPS(std::move(videoSteps));
    }
    // The multiplier acts on the total after VIP, so it multiplies the VIP share too. GANASTOTOAL
    // itself stays unmultiplied.
    const int64_t coins = economy::saturatingMultiply(GANASTOTOAL, MULTIPLICAR);
    const bool paid = pay(coins);
    co_await eng::wait(1);
    // A refused payment skips just this panel; the lines below still run, so the wheel and the
    // menus are released either way.
    if (paid && CARTEL_INGAME) co_await CARTEL_INGAME->M_BONUS(coins, false);
    ONE_NOTIFICATION("XL");
    ENSPIN = STOP = false;
    jugada = true;
    if (store().getInt("TUTO") > 2 && HUB_G) HUB_G->BLOCK_MENUS = false;
    if (GOODLUCK) GOODLUCK->setActive(false);
    if (HUB_G) HUB_G->DESBLOCK_SALA();
}

// ---- reels ----------------------------------------------------------------------------------------------

// Reel k is set onto its drawn stop 10 steps before it stops, so it rests 400 units past it.
eng::Routine BONUS_XL::RUN_REELS(const std::string& base, bool respin) {
    // With factor() 1, a reel stops every 50 steps. The floor of 15 keeps the spacing above the 10
    // steps between setting and stopping; below 11 the first reel's setting step would fall before
    // step 0.
    const int steps = std::max(int(economy::nearestEven(50 / factor())), 15);
    REESPIN = false;
    STOP_REEL = {};
    STOP = false;
    vueltas = 0;
    co_await eng::wait(0.5);
    if (SONIDO) SONIDO->SPINER(true, "19");
    std::string text;
    while (!STOP) {
        for (int r = 0; r < games::XL_REELS; ++r) {
            if (STOP_REEL[std::size_t(r)]) continue;
            int& p = POS_REEL[std::size_t(r)];
            p += VELOCIDAD;
            // Position 1000 itself is kept and 1040 becomes 40. A reel set to 900 therefore
            // crosses the end of the strip and rests at 300.
            if (p > STRIP) p -= STRIP;
            showReel(r);
        }
        const int s = vueltas++;
        // At 50 steps, the first reel is set at s = 39 and stops at s = 49, the second at 89 and
        // 99.
        if ((s + 11) % steps == 0)
            if (const int r = (s + 11) / steps - 1; r >= 0 && r < games::XL_REELS)
                POS_REEL[std::size_t(r)] = POS_SELECT[std::size_t(r)];
        if ((s + 1) % steps == 0)
            if (const int r = (s + 1) / steps - 1; r >= 0 && r < games::XL_REELS) stopReel(r, text, base, respin);
        co_await eng::nextFrame();
    }
}

void BONUS_XL::stopReel(int reel, std::string& text, const std::string& base, bool respin) {
    STOP_REEL[std::size_t(reel)] = true;
    // Read from where the reel rests, not from POS_SELECT, so the result matches the picture.
    const int symbol = games::xlSymbolAt(POS_REEL[std::size_t(reel)]);
    if (reel < games::XL_REELS - 1) {
        const int32_t coins = games::xlCoins(symbol);
        GANASTOTOAL += coins;
        text += reel == 0 ? (respin ? base : "") + std::to_string(coins) : " + " + std::to_string(coins);
    } else {
        const games::XlFourth fourth = games::xlFourth(symbol);
        using K = games::XlFourth::Kind;
        if (fourth.kind == K::Respin) REESPIN = true;
        if (fourth.kind == K::Add) GANASTOTOAL += fourth.coins;
        // Acts on the whole running total, earlier legs included: 600 carried over plus 300 from
        // this leg doubles to 1800.
        if (fourth.kind == K::Double) GANASTOTOAL *= 2;
        if (fourth.kind == K::Triple) GANASTOTOAL *= 3;
        text += fourth.text;
    }
    sonar(21);
    suma(text);
    if (reel == games::XL_REELS - 1) {
        // Ends the loop in RUN_REELS(), which also needs the last reel to be the last to stop.
        STOP = true;
        if (SONIDO) SONIDO->SPINER(false, "14");
    }
}

// ---- count-up and payment -------------------------------------------------------------------------------

eng::Routine BONUS_XL::COUNT_UP(int64_t sum) {
    // With factor() 1, n grows by 0.02. The bound of 1.01 admits the final step even if rounding
    // puts it slightly above 1, and clamp01 then keeps the shown number from passing the sum.
    for (float n = 0; n <= 1.01f; n += factor() * 0.02f) {
        suma(economy::formatN0(economy::roundToLong(economy::clamp01(n) * float(sum))));
        co_await eng::wait(0.01);
    }
}

eng::Routine BONUS_XL::SHOW_STEPS(Steps steps) {
    // The pause comes before its text, so the previous text stays up for that long. The steps are
    // taken by value and so live as long as the routine.
    for (const auto& [pause, text] : steps) {
        co_await eng::wait(pause);
        suma(text);
        sonar(22);
    }
}

// Passes on TIME_BONUS, the key QUEDA() reads, with the 3600 seconds of HOUR.
bool BONUS_XL::pay(int64_t coins) { return payAndSchedule("hourly wheel", coins, 1, "TIME_BONUS", HOUR); }

// ---- lever and tour -------------------------------------------------------------------------------------

eng::Routine BONUS_XL::ANIMARPALANCA() {
    if (READY) READY->setActive(false);
    co_await eng::wait(0.01);
    for (float n = 0; n <= 1.01f; n += factor() * 0.02f) {
        // Tested on every turn, because the lever may be destroyed while the routine is suspended
        // and its handle then reads empty.
        if (palanca) palanca->transform.rotation = {curva_palanca.evaluate(n), 0, 0};
        co_await eng::nextFrame();
    }
}

eng::RoutineHandle BONUS_XL::ESPERAR_FIN() { return startRoutine(WAIT_FIN()); }

eng::Routine BONUS_XL::WAIT_FIN() {
    if (HUB_G) HUB_G->BLOCK_SPINXL();
    // Stays on until SPIN_RUN() calls CONO_XL(false), which it does before testing whether the
    // wheel is due.
    if (HUB_G) HUB_G->CONO_XL(true);
    co_await waitPlayed();
}
