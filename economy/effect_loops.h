// What the machines' cosmetics and the lobby's decorations share: a progress that passes from 0 towards 1 in
// steps on a fixed tick and starts over after a pause, for ever (pulses, shines, brightness, neon), and the
// texture offsets that grow for ever, kept in one period of the repeating texture, and the effects' own random
// source.
#pragma once
#include <functional>

#include "engine/random.h"
#include "engine/routine.h"

namespace eng {
class Object;
}

namespace economy {

// A pass steps p from 0: apply(p), p += step(), and while p stays at or below 1 (below 1 without
// `throughOne`) the next step follows `tick` seconds later. `step` is read at every step, so it may follow the
// frame-time factor. `stop`, when given, ends a pass at its next step.
struct Passes {
    double first = 0;   // seconds before the first pass
    double pause = 0;   // seconds after the last step of a pass before the next one; 0: the next frame
    double tick = 0.01; // seconds between steps
    bool throughOne = true;
    std::function<float()> step;
    std::function<bool()> stop;
};

// One pass, for a routine that goes on to something else afterwards.
eng::Routine curvePass(Passes passes, std::function<void(float)> apply);
// `first`, then passes for ever, `pause` after each.
eng::Routine curvePasses(Passes passes, std::function<void(float)> apply);

// An offset of a repeating texture in [0, 1): the same picture, and the precision of a float that would
// otherwise decay after hours of growing. A non-finite offset reads 0.
float wrapOffset(float offset);

// The index `n` names among `count` things in a cycle; -1 when there are none to name.
int cycleIndex(int n, int count);

// An effect's own random source: its draws never move the world's, so how long an animation has run cannot
// change a later spin or prize. Seeded on its first use from the names on its object's path, so objects of
// different names draw apart, unless `random` was scripted before.
struct EffectRandom {
    eng::Random random;
    eng::Random& of(const eng::Object& object);

private:
    bool seeded_ = false;
};

} // namespace economy
