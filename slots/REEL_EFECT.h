// `REEL_EFECT` on "EFFECTOS": the tension sweep, a particle emitter moved again and again along a straight
// path over the reels. It starts a sweep by itself when created; the slot controller ends it with
// ELIMINAR_EFECTO(99). Four modes set the sweep's speed and pauses. One sweep routine runs at a time: a new
// start replaces the running one.
#pragma once
#include <array>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace eng {
class Object;
}

struct REEL_EFECT : eng::Component {
    eng::Handle<eng::Object> g_particulas;              // the emitter, shown while it sweeps
    std::array<std::array<eng::Vec3, 2>, 4> vectores{}; // paths; the sweep runs row 0 from [0] to [1]
    bool animar = false;
    int MODO = 2;
    float VELOCIDAD = 0.1f; // fraction of the path per step
    float LAPSUS = 0.05f;   // seconds between steps
    float LAPSUS_TRAMO = 0; // pause before each new pass, 0 none
    int OLD_ESTRUCTURA = -1;

    void awake() override { ANIMAR_EFECTO2(1, 1); }

    // Builds path `ESTRUCTURA` unless it is the last one built, then starts a sweep in mode `MODO2`.
    void ANIMAR_EFECTO2(int MODO2, int ESTRUCTURA);
    void ANIMAR_EFECTO(int MODO2);
    // Ends the sweep at its next step; with 99 the emitter is hidden at once.
    void ELIMINAR_EFECTO(int a);
    void CREARESTRUCTURA(int ESTRUCTURA);

private:
    eng::Routine ANIMAR_MARCO();
    void show(bool on);
    void place(eng::Vec3 p);

    eng::RoutineHandle sweep_;
    bool starting_ = false; // the sweep is still in its start delay
};
