// The doors and hydra of machine 13 on the bonus board: a door gives the strikes, each strike on a head wins
// its credits (an empty head gives two more strikes), and when none is left the credits are paid.
#include <algorithm>

#include "economy/SONIDO.h"
#include "economy/numbers.h"
#include "economy/progress.h"
#include "engine/world.h"
#include "slots/bonus_10.h"
#include "slots/bonus_show.h"

namespace {
constexpr int DOORS = 3;
constexpr int BLOOD = 20;                      // particles of a struck head
// The order must match the order of the pictures in billetes_GO.
enum STAGE { INTRO, DOOR_STAGE, HYDRA_STAGE }; // indexes of billetes_GO
using namespace slots::board;
} // namespace

eng::Routine bonus_10::hydraGameRun(int bet) {
    show(at(billetes_GO, HYDRA_STAGE), false);
    ganado = 0;
    write(TX_ESPADA.get(), "", "TITULO");
    MOSTRAR(true);
    hydra.start(world().random());
    bonus_premio = hydra.bonus_premio;
    if (PANTALLA_LED) PANTALLA_LED->color = {0, 0, 0, 0};
    // The bet is the factor from credits to coins: the texts show coins, while CREDITOS and
    // payBack stay in credits.
    DEMON = bet;
    write(TX_WINER_11.get(), "0", "GENERAL");
    write(TX_PICK.get(), "0", "GENERAL");
    CREDITOS = 0;
    ENBONUS = true;
    GAMEOVER = false;
    // The fade below leaves the title transparent, so each game has to make it opaque again first.
    if (TX_CURRENT) TX_CURRENT->color = {1, 1, 1, 1};
    show(TX_CURRENT.get(), true);
    show(at(billetes_GO, INTRO), true);
    co_await eng::wait(2);
    eng::Routine fade = economy::stepProgress(1, -0.05f, 0.01, [this](float a) { setAlpha(TX_CURRENT.get(), a); });
    co_await std::move(fade);
    show(at(billetes_GO, INTRO), false);
    co_await eng::wait(0.5);

    show(at(billetes_GO, DOOR_STAGE), true);
    sonar(68);
    // Must be cleared before hydraDoor waits on it, or the door of an earlier game would count as
    // chosen at once.
    SELECT = 0;
    co_await fadeDoors(true);
    co_await eng::wait(1);
    co_await hydraDoor();
    music(4);
    // ANIMAR_ESPADA refuses every strike while this is set, so it has to be down before the hydra
    // stage opens.
    ESPERAR = false;
    co_await fadeDoors(false);
    show(at(billetes_GO, DOOR_STAGE), false);
    co_await eng::wait(0.5);

    // Cleared before strikes are accepted; a value left from the previous game would end the stage
    // without a strike.
    hydraOver = false;
    for (const eng::Handle<eng::Object>& head : heads) show(head.get(), true); // re-armed for this game
    show(at(billetes_GO, HYDRA_STAGE), true);
    // Strikes count from here on, also during the 2 s wait that follows. The loop then polls for
    // the flag that ESPADAZO raises at the end of the last blow, so the payment waits for its
    // animation.
    phase = Phase::HydraHeads;
    co_await eng::wait(2);
    while (!hydraOver) co_await eng::wait(0.1);
    phase = Phase::None;
    music(0);
    sonar(69);
    co_await eng::wait(4);
    show(at(billetes_GO, HYDRA_STAGE), false);
    // Pays the credits that strike() copied from the rules, not the coins in ganado, which are
    // only for display.
    payBack(float(CREDITOS));
}

// The door stage's choice: the chosen door's strikes, then the other two at half opacity.
eng::Routine bonus_10::hydraDoor() {
    phase = Phase::HydraDoor;
    while (SELECT == 0) co_await eng::wait(0.01);
    // The phase closes before the pause, so that a second tap cannot change SELECT while it is
    // still to be read.
    phase = Phase::None;
    co_await eng::wait(0.2);
    const int chosen = SELECT - 1;
    // SELECT counts from 1 and the texts from 0. With 4, 5 and 3 strikes behind the doors, a tap
    // on door 2 gives chosen = 1 and PICKER = 5.
    hydra.chooseDoor(SELECT);
    PICKER = hydra.PICKER;
    write(at(TX_PUERTAS, chosen), economy::formatN0(PICKER), "BONUS");
    write(TX_PICK.get(), economy::formatN0(PICKER), "GENERAL");
    sonar(73);
    co_await eng::wait(1);
    for (int d = 0; d < DOORS; ++d) {
        if (d == chosen) continue;
        setAlpha(at(TX_PUERTAS, d), 0.5f);
        write(at(TX_PUERTAS, d), economy::formatN0(hydra.PREMIOS_11[size_t(d)]), "BONUS");
        co_await eng::wait(0.1);
    }
    co_await eng::wait(1.5);
    // Clears all three texts and restores full opacity, so the next game's doors do not open with
    // old numbers or a half-faded text.
    for (int d = 0; d < DOORS; ++d) {
        setAlpha(at(TX_PUERTAS, d), 1);
        write(at(TX_PUERTAS, d), "", "TITULO");
    }
}

