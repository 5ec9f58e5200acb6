// Frame-time factors (see TIMEAPP.h).
#include "economy/TIMEAPP.h"

#include "engine/world.h"

#include <algorithm>

// Each frame's duration goes through advance: 0.04 s gives a multiplicador of 2, while 0.016 s
// gives 0.8, floored to 1.
void TIMEAPP::update() { advance(static_cast<float>(time().deltaTime)); }

void TIMEAPP::advance(float d) {
    DELTA = d;
    temp = 50 * d;
    multiplicador = multiplicadorrell = std::max(1.0f, temp);
    multidelta = 100 * d;
    FRACCION += d;
    if (FRACCION >= 1) {
        FRACCION = 0;
        ++SEGUNDOS;
    }
}
