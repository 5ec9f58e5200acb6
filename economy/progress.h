// The stepped progress every eased animation of the effects runs on: p moves from a start towards the far end
// of 0..1 in fixed steps, one wait apart, and a caller's function turns each p into a pose.
#pragma once
#include "engine/routine.h"

#include <functional>

namespace economy {

// While p stays at or below 1 (at or above 0 for a negative step): apply(p), p += step, wait `every` game
// seconds; then apply(1) (or apply(0)) once, so the pose lands on its end however the float steps add up.
// Starts at p = `from`; a step of 0 would never end and is a broken invariant (asserted).
// Build the routine in a statement of its own and then co_await it: the compiler we ship with (GCC 12)
// destroys a lambda written inside a co_await expression twice, and these lambdas hold handles.
eng::Routine stepProgress(float from, float step, double every, std::function<void(float)> apply);

} // namespace economy