eng::Routine bonus_10::fadeDoors(bool in) {
    // Counting in whole steps makes the fade end on its exact limit; k = 5 gives 0.25 fading in
    // and 0.75 fading out.
    for (int k = 0; k <= 20; ++k) {
        const float a = in ? float(k) * 0.05f : 1 - float(k) * 0.05f;
        for (int d = 0; d < DOORS; ++d) setAlpha(at(GAMEOVER_11, d), a);
        co_await eng::wait(0.01);
    }
}

void bonus_10::ANIMAR_ESPADA(int head) {
    if (phase != Phase::HydraHeads || ESPERAR || hydra.PICKER <= 0) return;
    // The rules settle the strike here, before any animation; the routine only shows a result that
    // is already fixed. A refused head costs nothing.
    if (!hydra.strike(head)) return; // struck before
    startRoutine(strike(head));
}

eng::Routine bonus_10::strike(int head) {
    sonar(72);
    // Set before the first wait, so a second strike is refused until the whole swing and its prize
    // text are done.
    ESPERAR = true;
    const int64_t credits = hydra.bonus_premio[size_t(head)];
    CREDITOS = hydra.CREDITOS;
    // With 3 strikes left, an empty head makes hydra.PICKER 4; the text shows 2 now and 4 once the
    // sword has landed.
    PICKER = hydra.PICKER - (credits == 0 ? 2 : 0); // the two extra strikes come with the sword
    write(TX_PICK.get(), economy::formatN0(PICKER), "GENERAL");
    // Named first: GCC 12 destroys a temporary with a destructor twice when it is built inside a co_await.
    eng::Handle<eng::Object> struck = head < int(heads.size()) ? heads[size_t(head)] : eng::Handle<eng::Object>{};
    co_await ESPADAZO(credits * DEMON, struck);
    ESPERAR = false;
}

eng::Routine bonus_10::ESPADAZO(int64_t prize, eng::Handle<eng::Object> head) {
    write(TX_ESPADA.get(), "", "BONUS");
    if (GO_TODO_ESPADA && head) {
        GO_TODO_ESPADA->setWorldPosition(head->worldPosition()); // the heads sway with the body
        GO_TODO_ESPADA->setActive(true);
    }
    show(GO_ESPADA.get(), true);
    bool headDown = false;
    // The sword turns from -172 degrees to almost 0 in 34 steps of 0.03.
    for (float t = 0; t <= 1; t += 0.03f) {
        if (GO_ESPADA) GO_ESPADA->transform.rotation = {0, 0, 172 * t - 172};
        setAlpha(SR_ESPADA.get(), std::clamp(curva.evaluate(t), 0.0f, 1.0f));
        // The flag lets the head vanish and bleed only once, at the first step past the middle of
        // the swing (t = 0.51).
        if (!headDown && t > 0.5f) {
            headDown = true;
            show(head.get(), false);
            if (SANGRE) SANGRE->emit(BLOOD);
        }
        co_await eng::wait(0.01);
    }
    show(head.get(), false);
    show(GO_ESPADA.get(), false);
    if (prize > 0) {
        // Counts the prize up: at u = 0.5 a prize of 250 shows 125. The sum of float steps may
        // stop short of 1, so the exact prize is written after the loop.
        for (float u = 0; u <= 1; u += 0.1f) {
            if (TX_ESPADA) TX_ESPADA->color = {1, 1, 1, std::clamp(curva.evaluate(u / 2), 0.0f, 1.0f)};
            write(TX_ESPADA.get(), economy::formatN0(economy::roundToLong(double(u) * double(prize))), "BONUS");
            co_await eng::wait(0.03);
        }
        write(TX_ESPADA.get(), economy::formatN0(prize), "BONUS");
    } else {
        write(TX_ESPADA.get(), "+2 PICK", "BONUS");
        // Only now does the shown count catch up with the rules, which had the two extra strikes
        // from the start.
        PICKER = hydra.PICKER;
        write(TX_PICK.get(), economy::formatN0(PICKER), "GENERAL");
    }
    ganado += prize;
    write(TX_WINER_11.get(), economy::formatN0(ganado), "GENERAL");
    // Raised last, after the win text is updated, because hydraGameRun leaves the stage on it.
    if (hydra.over()) hydraOver = true;
}
