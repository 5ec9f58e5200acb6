// The bonus board's hand-over side and the stand-in game (see bonus_10.h).
#include "slots/bonus_10.h"

#include <algorithm>
#include <array>
#include <string>

#include "economy/SONIDO.h"
#include "engine/log.h"
#include "engine/world.h"

namespace slots {

namespace {

struct BoardFacts {
    BoardKind board;
    int variant;
    float credits;
};
constexpr std::array<BoardFacts, 4> BOARDS{{{BoardKind::OfferGame, 10, 17.5f},
                                            {BoardKind::DoorLadder, 11, 11},
                                            {BoardKind::Hydra, 12, 18},
                                            {BoardKind::StreakLadder, 15, 0}}};

const BoardFacts* factsOf(BoardKind board) {
    for (const BoardFacts& f : BOARDS)
        if (f.board == board) return &f;
    return nullptr;
}

} // namespace

float bonusCredits(BoardKind board) {
    const BoardFacts* f = factsOf(board);
    return f ? f->credits : 0;
}

int boardVariant(BoardKind board) {
    const BoardFacts* f = factsOf(board);
    return f ? f->variant : 0;
}

BoardKind boardOfVariant(int variant) {
    for (const BoardFacts& f : BOARDS)
        if (f.variant == variant) return f.board;
    return BoardKind::None;
}

} // namespace slots

namespace {
constexpr int LADDER_RUNGS = 5;
}

void bonus_10::start() {
    bind();
    if (slots::BonusHost* host = MECANIC_SLOT.get()) host->AUTOPLAY_M();
}

void bonus_10::bind() {
    if (!MECANIC_SLOT) MECANIC_SLOT.find(world(), "MECANIC_SLOT");
    if (!SONIDO) SONIDO = world().lookup<::SONIDO>("SONIDO", "SONIDO");
}

void bonus_10::MOSTRAR(bool mostrar) {
    if (GO_TODO) GO_TODO->setActive(mostrar);
}

eng::RoutineHandle bonus_10::ANIMAR_BONUS_PASO_1(int bet) { return begin(10, bet); }
eng::RoutineHandle bonus_10::EMPEZAR_11(int bet) { return begin(11, bet); }
eng::RoutineHandle bonus_10::EMPEZAR_12(int bet) { return begin(12, bet); }

void bonus_10::MOSTRAR15(int streak) { TIRADA = std::clamp(streak, 0, LADDER_RUNGS); }

// A start meant for another variant still runs, so the controller waiting on ENBONUS is released.
eng::RoutineHandle bonus_10::begin(int variant, int bet) {
    if (variant != MAQUINA)
        eng::log::warn("bonus board " + object().name() + " of variant " + std::to_string(MAQUINA) +
                       " started as variant " + std::to_string(variant));
    bind();
    return startRoutine(standIn(bet));
}

void bonus_10::payBack(float credits) {
    if (slots::BonusHost* host = MECANIC_SLOT.get()) {
        startRoutine(host->ANIMARMARCADOR_REAL(credits));
        host->addTournamentPoints(host->SUMARPUNTOSTORNEO(credits));
    } else {
        eng::log::warn("bonus board " + object().name() + ": no slot controller to pay " + std::to_string(credits) +
                       " credits");
    }
    ENBONUS = false;
}

eng::Routine bonus_10::standIn(int bet) {
    ENBONUS = true;
    DEMON = bet;
    payBack(slots::bonusCredits(slots::boardOfVariant(MAQUINA)));
    co_return;
}
