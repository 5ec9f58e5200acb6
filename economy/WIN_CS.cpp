// Tiered win panel (see WIN_CS.h).
#include "economy/WIN_CS.h"

#include "economy/numbers.h"
#include "economy/progress.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <sstream>
#include <string>
#include <utility>

namespace economy {

namespace {

using B = WinBlock;
using P = WinPiece;

// Plays a win as a timed series of moves, resizes, turns and a coin count-up, picked from a table
// by the size of the win. update takes the start flag and starts MostrarWin, which walks the
// clauses of winPlan; block turns each step into a routine that runs on its own while MostrarWin
// waits out the clause's time. Steps may overlap, so the order on screen comes from the waits. The
// win travels as an argument and stays fixed for the run, while the count reads the denom field
// when it starts.
WinStep count(float suma) { return {B::NUMBER, P::PANEL, suma, 0}; }
WinStep size(P piece, float ini, float fin) { return {B::SIZE, piece, ini, fin}; }
WinStep move(P piece, float ini, float fin) { return {B::MOVE, piece, ini, fin}; }
WinStep turn() { return {B::TURN, P::PANEL}; }

// The panel rises and grows; then, by tier, the count-up with its own speed and the pieces.
const WinClause ENTRY{{move(P::PANEL, -1.25f, 0.5f), size(P::PANEL, 0, 1)}, 0.5};
// The second tier reuses these steps with a wait of 1.5, since its exit follows directly.
const WinClause GROW_TURN{{size(P::PANEL, 1, 1.5f), turn()}, 0.5};
const WinClause WIN_IN{{move(P::WIN, 0.5f, 1.5f), size(P::WIN, 0, 1.3f)}, 1};
// Starts from scale 1.5 and height 0.5, where GROW_TURN leaves the panel. The first tier never
// grows the panel, so it has its own exit from scale 1.
const WinClause PANEL_OUT{{size(P::PANEL, 1.5f, 0), move(P::PANEL, 0.5f, -1.25f)}, 0.5};
// Steps without a wait, because the two tiers that use them hold them for 2 and 1.5. PLANS copies
// these constants while it is being built, so they must stay above it.
const std::vector<WinStep> BIG_IN{move(P::WIN, 1.5f, 1.3f), size(P::WIN, 1.3f, 1), move(P::BIG, 0.5f, 2.2f),
                                  size(P::BIG, 0, 1.5f)};

// Indexed by winTier, so the order and the number of plans must match its results. The count's
// increment shrinks with the tier: 0.02 needs about 50 steps to reach 1, 0.0022 about 455, so a
// long count goes on during the clauses that follow.
const std::array<std::vector<WinClause>, 5> PLANS = {{
    // up to 2 credits: count, leave
    {ENTRY, {{count(0.02f)}, 1}, {{size(P::PANEL, 1, 0), move(P::PANEL, 0.5f, -1.25f)}, 0.5}},
    // up to 5: count, grow and turn, leave
    {ENTRY, {{count(0.01f)}, 0.5}, {GROW_TURN.steps, 1.5}, PANEL_OUT},
    // up to 10: and WIN
    {ENTRY,
     {{count(0.008f)}, 0.5},
     GROW_TURN,
     {WIN_IN.steps, 1.5},
     {{move(P::WIN, 1.5f, -1.25f), size(P::WIN, 1.3f, 0), size(P::PANEL, 1.5f, 0), move(P::PANEL, 0.5f, -1.25f)}, 0.5}},
    // up to 25: and BIG
    {ENTRY,
     {{count(0.004f)}, 0.5},
     GROW_TURN,
     WIN_IN,
     {BIG_IN, 2},
     {{move(P::BIG, 2.1f, -1.25f), size(P::BIG, 1.5f, 0)}, 0.05},
     {{move(P::WIN, 1.5f, -1.25f), size(P::WIN, 1, 0)}, 0.05},
     PANEL_OUT},
    // above 25: WIN and BIG fly off, the panel grows again with MEGA and turns once more
    {ENTRY,
     {{count(0.0022f)}, 0.5},
     GROW_TURN,
     WIN_IN,
     {BIG_IN, 1.5},
     {{move(P::BIG, 2.1f, 5), size(P::BIG, 1.5f, 0.5f)}, 0.1},
     {{move(P::WIN, 1.5f, 5), size(P::WIN, 1, 0.5f)}, 0.25},
     {{size(P::PANEL, 1.5f, 2.25f), move(P::PANEL, 0.5f, 1.75f), size(P::MEGA, 0, 1.4f), move(P::MEGA, -1.25f, 0.7f)},
      0.5},
     {{turn()}, 4.5},
     {{size(P::PANEL, 2.25f, 0), move(P::PANEL, 1.75f, -1.25f), size(P::MEGA, 1.4f, 0), move(P::MEGA, 0.7f, -1.25f)},
      0.5}},
}};

} // namespace

int winTier(float credits) {
    static constexpr std::array<float, 4> TOPS = {2, 5, 10, 25}; // the highest win of each tier
    // A win equal to a limit stays in the lower tier: 5 gives 1, 5.01 gives 2. Above 25 nothing
    // matches and the end position gives 4; NaN fails each comparison and lands there too.
    const auto tier = std::find_if(TOPS.begin(), TOPS.end(), [credits](float top) { return credits <= top; });
    return static_cast<int>(tier - TOPS.begin());
}

// The table lives as long as the program, so MostrarWin can keep the reference across its waits.
const std::vector<WinClause>& winPlan(float credits) { return PLANS[static_cast<std::size_t>(winTier(credits))]; }

int64_t countedAmount(float credits, float denom, float eased) {
    // Multiplied in double, so a large win is not cut to float precision before rounding. 2.5
    // credits at 1000 and half progress show 1250.
    return roundToLong(static_cast<double>(credits) * denom * clamp01(eased));
}

} // namespace economy

