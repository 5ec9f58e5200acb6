// The slot controller's spin road (see MECANIC_SLOT.h): the play routine that decides whether a tap spins and
// charges it, the spin routine (draw, reels, stop clicks, evaluation, payout, autoplay chain), the quick stop,
// and the reels' callbacks for stop sounds and anticipation.
//
// Sections: play routine; spin routine; reels; evaluation; reel callbacks.
#include "slots/MECANIC_SLOT.h"

#include <algorithm>

#include "economy/ANI_MONEDAS.h"
#include "economy/CARTELES_HUB.h"
#include "economy/DENOM.h"
#include "economy/SONIDO.h"
#include "economy/VALUES.h"
#include "economy/missions.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "slots/DATA.h"
#include "slots/DEBUG_SLOT.h"
#include "slots/REEL_CS.h"
#include "slots/REEL_EFECT.h"
#include "slots/jackpot.h"

namespace {

constexpr int ANTICIPATION_STEPS = 70; // extra steps of reel 3 per anticipation symbol seen

int clampStep(int step) { return std::clamp(step, 0, economy::DENOM_TOP); }

// Whether the coin payout (paySpin) pays the spin's coins as evaluated, as REPARTIR_PREMIOS and SPIN_FREE
// route them; otherwise a free-spin run takes them with its factor and owes them itself.
bool paidAsEvaluated(slots::FeatureMode mode, const slots::SpinRecords& records, const slots::ModeState& state) {
    return mode == slots::FeatureMode::RESPIN || (records.RECUENTO_FREE == 0 && state.GIROSFREE < 0);
}

} // namespace

// ---- play routine ---------------------------------------------------------------------------------------

eng::Routine MECANIC_SLOT::PLAY_METODO() {
    co_await eng::wait(0.001);
    if (GIRANDO) { // a tap while the reels turn asks for a quick stop
        if (policy.quickStopOnRespin || !DATOS_MAQ || DATOS_MAQ->featureMode != slots::FeatureMode::RESPIN)
            startRoutine(spin());
        co_return;
    }
    if (ESTADO.GIROSFREE != -1 || MODOFREE || !DATOS_MAQ || BLOCK_SPIN) co_return;
    const eng::Store& s = store();
    const int32_t amount = bet();
    const bool freePlay =
        s.getInt("FREEPLAY_SPIN") > 0 && amount == economy::DENOM_int_id(clampStep(s.getInt("FREEPLAY_DENOM")));
    if (!freePlay && shortBalance(amount)) co_return;
    if (!chargeSpin(freePlay, amount)) {
        AUTOPLAY_M();
        BLOCK_MAQ = false;
        releaseButtons();
        co_return;
    }
    startRoutine(spin());
}

// A bet the balance does not cover: lower it, or move to the welcome free plays, or ask for the out-of-coins
// card; no spin starts. Lowering that still leaves the bet uncovered (a machine whose lowest offered step is
// above the balance) goes on to the free plays or the card, so the tap never loops on an unaffordable bet.
bool MECANIC_SLOT::shortBalance(int32_t amount) {
    eng::Store& s = store();
    if (s.getLong("BALANCE") >= amount) return false;
    bool covered = false;
    if (s.getLong("BALANCE") >= economy::TRAMO_DENOM[0]) {
        sonar(8);
        CARGAR_NEW_DENOM(slots::BET_MAX);
        covered = s.getLong("BALANCE") >= bet();
    }
    if (!covered && s.getInt("FREEPLAY_SPIN") > 0) {
        const int freeStep = clampStep(s.getInt("FREEPLAY_DENOM"));
        s.setInt("DENOM", freeStep);
        CARGAR_NEW_DENOM(slots::BET_CHECK);
        covered = bet() == economy::DENOM_int_id(freeStep);
    }
    if (!covered)
        if (::HUB* lobby = hub("CARGAR_FULL(\"SALE\", true)")) lobby->CARGAR_FULL("SALE", true);
    // Autoplay that runs dry ends here, and with it the block it held on leaving.
    AUTOPLAY_M();
    BLOCK_MAQ = false;
    releaseButtons();
    return true;
}

