// The slot controller's free spins, respins and bonus hand-over (see MECANIC_SLOT.h). The run's bookkeeping
// (factor, length, retriggers, end) is slots::freeSpinStep; here are its banners, panel, pauses and payment.
//
// Sections: free-spin routine; run start, next spin and end; respin; bonus hand-over.
#include "slots/MECANIC_SLOT.h"

#include "economy/CARTEL_INGAME.h"
#include "economy/VALUES.h"
#include "economy/missions.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "slots/DATA.h"
#include "slots/DEBUG_SLOT.h"
#include "slots/free_spins.h"

// ---- free-spin routine ----------------------------------------------------------------------------------

// Started by the payout hand-off after every spin that won free spins and every spin of a running run, with
// the spins won and the spin's credits.
eng::Routine MECANIC_SLOT::SPIN_FREE(int spins, float credits) {
    if (!DATOS_MAQ) co_return;
    const slots::FeatureMode mode = DATOS_MAQ->featureMode;
    if (mode == slots::FeatureMode::RESPIN) {
        co_await respinStart(credits);
        co_return;
    }
    const bool mantener = mode == slots::FeatureMode::MANTENER;
    eng::log::debug("SPIN_FREE");
    MOSTRANDO_CARTEL = true;
    const int played = ESTADO.JUGADOSFREE, left = ESTADO.GIROSFREE;
    const slots::FreeStep run = slots::freeSpinStep(*DATOS_MAQ, ESTADO, spins, world().random());
    if (run.over) ESTADO.GIROSFREE = 0; // the run ends (-1) once its end banner is up
    const int64_t coins = slots::coinsTimes(economy::DENOM_LONG_CREDIT(step(), credits), run.factor);
    GANADOBONUS_CREDITOS += credits * run.factor;
    startRoutine(MOSTRARLINEASPREMIADAS());
    writeFreePanel(slots::freeSpinCounter(mode, played, played + (run.started ? spins : left)),
                   slots::freeSpinFactor(run.factor), GANADOBONUS, coins);
    GANADOBONUS += coins;
    if (!statisticsMode()) oweWin(coins); // paid with the run at its end
    if (coins > 0) sonar(13);
    if (run.started && !MODOFREE) co_await freeRunStart();
    if (run.retriggered) {
        if (CARTEL_INGAME) startRoutine(CARTEL_INGAME->M_FREESPIN_COMP(DATOS_MAQ->ID, "RE", 0));
        co_await eng::wait(mode == slots::FeatureMode::INCOGNITA ? 3.5 : 2.5);
    }
    if (run.over) co_await freeRunEnd(mantener);
    eng::log::debug("INICIAR JUEGO FREE" + std::to_string(ESTADO.GIROSFREE));
    if (!mantener && credits > 5) co_await eng::wait(1);
    if (!mantener && credits > 25) co_await eng::wait(1);
    if (ESTADO.GIROSFREE > 0) {
        co_await eng::wait(0.5);
        co_await startFreeSpin();
        co_return;
    }
    eng::log::debug("GANADOBONUS_CREDITOS " + slots::creditsText(GANADOBONUS_CREDITOS));
    const bool banner = slots::winBanner(GANADOBONUS_CREDITOS) != slots::WinBanner::NONE;
    co_await showWinBanner(GANADOBONUS_CREDITOS, GANADOBONUS, false);
    if (!banner) co_await eng::wait(mantener ? 0.5 : 3.0);
    MOSTRANDO_CARTEL = false;
    GANADOBONUS_CREDITOS = 0;
    GANADOBONUS = 0;
    MODOFREE = false;
}

// ---- run start, next spin and end -----------------------------------------------------------------------

eng::Routine MECANIC_SLOT::freeRunStart() {
    MODOFREE = true;
    if (EN_PAYOUT) MOSTRARPAYLINE();
    if (CARTEL_INGAME) startRoutine(CARTEL_INGAME->M_FREESPIN_COMP(DATOS_MAQ->ID, "INICIO", 0));
    co_await eng::wait(1);
    glowReels(true);
    showFreePanel(true);
    if (DATOS_MAQ && DATOS_MAQ->featureMode != slots::FeatureMode::MANTENER) co_await eng::wait(2.5);
}

// The next free spin draws with GIROSFREE as the spins left including itself, then one is used up.
eng::Routine MECANIC_SLOT::startFreeSpin() {
    while (GIRANDO) co_await eng::nextFrame(); // the spin that led here must have ended
    startRoutine(spin());
    slots::useFreeSpin(ESTADO);
    if (!DATOS_MAQ) co_return;
    const slots::FeatureMode mode = DATOS_MAQ->featureMode;
    const int played = ESTADO.JUGADOSFREE;
    writeFreePanel(slots::freeSpinCounter(mode, played, played + ESTADO.GIROSFREE),
                   slots::freeSpinFactor(slots::nextSpinFactor(mode, ESTADO)), GANADOBONUS, 0);
}

