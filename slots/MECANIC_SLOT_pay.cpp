// The slot controller's payout (see MECANIC_SLOT.h): the hand-off of a spin's records to the five-of-a-kind
// banner, the free-spin routine or the coin payout; the coin payout with its missions, banner and the rating
// card before the balance is credited; the count-up of the win display; the win statistics; the win show and
// the lit, blinking winning cells.
//
// Sections: hand-off; coin payout; count-up and statistics; win show; calls out.
#include "slots/MECANIC_SLOT.h"

#include "economy/CARTEL_INGAME.h"
#include "economy/VALUES.h"
#include "economy/missions.h"
#include "economy/numbers.h"
#include "economy/owed.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "slots/DATA.h"
#include "slots/DEBUG_SLOT.h"
#include "slots/REEL_CS.h"

namespace {

constexpr int COUNT_STEPS = 20; // the count-up shows 1/20, 2/20, ... of the win, 0.02 s apart

void addFloat(eng::Store& s, const std::string& key, float v) { s.setFloat(key, s.getFloat(key) + v); }

} // namespace

// ---- hand-off -------------------------------------------------------------------------------------------

eng::Routine MECANIC_SLOT::REPARTIR_PREMIOS() {
    eng::log::debug(std::string("\tREPARTIR_PREMIOS   KING:") + (spinRecords.KING ? "True" : "False"));
    if (spinRecords.KING) {
        MOSTRANDO_CARTEL = true;
        if (CARTEL_INGAME) co_await CARTEL_INGAME->M_5OFKING();
        MOSTRANDO_CARTEL = false;
    }
    if (spinRecords.RECUENTO_FREE != 0) {
        startRoutine(SPIN_FREE(economy::roundToInt(spinRecords.RECUENTO_FREE), spinRecords.RECUENTO_COIN));
        co_return;
    }
    if (ESTADO.GIROSFREE < 0) {
        if (spinRecords.RECUENTO_COIN != 0) co_await paySpin(spinRecords.RECUENTO_COIN);
        co_return;
    }
    startRoutine(SPIN_FREE(0, spinRecords.RECUENTO_COIN));
}

// The spin's coins are owed since its evaluation.
eng::Routine MECANIC_SLOT::paySpin(float credits) {
    co_await coinPayout(credits, true);
    co_await MOSTRARLINEASPREMIADAS();
}

// ---- coin payout ----------------------------------------------------------------------------------------

// The bonus boards' payout, run as a routine of the board: the board's win is owed from here on.
eng::Routine MECANIC_SLOT::ANIMARMARCADOR_REAL(float credits) { return coinPayout(credits, false); }

eng::Routine MECANIC_SLOT::coinPayout(float credits, bool owed) {
    eng::log::debug("ANIMARMARCADOR:" + slots::creditsText(credits));
    const int64_t coins = economy::DENOM_LONG_CREDIT(step(), credits);
    const bool statistics = statisticsMode();
    if (!statistics) {
        if (!owed) oweWin(coins);
        economy::advanceMission(store(), economy::MissionPlay::slotWin(coins, credits));
    }
    co_await showWinBanner(credits, coins, true);
    // Only now: the header shows the old balance while the banner is up.
    if (!statistics) payWin(coins);
    SPINLOG_WIN(credits);
    startCountUp(coins);
    co_await eng::wait(0.01);
}

// One banner at a time; a spin's payout (`payout`) also offers the rating card after the first mega win, and
// plays its small-win effect for any amount, a free-spin run's end only for a run that won something.
eng::Routine MECANIC_SLOT::showWinBanner(float credits, int64_t coins, bool payout) {
    const slots::WinBanner banner = slots::winBanner(credits);
    if (banner == slots::WinBanner::NONE) {
        if (payout || credits != 0) sonar(13);
        co_return;
    }
    MOSTRANDO_CARTEL = true;
    const bool mega = banner == slots::WinBanner::MEGA;
    // Two awaits, not one of a conditional: GCC 12 destroys a conditional's routine twice.
    if (CARTEL_INGAME && mega) co_await CARTEL_INGAME->M_MEGAWIN(coins, true);
    if (CARTEL_INGAME && !mega) co_await CARTEL_INGAME->M_BIGWIN(coins, true);
    ANIMAR_LUZ_BOTONES_WIN();
    eng::log::debug(mega ? "REPARTIR_PREMIOS M_MEGAWIN" : "REPARTIR_PREMIOS M_BIGWIN");
    if (payout && mega && !store().getBool("RATE") && !static_rate) {
        static_rate = true;
        // The machine stays held (MOSTRANDO_CARTEL) until the card is up.
        if (::HUB* lobby = hub("CARGAR_FULL(\"RATE\", true)")) co_await lobby->CARGAR_FULL("RATE", true);
    }
    MOSTRANDO_CARTEL = false;
}

// A close from here to payWin leaves the coins owed; the next start pays them (economy/owed.h).
void MECANIC_SLOT::oweWin(int64_t coins) {
    eng::Store& s = store();
    if (coins > 0 && !s.batch([&] { economy::owe(s, economy::OWED_WIN_COINS, coins); }))
        eng::log::error("win of " + std::to_string(coins) + " coins could not be recorded as owed");
}

// Paid and cleared together; without "VALUES", or when the store fails, the coins stay owed for the next start.
void MECANIC_SLOT::payWin(int64_t coins) {
    if (!VALUES) {
        eng::log::warn("no component VALUES on \"VALUES\": win of " + std::to_string(coins) +
                       " coins left owed for the next start");
        return;
    }
    eng::Store& s = store();
    const eng::BatchResult paid = s.batch([&] {
        VALUES->CHANGE_BALANCE(coins);
        VALUES->MAJOR_COIN(coins);
        economy::settle(s, economy::OWED_WIN_COINS, coins);
    });
    if (!paid) eng::log::error("win of " + std::to_string(coins) + " coins not paid, left owed: " + paid.error);
}

