// The door ladder of machine 11 on the bonus board: a level dealt, a door chosen and revealed, the others
// shown, until an end door or the last level; then the credits are paid.
#include "economy/SONIDO.h"
#include "economy/numbers.h"
#include "engine/world.h"
#include "slots/bonus_10.h"
#include "slots/bonus_show.h"

namespace {
constexpr int DOORS = 5;
using namespace slots::board;
} // namespace

eng::Routine bonus_10::ladderGame(int bet) {
    DEMON = bet;
    write(TX_WINER_11.get(), "0", "GENERAL");
    music(3);
    // Both game-over lights start transparent, since GAMEOVER2 leaves them lit at the end of a
    // lost game.
    if (PANTALLA_LED_R) PANTALLA_LED_R->color = {1, 1, 1, 0};
    if (PANTALLA_LED_L) PANTALLA_LED_L->color = {1, 0, 0, 0};
    // Reset before the deal, which reads NIVEL to choose the pattern and never clears GAMEOVER
    // itself.
    ladder = {};
    CREDITOS = 0;
    ENBONUS = true;
    GAMEOVER = false;
    ladder.deal(world().random());
    co_await CHOOSEWINDOWS();
    // Ends on a door without credits or when the last level is dealt, so the doors of that last
    // level are never opened here.
    while (!ladder.GAMEOVER) {
        // Cleared before the phase opens, so that only a tap made for this level ends the wait.
        SELECT = 0;
        PREMIOS_11 = ladder.PREMIOS_11;
        NIVEL = ladder.NIVEL;
        PICKER = ladder.PICKER;
        phase = Phase::LadderDoor;
        while (SELECT == 0) co_await eng::wait(0.1);
        phase = Phase::None; // taps during the reveal are dropped: the next level waits for a new one
        co_await MOSTRARPUERTA(SELECT);
        ESPERAR = false;
        SELECT = 0;
    }
    music(0);
    co_await eng::wait(0.5);
    // Pays credits; the coins in the texts are these times DEMON.
    payBack(float(CREDITOS));
}

eng::Routine bonus_10::MOSTRARPUERTA(int door) {
    co_await eng::wait(0.2);
    const int d = door - 1;
    // A copy, because ladder.open deals the next level over PREMIOS_11 while MOSTRARTODOS still
    // has to show this one.
    const std::array<int, 5> prizes = ladder.PREMIOS_11;
    const int credits = prizes[size_t(d)];
    show(at(PUERTAS, d), true);
    if (credits > 0) {
        sonar(61);
        sonar(63);
        show(at(PREMIO_11, d), true);
        // The board keeps its own sum so that the win shows at once; ladder.open adds the same
        // credits to the ladder's sum a second later.
        CREDITOS += credits;
        // Credits become coins only for the text: 4 credits at a bet of 25 show 100.
        write(at(TX_PUERTAS, d), economy::formatN0(credits * DEMON), "GENERAL2");
        write(TX_WINER_11.get(), economy::formatN0(CREDITOS * DEMON), "GENERAL");
        co_await eng::wait(1);
        ladder.open(door, world().random()); // the next level is dealt; dealing the last one ends the ladder
        GAMEOVER = ladder.GAMEOVER;
        co_await MOSTRARTODOS(d, prizes);
    } else {
        show(at(GAMEOVER_11, d), true);
        sonar(61);
        sonar(64);
        write(at(TX_PUERTAS, d), "THE END", "GENERAL2");
        // On a door without credits this only ends the ladder: nothing is dealt and the credits
        // won so far stay.
        ladder.open(door, world().random());
        GAMEOVER = true;
        co_await GAMEOVER2();
        co_await eng::wait(0.5);
        co_await MOSTRARTODOS(d, prizes);
    }
}

// The prizes come by reference: the caller awaits this routine, so its local array outlives it.
// The caller must have called ladder.open before, as the end of this routine depends on
// ladder.GAMEOVER.
eng::Routine bonus_10::MOSTRARTODOS(int chosen, const std::array<int, 5>& prizes) {
    for (int d = 0; d < DOORS; ++d) {
        if (d == chosen) continue;
        sonar(61);
        show(at(PUERTAS, d), true);
        if (prizes[size_t(d)] > 0) {
            show(at(PREMIO_11, d), true);
            setAlpha(at(PREMIO_11, d), 0.3f);
            write(at(TX_PUERTAS, d), economy::formatN0(prizes[size_t(d)] * DEMON), "GENERAL2");
        } else {
            show(at(GAMEOVER_11, d), true);
            setAlpha(at(GAMEOVER_11, d), 0.3f);
            write(at(TX_PUERTAS, d), "THE END", "GENERAL2");
        }
        setAlpha(at(TX_PUERTAS, d), 0.5f);
        co_await eng::wait(0.1);
    }
    co_await eng::wait(1.5);
    sonar(62);
    // Resets all five doors, the chosen one included. Opacity is restored on hidden marks too, or
    // a mark dimmed to 0.3 here would look dim when its door is chosen later.
    for (int d = 0; d < DOORS; ++d) {
        setAlpha(at(TX_PUERTAS, d), 1);
        write(at(TX_PUERTAS, d), "", "TITULO");
        show(at(PUERTAS, d), false);
        for (eng::SpriteRenderer* mark : {at(PREMIO_11, d), at(GAMEOVER_11, d)}) {
            show(mark, false);
            setAlpha(mark, 1);
        }
    }
    // The sign calls for another door, so it is left out once the ladder has ended.
    if (!ladder.GAMEOVER) co_await CHOOSEWINDOWS();
}

eng::Routine bonus_10::CHOOSEWINDOWS() {
    // Fades in over about 0.6 s, holds for 1 s and fades out. The phase is None meanwhile, so no
    // door can be chosen until the sign is gone. The loops stop short of their limits, hence the
    // exact values set after each.
    for (float a = 0; a < 1; a += 0.05f) {
        setAlpha(PANTALLA_LED.get(), a);
        co_await eng::wait(0.03);
    }
    setAlpha(PANTALLA_LED.get(), 1);
    co_await eng::wait(1);
    for (float a = 1; a > 0; a -= 0.05f) {
        setAlpha(PANTALLA_LED.get(), a);
        co_await eng::wait(0.03);
    }
    setAlpha(PANTALLA_LED.get(), 0);
}

eng::Routine bonus_10::GAMEOVER2() {
    // The two lights run side by side: the right one brightens evenly, the left one follows
    // curvared.
    for (int k = 0; k <= 20; ++k) {
        const float t = float(k) * 0.05f;
        setAlpha(PANTALLA_LED_R.get(), t);
        setAlpha(PANTALLA_LED_L.get(), curvared.evaluate(t));
        co_await eng::wait(0.03);
    }
}