// The statistics mode charges nothing and writes nothing the back-end receives. Everything a play writes goes
// in one batch: a charge the store does not take plays no spin (false), so no win is paid for an unpaid bet.
bool MECANIC_SLOT::chargeSpin(bool freePlay, int32_t amount) {
    spinRecords.RECUENTO_COIN = spinRecords.RECUENTO_FREE = 0;
    ESTADO.GIROSFREE = -1;
    if (statisticsMode()) return true;
    eng::Store& s = store();
    const eng::BatchResult charged = s.batch([&] {
        if (freePlay) {
            s.setInt("FREEPLAY_SPIN", s.getInt("FREEPLAY_SPIN") - 1);
            s.setInt("FREEPLAY_PLAY", s.getInt("FREEPLAY_PLAY") + 1);
        }
        economy::advanceMission(s, economy::MissionPlay::slotSpin(amount));
        SPINLOG();
        if (DENOM) s.setLong("EXP", s.getLong("EXP") + DENOM->ADDEXP());
        if (DENOM) s.setLong("CERDITO", s.getLong("CERDITO") + DENOM->ADDCERDITO());
        if (!freePlay && VALUES) VALUES->CHANGE_BALANCE(-int64_t(amount));
    });
    if (!charged) {
        eng::log::error("spin of machine " + std::to_string(DATOS_MAQ->ID) +
                        " not charged, not played: " + charged.error);
        return false;
    }
    sonar(9);
    // After the commit: a level-up writes its own batch.
    if (CARTELES_HUB) CARTELES_HUB->UPD_EXP();
    if (ANI_MONEDAS) ANI_MONEDAS->ANIMAR_CERDIDTO();
    if (freePlay && CARTELES_HUB) CARTELES_HUB->CARGAR_FREEPLAY();
    return true;
}

void MECANIC_SLOT::SPINLOG() {
    eng::Store& s = store();
    const std::string own = "L_SPIN_" + std::to_string(DATOS_MAQ->ID);
    s.setInt("L_SPIN", s.getInt("L_SPIN") + 1);
    s.setInt(own, s.getInt(own) + 1);
}

// ---- spin routine ---------------------------------------------------------------------------------------

eng::Routine MECANIC_SLOT::spin() {
    if (GIRANDO) { // a second start is a quick-stop request; it leaves the running spin's records alone
        if (statisticsMode() || AUTOPLAY) co_return;
        co_await eng::wait(0.1);
        quickStop();
        co_return;
    }
    if (!DATOS_MAQ) co_return;
    SUBIENDO = false;
    ++PASO_LINE; // ends the blinking of the last show
    if (CREATE_LINESPAY) CREATE_LINESPAY->OCULTARLINES(LINES);
    spinRecords = {};
    GIRANDO = BLOCK_MAQ = true;
    const int giros = ESTADO.GIROSFREE; // spins left including this one; the run counts it after the start
    const bool respin = DATOS_MAQ->featureMode == slots::FeatureMode::RESPIN && ESTADO.RESPIN_BOOL;
    const bool held = DATOS_MAQ->featureMode == slots::FeatureMode::MANTENER && giros > 0;
    const bool statistics = statisticsMode();
    spinChoices = spinDrawer ? spinDrawer(*DATOS_MAQ, drawTables, ESTADO, world().random(), spinCells)
                             : slots::drawSpin(*DATOS_MAQ, drawTables, ESTADO, world().random(), spinCells,
                                               policy.jackpotForceOdds);
    if (respin) ESTADO.RESPIN_BOOL = false; // drawn: the respin is no longer pending
    ENTENSION = 0;
    START_SPIN = true;
    DETENERATOPE = false;
    if (!statistics) {
        startSpinLoop();
        startReels(respin, giros);
        co_await eng::wait(0.5);
        START_SPIN = false;
        showNoWin();
        ReelWatch watch{respin && policy.watchRespunReelOnly, held};
        do co_await eng::wait(0.05);
        while (!watchReels(watch));
        stopSpinLoop();
        if (EFECT) EFECT->ELIMINAR_EFECTO(99);
        co_await eng::wait(0.2);
    }
    START_SPIN = false;
    if (!DATOS_MAQ) { // the machine went away under the spin
        GIRANDO = BLOCK_MAQ = false;
        co_return;
    }
    evaluate();
    if (!statistics && paidAsEvaluated(DATOS_MAQ->featureMode, spinRecords, ESTADO))
        oweWin(economy::DENOM_LONG_CREDIT(step(), spinRecords.RECUENTO_COIN));
    afterEvaluation();
    if (statistics && giros == -1 && DEBUG_SLOT)
        DEBUG_SLOT->countPlay(spinRecords.RECUENTO_COIN > 0 || spinRecords.RECUENTO_FREE > 0 || spinRecords.bonusStart);
    for (int line = 0; line < (LINES == slots::WAYS_243 ? 1 : LINES); ++line) co_await eng::nextFrame();
    co_await REPARTIR_PREMIOS();
    eng::log::debug("REPARTIR_PREMIOS 2");
    if (AUTOPLAY && ESTADO.GIROSFREE == -1) {
        co_await eng::wait(0.5);
        GIRANDO = false; // the block on leaving stays between autoplay spins
        startRoutine(PLAY_METODO());
        co_return;
    }
    if (ESTADO.GIROSFREE < 1 && !BLOCK_SPIN) { // a bonus game keeps the machine blocked until it ends
        BLOCK_MAQ = false;
        eng::log::debug("REPARTIR_PREMIOS BLOCK_MAQ");
    }
    GIRANDO = false;
}