namespace {

constexpr const char* STYLE = "neon";
constexpr double STEP = 0.01;

void setScale(const eng::Handle<eng::Object>& go, float s) {
    if (eng::Object* o = go.get()) o->transform.scale = {s, s, s};
}

// Changes y alone, whereas MOVER_PANEL also puts x at 0.
void setHeight(const eng::Handle<eng::Object>& go, float y) {
    if (eng::Object* o = go.get()) o->transform.position.y = y;
}

void setTurn(const eng::Handle<eng::Object>& go, float degrees) {
    if (eng::Object* o = go.get()) o->transform.rotation = {degrees, 0, 0};
}

} // namespace

void WIN_CS::update() {
    if (!activar) return;
    // Cleared before the start, or the next frame would start the same win again.
    activar = false;
    startRoutine(MostrarWin(ganancias, denom));
}

eng::Routine WIN_CS::MostrarWin(float ganancias2, float /*denom2*/) {
    // Blanks the previous amount, which would otherwise show while the panel enters, before the
    // count's clause begins.
    if (eng::TextBox* tx = TX_GANANCIAS.get()) economy::MI_SetText(*tx, STYLE, "");
    mostrar = true;
    for (const economy::WinClause& clause : economy::winPlan(ganancias2)) {
        for (const economy::WinStep& step : clause.steps) startRoutine(block(step, ganancias2));
        co_await eng::wait(clause.wait);
    }
    // Follows the clock, not the blocks: it drops when the last clause's wait is over, even if a
    // block is still running.
    mostrar = false;
}

eng::Routine WIN_CS::block(const economy::WinStep& step, float ganancias2) {
    using B = economy::WinBlock;
    if (step.block == B::NUMBER) return NUMBER(ganancias2, denom, step.ini);
    if (step.block == B::SIZE) return SIZE_PANEL(step.ini, step.fin, piece(step.piece));
    if (step.block == B::MOVE) return MOVER_PANEL(step.ini, step.fin, piece(step.piece));
    assert(step.block == B::TURN);
    return GIRAR_PANEL(PANEL);
}

eng::Handle<eng::Object> WIN_CS::piece(economy::WinPiece which) const {
    switch (which) {
    case economy::WinPiece::PANEL: return PANEL;
    case economy::WinPiece::WIN: return WIN;
    case economy::WinPiece::BIG: return BIG;
    case economy::WinPiece::MEGA: return MEGA;
    }
    return {};
}

// A curve the scene did not give reads 0 everywhere, and is named once in the log.
const eng::Curve& WIN_CS::curva(std::size_t index) {
    static const eng::Curve NONE;
    // The routines ask for slots 1 to 5, so a scene needs six entries, slot 0 included, to supply
    // them all.
    if (index < CURVAS.size()) return CURVAS[index];
    // Animations call this at each step; without the list the warning would repeat just as often.
    if (std::find(missingLogged_.begin(), missingLogged_.end(), index) == missingLogged_.end()) {
        missingLogged_.push_back(index);
        eng::log::warn("WIN_CS on \"" + object().name() + "\": no curve CURVAS[" + std::to_string(index) + "]");
    }
    return NONE;
}