// The run's end banner and its payment; in autoplay the next paid spin follows while the banner may show.
eng::Routine MECANIC_SLOT::freeRunEnd(bool mantener) {
    if (CARTEL_INGAME && DATOS_MAQ) startRoutine(CARTEL_INGAME->M_FREESPIN_COMP(DATOS_MAQ->ID, "FIN", GANADOBONUS));
    if (CARTEL_TX) economy::MI_SetNumber(*CARTEL_TX, "SCOREBET", GANADOBONUS);
    if (!mantener) co_await eng::wait(1);
    ESTADO.GIROSFREE = -1;
    ESTADO.JUGADOSFREE = 0;
    showFreePanel(false);
    glowReels(false);
    co_await eng::wait(mantener ? 0.5 : 2.5);
    const bool statistics = statisticsMode();
    if (!statistics) economy::advanceMission(store(), economy::MissionPlay::freeSpinRun(GANADOBONUS));
    startCountUp(GANADOBONUS);
    if (!statistics) payWin(GANADOBONUS);
    SPINLOG_WIN(GANADOBONUS_CREDITOS);
    if (!AUTOPLAY) co_return;
    eng::log::debug("JUEGO");
    co_await eng::wait(mantener ? 0.2 : 1.7);
    MODOFREE = false;
    startRoutine(PLAY_METODO());
}

void MECANIC_SLOT::showFreePanel(bool free) {
    if (HUB_FREE) HUB_FREE->setActive(free);
    if (HUB_NORMAL) HUB_NORMAL->setActive(!free);
}

void MECANIC_SLOT::writeFreePanel(const std::string& counter, const std::string& factor, int64_t run, int64_t last) {
    if (eng::TextBox* t = CARTEL_HUB_CARTEL[0].get()) economy::MI_SetText(*t, "SCOREBET", counter);
    if (eng::TextBox* t = CARTEL_HUB_CARTEL[2].get()) economy::MI_SetText(*t, "SCOREBET", factor);
    if (eng::TextBox* t = CARTEL_HUB_CARTEL[3].get()) economy::MI_SetNumber(*t, "SCOREWIN", run);
    if (eng::TextBox* t = CARTEL_HUB_CARTEL[4].get()) economy::MI_SetNumber(*t, "SCOREWIN", last);
}

// ---- respin ---------------------------------------------------------------------------------------------

// The spin that granted the respin is paid first: its coins are recorded and must not be lost.
eng::Routine MECANIC_SLOT::respinStart(float credits) {
    if (credits != 0) co_await paySpin(credits);
    if (CARTEL_INGAME) co_await CARTEL_INGAME->M_RESPIN();
    glowReels(true);
    MODOFREE = true;
    while (GIRANDO) co_await eng::nextFrame(); // the granting spin must have ended
    startRoutine(spin());
    // Out of the run at once: a respin that ends within the hold below would pass for a free spin and be
    // followed by another, unpaid one.
    ESTADO.GIROSFREE = -1;
    if (policy.respinFreeHold > 0) co_await eng::wait(policy.respinFreeHold);
    MODOFREE = false;
}

// ---- bonus hand-over ------------------------------------------------------------------------------------

struct MECANIC_SLOT::BonusPlan {
    slots::BoardKind board;
    int effect; // at once; -1 none
    const char* line;
    int later; // one second after the board shows; -1 none
    eng::RoutineHandle (bonus_10::*begin)(int);
};

eng::Routine MECANIC_SLOT::IR_BONUS_10() {
    return handOver({slots::BoardKind::OfferGame, 33, nullptr, -1, &bonus_10::ANIMAR_BONUS_PASO_1});
}
eng::Routine MECANIC_SLOT::IR_BONUS_11() {
    return handOver({slots::BoardKind::DoorLadder, 67, "IR_BONUS_11", -1, &bonus_10::EMPEZAR_11});
}
eng::Routine MECANIC_SLOT::IR_BONUS_12() {
    return handOver({slots::BoardKind::Hydra, -1, "IR_BONUS_12", 74, &bonus_10::EMPEZAR_12});
}

// The machine is blocked from the bonus record to the board's end; the spin that won it finishes meanwhile.
eng::Routine MECANIC_SLOT::handOver(BonusPlan plan) {
    if (statisticsMode()) { // not played: credited at the game's fixed value
        if (DEBUG_SLOT) DEBUG_SLOT->countBonus(plan.board);
        SPINLOG_WIN(slots::bonusCredits(plan.board));
        co_return;
    }
    BLOCK_SPIN = BLOCK_MAQ = true;
    if (plan.line) eng::log::debug(plan.line);
    if (plan.effect >= 0) sonar(plan.effect);
    if (bonus_10* b = board())
        b->MOSTRAR(true);
    else
        eng::log::warn("no component bonus_10 on the board of machine " +
                       std::to_string(DATOS_MAQ ? DATOS_MAQ->ID : 0) + ": the bonus is not played");
    co_await eng::wait(1);
    if (plan.later >= 0) sonar(plan.later);
    if (!EN_PAYOUT) MOSTRARPAYLINE(); // brings the board above the reels into view
    if (bonus_10* b = board()) (b->*plan.begin)(bet());
    co_await eng::wait(0.5);
    for (bonus_10* b = board(); b && b->ENBONUS; b = board()) co_await eng::wait(0.5);
    while (ENMOVE) co_await eng::nextFrame(); // a board that ends at once: the view may still be opening
    MOSTRARPAYLINE();
    co_await eng::wait(1);
    if (bonus_10* b = board()) b->MOSTRAR(false);
    BLOCK_SPIN = BLOCK_MAQ = false;
}
