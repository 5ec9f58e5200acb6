// The tension sweep (see REEL_EFECT.h).
#include "slots/REEL_EFECT.h"

#include <algorithm>

#include "engine/object.h"

namespace {

// Speed, step wait and pause per pass of modes 1 to 4; a mode outside keeps the fields as they are.
struct SweepMode {
    float VELOCIDAD, LAPSUS, LAPSUS_TRAMO;
};
constexpr SweepMode MODES[4] = {{0.1f, 0.05f, 0}, {0.05f, 0.01f, 0}, {0.1f, 0.01f, 0}, {1, 0.01f, 0.5f}};

} // namespace

void REEL_EFECT::ANIMAR_EFECTO2(int MODO2, int ESTRUCTURA) {
    if (ESTRUCTURA != OLD_ESTRUCTURA) {
        OLD_ESTRUCTURA = ESTRUCTURA;
        CREARESTRUCTURA(ESTRUCTURA);
    }
    ANIMAR_EFECTO(MODO2);
}

void REEL_EFECT::ANIMAR_EFECTO(int MODO2) {
    stopRoutine(sweep_);
    ELIMINAR_EFECTO(99);
    MODO = MODO2;
    if (MODO == 1 || MODO == 2) animar = true;
    sweep_ = startRoutine(ANIMAR_MARCO());
}

void REEL_EFECT::ELIMINAR_EFECTO(int a) {
    animar = false;
    // A sweep still in its start delay would switch itself on again afterwards.
    if (starting_) {
        stopRoutine(sweep_);
        starting_ = false;
    }
    if (a == 99) show(false);
}

// A vertical line from below the reels to above them.
void REEL_EFECT::CREARESTRUCTURA(int /*ESTRUCTURA*/) {
    vectores[0][0] = {1.8f, -4, 0};
    vectores[0][1] = {1.8f, 4, 0};
}

eng::Routine REEL_EFECT::ANIMAR_MARCO() {
    starting_ = true;
    co_await eng::wait(0.1);
    starting_ = false;
    if (MODO >= 1 && MODO <= 4) {
        const SweepMode& m = MODES[MODO - 1];
        VELOCIDAD = m.VELOCIDAD;
        LAPSUS = m.LAPSUS;
        LAPSUS_TRAMO = m.LAPSUS_TRAMO;
    }
    animar = true;
    place(vectores[0][0]);
    show(true);
    float a = 0;
    for (;;) {
        if (!animar) {
            show(false);
            co_return;
        }
        if (a >= 1) { // a pass is complete; after its pause the emitter moves straight on
            a = 0;
            if (LAPSUS_TRAMO != 0) co_await eng::wait(LAPSUS_TRAMO);
        }
        const eng::Vec3 from = vectores[0][0], to = vectores[0][1];
        place(from + (to - from) * std::clamp(a, 0.0f, 1.0f));
        a += VELOCIDAD;
        co_await eng::wait(LAPSUS);
    }
}

void REEL_EFECT::show(bool on) {
    if (g_particulas) g_particulas->setActive(on);
}

void REEL_EFECT::place(eng::Vec3 p) {
    if (g_particulas) g_particulas->transform.position = p;
}