eng::Routine WIN_CS::NUMBER(float ganancias2, float denom2, float SUMA) {
    auto show = [this](int64_t amount) {
        if (eng::TextBox* tx = TX_GANANCIAS.get()) economy::MI_SetNumber(*tx, STYLE, amount);
    };
    // Curve 1 turns linear progress into the share of the win shown, and countedAmount clamps it,
    // so an overshooting curve never shows more than the win.
    eng::Routine cuenta = economy::stepProgress(
        0, SUMA, STEP, [=, this](float p) { show(economy::countedAmount(ganancias2, denom2, curva(1).evaluate(p))); });
    co_await std::move(cuenta);
    // The last step may stop short of the top of the curve: the count always ends on the win itself.
    show(economy::countedAmount(ganancias2, denom2, 1));
}

eng::Routine WIN_CS::SIZE_PANEL(float INI, float FIN, eng::Handle<eng::Object> GO) {
    // The curve blends the two ends: from 1 to 1.5, a value of 0.5 gives 1.25. It is not clamped,
    // so values above 1 overshoot FIN. The step time is read here, so a change of TIEMPO_TEST
    // affects blocks started later.
    return economy::stepProgress(0, 0.02f, resizeEvery(),
                                 [=, this](float p) { setScale(GO, INI + (FIN - INI) * CURVAS_0_1_EX.evaluate(p)); });
}

eng::Routine WIN_CS::MOVER_PANEL(float INI, float FIN, eng::Handle<eng::Object> GO) {
    return economy::stepProgress(0, 0.02f, resizeEvery(), [=, this](float p) {
        if (eng::Object* o = GO.get())
            o->transform.position = {0, INI + (FIN - INI) * CURVAS_0_1_EX.evaluate(p), o->transform.position.z};
    });
}

eng::Routine WIN_CS::GIRAR_PANEL(eng::Handle<eng::Object> /*GO*/) {
    // The angle is the curve's own value, not added to the present one, so repeated turns do not
    // accumulate.
    return economy::stepProgress(0, 0.025f, STEP, [this](float p) { setTurn(PANEL, CURVAS_360.evaluate(p)); });
}

eng::Routine WIN_CS::APARECEWIN() {
    // Runs at the call itself, so WIN is active before the first step scales it.
    if (eng::Object* o = WIN.get()) o->setActive(true);
    return economy::stepProgress(0, 0.025f, STEP, [this](float p) {
        setHeight(WIN, curva(5).evaluate(p));
        setScale(WIN, 0.1f + (1.27f - 0.1f) * economy::clamp01(curva(1).evaluate(p)));
    });
}

eng::Routine WIN_CS::QUITARWIN() {
    // Runs the entry's curves backwards from 1. At a curve value of 1 both routines give 1.27, so
    // the exit picks up where the entry ends.
    eng::Routine salida = economy::stepProgress(1, -0.025f, STEP, [this](float p) {
        setHeight(WIN, curva(5).evaluate(p));
        setScale(WIN, 1.27f * economy::clamp01(curva(1).evaluate(p)));
    });
    co_await std::move(salida);
    // Must follow the awaited animation, or WIN would vanish before shrinking.
    if (eng::Object* o = WIN.get()) o->setActive(false);
}

eng::Routine WIN_CS::QUITARPANEL() {
    // Taken once before the start: setScale overwrites the scale, and reading it at each step
    // would compound the shrinking.
    const float from = PANEL ? PANEL->transform.scale.x : 0;
    return economy::stepProgress(1, -0.02f, STEP, [this, from](float p) {
        setScale(PANEL, from * economy::clamp01(curva(1).evaluate(p)));
        setHeight(PANEL, curva(2).evaluate(p));
    });
}

eng::Routine WIN_CS::DOBLARPANEL() {
    return economy::stepProgress(0, 0.025f, STEP, [this](float p) {
        setTurn(PANEL, curva(4).evaluate(p));
        setScale(PANEL, curva(3).evaluate(p));
    });
}

float WIN_CS::RESULT_DIF(float a, float b) {
    const float result = b - a;
    std::ostringstream line;
    line << "RESULT_DIF[" << a << ":" << b << "] =" << result;
    eng::log::debug(line.str());
    return result;
}
