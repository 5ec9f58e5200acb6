// CARTELES_FLOAT: the floating "SPINXL" sign. Once asked, it pulses for ever: 3 s hidden, about a second
// growing in, 3 s shown, about a second shrinking out, and again. Each request starts a pulse of its own, so
// two requests overlap on the one sign. Scene objects carry it; no game calls it yet.
#pragma once
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

#include <string_view>

struct TIMEAPP;

namespace eng {
class Object;
}

struct CARTELES_FLOAT : eng::Component {
    eng::Handle<::TIMEAPP> TIMEAPP;        // looked up on "TIMESCALE" when the scene leaves it empty
    eng::Curve curvacrecerX, curvacrecerY; // the sign's width and height over progress 0..1
    eng::Handle<eng::Object> SPINXL;

    // "SPINXL" starts a pulse of the SPINXL sign; any other sign name is logged and ignored.
    void MOSTRARCARTEL(std::string_view cartel);

private:
    eng::Routine ANIMAR(bool mostrar);
    eng::Routine grow(float desde, float sentido);
    float multidelta() const;
};
