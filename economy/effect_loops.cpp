// Looping effect progress (see effect_loops.h).
#include "economy/effect_loops.h"

#include <cmath>

namespace economy {

eng::Routine curvePass(Passes passes, std::function<void(float)> apply) {
    for (float p = 0;;) {
        apply(p);
        p += passes.step ? passes.step() : 1;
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

int cycleIndex(int n, int count) { return count > 0 ? (n % count + count) % count : -1; }

} // namespace economy