// ---- reels ----------------------------------------------------------------------------------------------

void MECANIC_SLOT::startSpinLoop() {
    if (!SONIDO) return;
    const DATA& m = *DATOS_MAQ;
    if (m.N_REELS == 5)
        SONIDO->SPINER_5(true, m.SONIDOS_SPIN, ESTADO.GIROSFREE);
    else if (m.featureMode == slots::FeatureMode::PROGRES)
        SONIDO->SPINER_15(true, m.SONIDOS_SPIN, ESTADO.COMBINACIONES_SEGUIDAS);
    else
        SONIDO->SPINER(true, m.SONIDOS_SPIN);
}

void MECANIC_SLOT::stopSpinLoop() {
    if (!SONIDO || !DATOS_MAQ) return;
    if (DATOS_MAQ->N_REELS == 5)
        SONIDO->SPINER_5(false, DATOS_MAQ->SONIDOS_SPIN, ESTADO.GIROSFREE);
    else
        SONIDO->SPINER(false, DATOS_MAQ->SONIDOS_SPIN);
}

// Paid spins fill with every symbol; free spins and respins skip the symbols hidden in them. The held reel
// of a "MANTENER" free spin and the reels a respin keeps do not move.
void MECANIC_SLOT::startReels(bool respin, int giros) {
    const DATA& m = *DATOS_MAQ;
    const bool held = m.featureMode == slots::FeatureMode::MANTENER && giros > 0;
    for (int r = 0; r < int(REELS.size()); ++r) {
        REEL_CS* rl = reel(r);
        if (!rl) continue;
        const std::array<int, 3>& cells = spinCells.reels[std::size_t(r)];
        const int bound = m.RATE_FREE[std::size_t(r)];
        if (respin) {
            if (r < 3 && ESTADO.RESPIN[std::size_t(r)]) rl->GIRAR_MULTI_RESPIN(cells, bound);
        } else if (giros < 1) {
            rl->GIRAR_MULTI(cells, 0);
        } else if (!(held && r == 1)) {
            rl->GIRAR_MULTI(cells, bound);
        }
    }
}

