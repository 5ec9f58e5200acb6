// The frame-time factors on "TIMESCALE": each frame's (scaled) duration turned into the factors animations
// scale their steps by, and a count of whole seconds. Other components read the fields; nothing is written
// from outside. Built ahead of the components that animate, so their updates see this frame's factors.
#pragma once
#include "engine/component.h"

#include <cstdint>

struct TIMEAPP : eng::Component {
    float multidelta = 0;        // 100 x the frame's duration
    float multiplicador = 1;     // max(1, 50 x the frame's duration)
    float multiplicadorrell = 1; // the same as multiplicador
    float DELTA = 0;             // the frame's duration in seconds
    float temp = 0;              // 50 x the frame's duration, before the floor at 1
    float FRACCION = 0;          // seconds towards the next whole second
    int32_t SEGUNDOS = 0;        // whole seconds since start; the part of a frame beyond a second is dropped

    void update() override;
    // One frame of `d` seconds.
    void advance(float d);
};
