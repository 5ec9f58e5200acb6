// ILUMINAR_SPRITE: a decoration that blinks an object on and off for ever, from the moment it starts.
// Scene objects carry it; the times and the object are the scene's.
#pragma once
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {
class Object;
}

struct ILUMINAR_SPRITE : eng::Component {
    float tiempo_encendido = 0; // seconds on
    float tiempo_apagado = 0;   // seconds off
    eng::Handle<eng::Object> misprite;

    void start() override;

private:
    eng::Routine PARPADEO();
};