// One check of the reels (every 0.05 s), in reel order; several reels may pass in one check. After a respin
// only its reel is watched. True once the last watched reel rests.
bool MECANIC_SLOT::watchReels(ReelWatch& watch) {
    auto atRest = [this](int r) {
        const REEL_CS* rl = reel(r);
        return !rl || rl->reelStepper.PARADO;
    };
    if (watch.respin) {
        int last = 0;
        for (int r = 0; r < 3; ++r)
            if (ESTADO.RESPIN[std::size_t(r)]) last = r;
        if (!atRest(last)) return false;
        if (!DETENERATOPE) stopClick();
        return true;
    }
    const int reels = int(REELS.size());
    for (; watch.next < reels && atRest(watch.next); ++watch.next) {
        const bool still = watch.held && watch.next == 1; // the held reel did not move
        const bool cut = DETENERATOPE && watch.next != 2; // after a player stop only the third reel clicks
        if (!still && !cut) stopClick();
    }
    return watch.next >= reels;
}

// The win display back to 0, without building the text anew while the reels turn.
void MECANIC_SLOT::showNoWin() {
    static const std::string zero = economy::styled("SCOREWIN", "0");
    if (TX_WIN && TX_WIN->text != zero) TX_WIN->text = zero;
}

void MECANIC_SLOT::stopClick() {
    if (SONIDO) SONIDO->VIBRATE();
    sonar(4);
}

// The reels still land on the drawn cells; the watching goes on.
void MECANIC_SLOT::quickStop() {
    DETENERATOPE = true;
    const int reels = int(REELS.size());
    const REEL_CS* last = reel(reels - 1);
    if (last && last->reelStepper.PARANDODETENER) return;
    endAnticipation();
    for (int r = 0; r < reels; ++r)
        if (REEL_CS* rl = reel(r)) rl->V_DETENER();
    if (REEL_CS* fourth = reels == 4 && policy.reelGlow ? reel(3) : nullptr) fourth->NO_EMOCIONAR();
}

// ---- evaluation -----------------------------------------------------------------------------------------

void MECANIC_SLOT::evaluate() {
    const eng::Store& s = store();
    slots::EvalInput in;
    in.DENOM = step();
    in.statisticsMode = statisticsMode();
    const slots::JackpotClock jackpot = slots::jackpotClock(s); // as the jackpot displays read it
    in.JACKPOT_1_BASE = jackpot.base;
    in.JACKPOT_1_INC = jackpot.increment;
    in.jackpotSeconds = jackpot.seconds;
    std::vector<slots::Combination> combinations; // kept for the statistics panel's lists, not shown
    if (in.statisticsMode) in.combinations = &combinations;
    slots::evaluateSpin(*DATOS_MAQ, evalTables, spinCells, in, ESTADO, spinRecords);
    if (!in.statisticsMode && policy.tournamentPoints) PUNTOS_TORNEO += spinRecords.PUNTOS_TORNEO;
    for (const slots::Combination& c : combinations)
        DEBUG_SLOT->countCombination(slots::combinationName(*DATOS_MAQ, c));
}

// What the evaluation asks of the machine's display: the streak ladder and glow, the end of a respin's glow,
// the jackpot award and the bonus hand-over.
void MECANIC_SLOT::afterEvaluation() {
    const DATA& m = *DATOS_MAQ;
    if (m.featureMode == slots::FeatureMode::PROGRES) {
        showStreak(ESTADO.COMBINACIONES_SEGUIDAS);
        glowReels(streakGlows());
    }
    if (m.featureMode == slots::FeatureMode::RESPIN && !ESTADO.RESPIN_BOOL) glowReels(false);
    // The statistics mode plays no coins: a jackpot there would pay real ones and report a win.
    if (spinRecords.jackpotTier >= 0 && !statisticsMode())
        if (::HUB* lobby = hub("GANAR_JACKPOT")) lobby->GANAR_JACKPOT(spinRecords.jackpotCoins);
    if (!spinRecords.bonusStart) return;
    switch (m.traits.board) {
    case slots::BoardKind::OfferGame:
        startRoutine(MOSTRARLINEASPREMIADAS());
        startRoutine(IR_BONUS_10());
        break;
    case slots::BoardKind::DoorLadder: startRoutine(IR_BONUS_11()); break;
    case slots::BoardKind::Hydra: startRoutine(IR_BONUS_12()); break;
    case slots::BoardKind::None:
    case slots::BoardKind::StreakLadder: break;
    }
}

// ---- reel callbacks -------------------------------------------------------------------------------------

