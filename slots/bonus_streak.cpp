// The win-streak ladder of machine 15 on the bonus board: rung lights up to the streak and a blinking marker
// on the rung reached. It never takes the machine over and pays nothing.
#include "economy/SONIDO.h"
#include "engine/world.h"
#include "slots/bonus_10.h"
#include "slots/bonus_show.h"
#include "slots/streak_ladder.h"

namespace {
using namespace slots::board;
constexpr int LOST_SOUND = 77, RUNG_SOUND = 76;
} // namespace

// The marker of the rung reached blinks; a move holds it (`STOP`) in its shown half.
eng::Routine bonus_10::BUCLE_15() {
    for (;;) {
        while (STOP) co_await eng::wait(0.1);
        show(at(botones_GO, TIRADA), false);
        CAMBIANDO = true;
        co_await eng::wait(0.1);
        show(at(botones_GO, TIRADA), true);
        CAMBIANDO = false;
        co_await eng::wait(0.1);
    }
}

// Controller calls come after every spin and on bet changes, faster than a move plays: overlapping moves
// would light and hide the same rungs against each other, so a request made meanwhile waits and replaces
// any other that waits.
void bonus_10::MOSTRAR15(int streak) {
    wantedStreak = streak;
    if (ladderMove.done()) ladderMove = startRoutine(moveLadder());
}

eng::Routine bonus_10::moveLadder() {
    while (wantedStreak) {
        while (CAMBIANDO) co_await eng::wait(0.1);
        STOP = true;
        co_await eng::wait(0.1);
        // Taken only now: a request made while this one waited for the marker is the one played.
        const slots::StreakMove move = slots::moveStreak(TIRADA, *wantedStreak);
        wantedStreak.reset();
        if (move.lost) sonar(LOST_SOUND);
        TIRADA = move.rung;
        for (int k = 1; k <= slots::STREAK_RUNGS; ++k) {
            show(at(billetes_GO, k), false);
            show(at(botones_GO, k), false);
        }
        show(at(botones_GO, 0), true);
        co_await eng::wait(0.08);
        for (int k = 1; k <= TIRADA; ++k) {
            show(at(billetes_GO, k), true);
            show(at(botones_GO, k - 1), false);
            if (SONIDO) SONIDO->SONAR_TONO(RUNG_SOUND, 0.9f, k, 0.1f);
            show(at(botones_GO, k), true);
            co_await eng::wait(0.08);
        }
        STOP = false;
    }
}
