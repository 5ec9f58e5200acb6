// The bonus board's hand-over side, its taps and the payment protocol (see bonus_10.h).
#include "slots/bonus_10.h"

#include <algorithm>
#include <array>
#include <charconv>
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

// Returns null for a board without an entry, such as None; both callers turn that into 0. The
// pointer stays valid because the table is static.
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

// The whole rest of the name must be a number below HEADS. "HYDRACABEZA_1x" gives -1 because
// parsing stops before the end, a bare prefix gives -1 because there are no digits, and a minus
// sign parses but fails the range test.
int hydraHeadOf(std::string_view name) {
    constexpr std::string_view PREFIX = "HYDRACABEZA_";
    if (!name.starts_with(PREFIX)) return -1;
    name.remove_prefix(PREFIX.size());
    int head = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), head);
    if (error != std::errc{} || end != name.data() + name.size() || head < 0 || head >= HydraGame::HEADS) return -1;
    return head;
}

BoardKind boardOfVariant(int variant) {
    for (const BoardFacts& f : BOARDS)
        if (f.variant == variant) return f.board;
    return BoardKind::None;
}

} // namespace slots

// Variants 10 and 15 get preparation here, and 15 also starts its own loop. Variants 11 and 12
// wait for their EMPEZAR call.
void bonus_10::start() {
    bind();
    if (slots::BonusHost* host = MECANIC_SLOT.get()) host->AUTOPLAY_M();
    if (MAQUINA == 10) fillOfferTables();
    if (MAQUINA == 15) {
        STOP = false;
        startRoutine(BUCLE_15());
    }
}

// A press counts only while a phase is running or ESPERANDO is set. The controller does the hit
// test, so without one no tap gets through.
void bonus_10::update() {
    if ((phase == Phase::None && !ESPERANDO) || !world().input().pointerDown()) return;
    slots::BonusHost* host = MECANIC_SLOT.get();
    if (const eng::Object* hit = host ? host->hitAt(world().input().pointerPosition()) : nullptr) TAP(*hit);
}

// Hydra heads are tried first, then the offer game, and a tap that offerTap claims goes no
// further. What remains is compared with the door names.
void bonus_10::TAP(const eng::Object& target) {
    const std::string& name = target.name();
    if (target.tag == "split" && name.starts_with("HYDRACABEZA_")) {
        const int head = slots::hydraHeadOf(name);
        if (head < 0) return eng::log::warn("bonus board " + object().name() + ": no hydra head \"" + name + "\"");
        return ANIMAR_ESPADA(head);
    }
    if (offerTap(name)) return;
    // Outside the two door phases the count is 0 and the loop does not run; in HydraDoor a tap on
    // "PUERTA_4" is ignored.
    const int doors = phase == Phase::LadderDoor ? 5 : phase == Phase::HydraDoor ? 3 : 0;
    for (int d = 1; d <= doors; ++d)
        if (name == "PUERTA_" + std::to_string(d) && SELECT == 0) {
            // Doors count from 1, leaving 0 for no choice yet. The first tap therefore holds, and
            // later ones are ignored until SELECT is 0 again.
            SELECT = d;
            ESPERAR = true;
        }
}

// Looks up only what is still unbound, so it can be repeated. begin calls it too, which lets a
// game be started before start() has run.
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

// A start for a variant this board does not play still releases the controller waiting on ENBONUS.
eng::RoutineHandle bonus_10::begin(int variant, int bet) {
    bind();
    if (variant == MAQUINA && variant == 11) return startRoutine(ladderGame(bet));
    if (variant == MAQUINA && variant == 12) return startRoutine(hydraGameRun(bet));
    if (variant == MAQUINA && variant == 10) return startRoutine(offerGame(bet));
    eng::log::warn("bonus board " + object().name() + " of variant " + std::to_string(MAQUINA) +
                   " cannot play variant " + std::to_string(variant) + ": nothing paid");
    ENBONUS = false;
    return {};
}

// The counter animation is started but not awaited, so ENBONUS is cleared while it may still be
// running. The flag is cleared without a controller as well, so that whoever waits on it is not
// left hanging.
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