// A chain on the middle row: the second reel sounds only after the first did, the third after both.
void MECANIC_SLOT::SONAR_SIMBOLOS_3(int REEL) {
    if (REEL < 0 || REEL > 2) return;
    const slots::SYMBOL* s = symbolAt(spinCells.reels[std::size_t(REEL)][1]);
    const bool sounds = s && s->SONIDO > 0;
    if (REEL == 0) SONAR_CONTINUO = 0;
    if (!sounds || SONAR_CONTINUO != REEL) return;
    SONAR_CONTINUO = REEL + 1;
    sonar(s->SONIDO);
}

void MECANIC_SLOT::SONAR_SIMBOLOS(int REEL) {
    if (REEL < 0 || REEL >= slots::MAX_REELS) return;
    for (int id : spinCells.reels[std::size_t(REEL)])
        if (const slots::SYMBOL* s = symbolAt(id); s && s->SONIDO != 0) sonar(s->SONIDO);
}

int MECANIC_SLOT::anticipationSymbols(int r, bool allRows) const {
    const auto& cells = spinCells.reels[std::size_t(r)];
    auto tense = [this](int id) {
        const slots::SYMBOL* s = symbolAt(id);
        return s && s->TENSION ? 1 : 0;
    };
    if (allRows) return tense(cells[0]) + tense(cells[1]) + tense(cells[2]);
    return tense(cells[1]);
}

void MECANIC_SLOT::endAnticipation() {
    if (!MODOFREE && !streakGlows()) glowReels(false, REELS.size() == 4 ? 4 : 3);
}

// One anticipation symbol on the first reel and one more on the second: suspense, and the third reel (with
// the fourth) runs longer.
void MECANIC_SLOT::TENSIONAR2(int REEL) {
    const bool allRows = DATOS_MAQ && DATOS_MAQ->BONUS_for_3;
    if (policy.sweepAnticipation) return sweepAnticipation(REEL, allRows, true);
    if (REEL == 0) {
        ENTENSION += anticipationSymbols(0, allRows);
        eng::log::debug("en tension");
        return;
    }
    if (REEL == 2) return endAnticipation();
    if (REEL != 1 || ENTENSION != 1) return;
    const int seen = anticipationSymbols(1, allRows);
    if (seen == 0) return endAnticipation();
    for (int k = 0; k < seen; ++k) {
        if (SONIDO) SONIDO->EMOCIONAR();
        if (REEL_CS* third = reel(2)) {
            third->EMOCIONAR();
            third->TENSION(ENTENSION * ANTICIPATION_STEPS);
        }
        if (REEL_CS* fourth = REELS.size() == 4 ? reel(3) : nullptr) fourth->TENSION(ENTENSION * ANTICIPATION_STEPS);
        ENTENSION += 1;
    }
}

// The sweep starts already at the first reel: the second reel runs longer for what the first shows, the third
// for both. A second reel that adds nothing to a single symbol ends the sweep.
void MECANIC_SLOT::sweepAnticipation(int REEL, bool allRows, bool rebuildPath) {
    if (!DATOS_MAQ || (REEL == 1 && ENTENSION != 1) || REEL > 1) return;
    const int seen = anticipationSymbols(REEL, allRows);
    const int path = DATOS_MAQ->ESTRUCUTRA;
    for (int k = 0; k < seen; ++k) {
        if (EFECT && REEL == 0) rebuildPath ? EFECT->ANIMAR_EFECTO2(1, path) : EFECT->ANIMAR_EFECTO(1);
        if (EFECT && REEL == 1) EFECT->ANIMAR_EFECTO2(2, path);
        REEL_CS* next = reel(REEL + 1);
        if (next) next->TENSION(slots::SWEEP_STEPS * ENTENSION + slots::SWEEP_STEPS);
        ENTENSION += 1;
        if (REEL_CS* third = REEL == 0 ? reel(2) : nullptr) third->TENSION(slots::SWEEP_STEPS * ENTENSION);
    }
    if (REEL == 1 && ENTENSION == 1 && EFECT) EFECT->ELIMINAR_EFECTO(99);
}
