// Blinker (see ILUMINAR_SPRITE.h).
#include "economy/ILUMINAR_SPRITE.h"

#include "engine/log.h"
#include "engine/object.h"

namespace {

// Whether `a` is `b` or one of its ancestors.
bool isOrAbove(const eng::Object* a, const eng::Object* b) {
    for (; b; b = b->parent())
        if (a == b) return true;
    return false;
}

} // namespace

void ILUMINAR_SPRITE::start() {
    const std::string where = "ILUMINAR_SPRITE on \"" + object().name() + "\": ";
    if (!misprite) {
        eng::log::warn(where + "no misprite to blink");
        return;
    }
    // Hiding our own object (or one above it) would cancel the loop at its first "off".
    if (isOrAbove(misprite.get(), &object())) {
        eng::log::warn(where + "misprite \"" + misprite->name() + "\" holds the blinker itself; not blinking");
        return;
    }
    startRoutine(PARPADEO());
}

eng::Routine ILUMINAR_SPRITE::PARPADEO() {
    for (;;) {
        if (eng::Object* o = misprite.get()) o->setActive(true);
        co_await eng::wait(tiempo_encendido);
        if (eng::Object* o = misprite.get()) o->setActive(false);
        co_await eng::wait(tiempo_apagado);
    }
}
