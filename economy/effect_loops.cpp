// Looping effect progress (see effect_loops.h).
#include "economy/effect_loops.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/object.h"

namespace economy {

// Drives looping effects: curvePass applies a progress rising from 0, and curvePasses repeats such
// passes with a pause between them and no end of its own. The stop test ends just the current
// pass.
eng::Routine curvePass(Passes passes, std::function<void(float)> apply) {
    for (float p = 0;;) {
        apply(p);
        p += passes.step ? passes.step() : 1;
        // Written as negations so that a NaN progress also ends the pass.
        const bool over = passes.throughOne ? !(p <= 1) : !(p < 1);
        if (over || (passes.stop && passes.stop())) co_return;
        co_await eng::wait(passes.tick);
    }
}

eng::Routine curvePasses(Passes passes, std::function<void(float)> apply) {
    if (passes.first > 0) co_await eng::wait(passes.first);
    for (;;) {
        eng::Routine pass = curvePass(passes, apply);
        co_await std::move(pass);
        co_await eng::wait(passes.pause);
    }
}

float wrapOffset(float offset) {
    if (!std::isfinite(offset)) return 0;
    const float f = offset - std::floor(offset);
    return f < 1 ? f : 0; // a tiny negative offset rounds up to 1
}

// The second remainder lifts negative positions into range: -1 of 5 gives 4.
int cycleIndex(int n, int count) { return count > 0 ? (n % count + count) % count : -1; }

eng::Random& EffectRandom::of(const eng::Object& object) {
    if (seeded_) return random;
    seeded_ = true;
    if (random.hasScripted()) return random;
    // Seeding from the object's path gives the same path the same seed on each run.
    uint64_t h = 14695981039346656037ull; // FNV-1a over "name/parent/..."
    for (const eng::Object* o = &object; o; o = o->parent())
        for (const char c : o->name() + "/") h = (h ^ uint8_t(c)) * 1099511628211ull;
    random.reseed(h);
    return random;
}

} // namespace economy