float MECANIC_SLOT::SUMARPUNTOSTORNEO(float credits) {
    return policy.tournamentPoints ? slots::SUMARPUNTOSTORNEO(step(), credits) : 0;
}

// ---- count-up and statistics ----------------------------------------------------------------------------

// A count-up already running gives way to the new one.
void MECANIC_SLOT::startCountUp(int64_t coins) {
    stopRoutine(countUp_);
    SUBIENDO = true;
    countUp_ = startRoutine(MARCADOR_INC(coins));
}

// About 0.4 s; a new spin clears SUBIENDO and the display jumps to the whole win.
eng::Routine MECANIC_SLOT::MARCADOR_INC(int64_t coins) {
    eng::log::debug("MARCADOR_INC INICIO");
    for (int k = 1; SUBIENDO; ++k) {
        const float t = float(k) / COUNT_STEPS;
        if (TX_WIN) economy::MI_SetNumber(*TX_WIN, "SCOREWIN", economy::roundToLong(t * float(coins)));
        co_await eng::wait(0.02);
        if (k >= COUNT_STEPS) SUBIENDO = false;
    }
    eng::log::debug("MARCADOR_INC FIN Dinero:" + std::to_string(coins));
    if (TX_WIN) economy::MI_SetNumber(*TX_WIN, "SCOREWIN", coins);
}

// Counted here once: the statistics mode gives its winnings to the panel and writes nothing the back-end
// receives.
void MECANIC_SLOT::SPINLOG_WIN(float credits) {
    if (statisticsMode()) {
        if (DEBUG_SLOT) DEBUG_SLOT->countWin(credits);
        return;
    }
    eng::Store& s = store();
    addFloat(s, "L_WIN", credits);
    if (DATOS_MAQ) addFloat(s, "L_WIN_" + std::to_string(DATOS_MAQ->ID), credits);
}

// ---- win show -------------------------------------------------------------------------------------------

eng::Routine MECANIC_SLOT::MOSTRARLINEASPREMIADAS() {
    eng::log::debug("MOSTRARLINEASPREMIADAS");
    if (CREATE_LINESPAY && DATOS_MAQ && DATOS_MAQ->isWays()) {
        slots::SymbolCells flags{};
        for (int s = 0; s < DATOS_MAQ->N_SYMBOL && s < slots::MAX_SYMBOLS; ++s) {
            if (spinRecords.SYMBOL_PREMIADA[std::size_t(s)] != 1) continue;
            const int reach = spinRecords.LINES_CONTINUA[std::size_t(s)];
            flags[std::size_t(s)] = slots::waysCellFlags(*DATOS_MAQ, spinCells, s, reach);
            eng::log::debug(DATOS_MAQ->SYMBOLOS[std::size_t(s)].NOMBRE + " APARECE EN" + flags[std::size_t(s)] +
                            " durante " + std::to_string(reach) + " reel");
        }
        CREATE_LINESPAY->MOSTRARLINES243(spinRecords.SYMBOL_PREMIADA, REELS, flags);
    } else if (CREATE_LINESPAY && DATOS_MAQ) {
        CREATE_LINESPAY->MOSTRARLINES(spinRecords.LINES_PREMIADA, REELS, spinRecords.LINES_CONTINUA);
    }
    co_await eng::wait(0.01);
}

// A lit cell blinks until a new step of the show begins (a new cell lit on the first reel, or a new spin).
// One blink per cell: lighting a cell again replaces its blink.
void MECANIC_SLOT::ENCENDER_FOCO(int REEL, int row, int SILUETA) {
    REEL_CS* rl = reel(REEL);
    if (!rl || REEL >= slots::MAX_REELS || row < 0 || row > 2) return;
    eng::SpriteRenderer* light = rl->SYMBOL_LUZ_SR[std::size_t(row)].get();
    if (light && SILUETA >= 0 && SILUETA < int(SILUETAS_LUZ.size())) light->sprite = SILUETAS_LUZ[std::size_t(SILUETA)];
    if (eng::Object* o = rl->SYMBOL_LUZ[std::size_t(row)].get()) o->setActive(true);
    if (REEL == 0) ++PASO_LINE;
    if (!light) return;
    eng::RoutineHandle& blink = blink_[std::size_t(REEL)][std::size_t(row)];
    stopRoutine(blink);
    blink = startRoutine(INTERMITENTE(light));
}

eng::Routine MECANIC_SLOT::INTERMITENTE(eng::Handle<eng::SpriteRenderer> light) {
    const int paso = PASO_LINE;
    float t = 0;
    while (PASO_LINE == paso) {
        co_await eng::wait(0.01);
        t += 0.07f;
        if (t > 1) t = 0;
        if (!light) co_return;
        const float v = curva_luz_2.evaluate(t);
        light->color = {v, v, v, curva_luz.evaluate(t)};
    }
}

// ---- calls out ------------------------------------------------------------------------------------------

// The lobby controller, for its cards and the jackpot award; without it the call is logged once and skipped.
::HUB* MECANIC_SLOT::hub(std::string_view call) {
    ::HUB* lobby = world().findComponent<::HUB>("SCRIPT");
    if (!lobby && hubMissingLogged_.insert(std::string(call)).second)
        eng::log::debug("no component HUB on \"SCRIPT\": " + std::string(call) + " skipped");
    return lobby;
}
