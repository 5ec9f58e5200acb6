// The tiered win panel WIN_CS: a win in credits presented in five tiers. A panel rises and counts the win up in
// coins; the larger the win, the more the panel grows and turns and the more of the pieces WIN, BIG and MEGA
// join it. A scene object that carries it plays it once each time its `activar` flag is set; no game sets it
// yet (the games' banners are CARTEL_INGAME's). Also the pure plan: a win's tier and its presentation as data.
#pragma once
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {
class Object;
}

namespace economy {

enum class WinPiece { PANEL, WIN, BIG, MEGA };
// NUMBER counts the win up in steps of `ini`; SIZE and MOVE take a piece's scale or height from `ini` to
// `fin`; TURN turns the panel once round.
enum class WinBlock { NUMBER, SIZE, MOVE, TURN };
struct WinStep {
    WinBlock block;
    WinPiece piece;
    float ini = 0, fin = 0;
};
// Blocks that start together, and the wait from their start to the next clause (a block may outlast it).
struct WinClause {
    std::vector<WinStep> steps;
    double wait;
};

// 0 up to 2 credits, 1 up to 5, 2 up to 10, 3 up to 25, 4 above 25.
int winTier(float credits);
// Every clause of the presentation of a win, the panel's entry first.
const std::vector<WinClause>& winPlan(float credits);
// The coins shown at count-up progress `eased` (clamped to 0..1): credits x denom x eased, rounded to the
// nearest, halves to even.
int64_t countedAmount(float credits, float denom, float eased);

} // namespace economy

struct WIN_CS : eng::Component {
    bool TIEMPO_TEST = false; // slow motion for tuning: moves and resizes step every 0.1 s
    // 1 count-up and pop easing, 2 panel height while it leaves, 3 fold scale, 4 fold angle, 5 WIN's height.
    std::vector<eng::Curve> CURVAS;
    eng::Curve CURVAS_0_1_EX; // easing of every move and resize
    eng::Curve CURVAS_360;    // panel turn angle in degrees over 0..1
    eng::Handle<eng::Object> PANEL, WIN, BIG, MEGA;
    bool activar = false; // start request, taken on the next frame
    bool mostrar = false; // the presentation is running
    float ganancias = 0;  // the win in credits
    float denom = 1000;   // coins per credit
    eng::Handle<eng::TextBox> TX_GANANCIAS;

    void update() override;

    // The presentation of `ganancias2` credits, counted in coins at `denom`; the second argument is not used.
    eng::Routine MostrarWin(float ganancias2, float denom2);

    // Building blocks. NUMBER counts up to exactly round(ganancias2 x denom2); GIRAR_PANEL always turns PANEL.
    eng::Routine NUMBER(float ganancias2, float denom2, float SUMA);
    eng::Routine SIZE_PANEL(float INI, float FIN, eng::Handle<eng::Object> GO);
    eng::Routine MOVER_PANEL(float INI, float FIN, eng::Handle<eng::Object> GO);
    eng::Routine GIRAR_PANEL(eng::Handle<eng::Object> GO);
    eng::Routine APARECEWIN();
    eng::Routine QUITARWIN();
    eng::Routine QUITARPANEL();
    eng::Routine DOBLARPANEL();
    // b - a, logged.
    static float RESULT_DIF(float a, float b);

private:
    eng::Routine block(const economy::WinStep& step, float ganancias2);
    eng::Handle<eng::Object> piece(economy::WinPiece which) const;
    const eng::Curve& curva(std::size_t index);
    double resizeEvery() const { return TIEMPO_TEST ? 0.1 : 0.01; }

    std::vector<std::size_t> missingLogged_;
};
