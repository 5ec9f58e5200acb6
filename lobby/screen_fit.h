// RESOLUTION_C: scales the header, the footer, the cards and the machines on screens narrower than 16:10. One
// ratio, screen width / height - 1 rounded to two decimals, decides for every object it scales, so the header
// and a machine made later never disagree on a screen near a threshold.
#pragma once
#include <optional>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace lobby {

// Width / height - 1, rounded to two decimals (halves away from zero).
float screenRatio(eng::Vec2 screen);
// 0.75 below a ratio of 0.34, 0.81 below 0.44, none from there on.
std::optional<float> screenFitScale(float ratio);

} // namespace lobby

struct RESOLUTION_C : eng::Component {
    eng::Handle<eng::Object> HUB_TOP, HUB_BOTTON, CARTELES_FULL, CARTELES_POP, MAQUINITA;

    void start() override;
    // A video-poker machine just made: (s, s, s).
    void Cambiar(eng::Object& go) const;
    // The holder of the slot machines: (s, s, 1).
    void Cambiar2(eng::Object& go) const;

private:
    std::optional<float> scale() const;
};
