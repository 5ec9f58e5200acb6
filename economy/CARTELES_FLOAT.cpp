// Floating sign (see CARTELES_FLOAT.h).
#include "economy/CARTELES_FLOAT.h"

#include "economy/TIMEAPP.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

#include <string>

void CARTELES_FLOAT::MOSTRARCARTEL(std::string_view cartel) {
    const std::string where = "CARTELES_FLOAT on \"" + object().name() + "\": ";
    if (cartel != "SPINXL") {
        eng::log::warn(where + "no sign \"" + std::string(cartel) + "\"");
        return;
    }
    if (!SPINXL) {
        eng::log::warn(where + "no SPINXL sign in the scene");
        return;
    }
    if (!TIMEAPP) TIMEAPP = world().lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
    if (!TIMEAPP) return; // logged by the look-up
    startRoutine(ANIMAR(true));
}

eng::Routine CARTELES_FLOAT::ANIMAR(bool mostrar) {
    for (;; mostrar = !mostrar) {
        co_await eng::wait(3);
        if (mostrar) {
            if (eng::Object* sign = SPINXL.get()) sign->setActive(true);
            co_await grow(0, 1);
        } else {
            co_await grow(1, -1);
            if (eng::Object* sign = SPINXL.get()) sign->setActive(false);
        }
    }
}

// p moves by the frame's duration each frame, so a full grow or shrink takes about a second at any rate.
eng::Routine CARTELES_FLOAT::grow(float desde, float sentido) {
    float p = desde;
    while (sentido > 0 ? p <= 1 : p >= 0) {
        const float md = multidelta();
        p += sentido * 0.01f * md;
        if (eng::Object* sign = SPINXL.get())
            sign->transform.scale = {curvacrecerX.evaluate(p), curvacrecerY.evaluate(p), 1};
        // A frame of no time (the first, or a paused clock) has no factor to divide by: just wait a frame.
        if (md > 0)
            co_await eng::wait(0.01 / md);
        else
            co_await eng::nextFrame();
    }
}

float CARTELES_FLOAT::multidelta() const {
    const ::TIMEAPP* factors = TIMEAPP.get();
    return factors ? factors->multidelta : 0;
}
