// Screen fit (see screen_fit.h).
#include "lobby/screen_fit.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace lobby {

// Turns the screen's shape into a scale and applies it to lobby objects. start() resizes the
// objects it holds handles to, while Cambiar and Cambiar2 resize an object passed in later,
// working the ratio out again from the current screen size.
float screenRatio(eng::Vec2 screen) {
    if (screen.y <= 0) return 0;
    const float r = screen.x / screen.y - 1;
    // 1024 x 768 gives 0.3333, held as 0.33, which falls under the 0.34 limit and takes 0.75.
    return std::round(r * 100) / 100;
}

std::optional<float> screenFitScale(float ratio) {
    if (ratio < 0.34f) return 0.75f;
    if (ratio < 0.44f) return 0.81f;
    return std::nullopt;
}

} // namespace lobby

std::optional<float> RESOLUTION_C::scale() const {
    return lobby::screenFitScale(lobby::screenRatio(world().screenSize()));
}

void RESOLUTION_C::start() {
    const float r = lobby::screenRatio(world().screenSize());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", r);
    eng::log::info(std::string("MI RATIO ES:") + text);
    const std::optional<float> s = lobby::screenFitScale(r);
    // Without a scale the cards and the machine keep their own size too, although their values
    // below are fixed.
    if (!s) return;
    for (eng::Object* o : {HUB_TOP.get(), HUB_BOTTON.get()})
        if (o) o->transform.scale = {*s, *s, *s};
    if (eng::Object* o = CARTELES_FULL.get()) o->transform.scale = {1.5f, 1.5f, 1.5f};
    if (eng::Object* o = MAQUINITA.get()) o->transform.scale = {2.8f, 2.8f, 2.8f};
}

void RESOLUTION_C::Cambiar(eng::Object& go) const {
    if (const std::optional<float> s = scale()) go.transform.scale = {*s, *s, *s};
}

void RESOLUTION_C::Cambiar2(eng::Object& go) const {
    if (const std::optional<float> s = scale()) go.transform.scale = {*s, *s, 1};
}
