// Stepped progress (see progress.h).
#include "economy/progress.h"

#include <cassert>

namespace economy {

// Runs as a coroutine; `apply` is taken by value so that it outlives the suspensions up to the
// closing pose.
eng::Routine stepProgress(float from, float step, double every, std::function<void(float)> apply) {
    assert(step != 0);
    for (float p = from; step > 0 ? p <= 1 : p >= 0; p += step) {
        apply(p);
        co_await eng::wait(every);
    }
    apply(step > 0 ? 1.0f : 0.0f);
}

} // namespace economy
