// The reel templates' curves (see reel_style.h).
#include "slots/reel_style.h"

namespace slots {

eng::Curve CURVE_VIBREO() {
    return {{{0, 0, 0, 0}, {0.25f, 1, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -1, 0, 0}, {1, 0, 0, 0}}};
}

// About 3 degrees forward and back at the usual frame rate.
eng::Curve drumBounceCurve() {
    return {{{0, 0, 0, 0}, {0.25f, 0.1f, 0, 0}, {0.5f, 0, 0, 0}, {0.75f, -0.1f, 0, 0}, {1, 0, 0, 0}}};
}

eng::Curve stripBounceCurve() { return {{{0, 0, 0, 0}, {0.3f, -0.3f, 0, 0}, {0.7f, 0.08f, 0, 0}, {1, 0, 0, 0}}}; }

eng::Curve CURVE_REBOTE_INICIO() { return {{{0, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}}}; }

} // namespace slots
