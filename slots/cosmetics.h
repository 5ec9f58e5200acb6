// Small decorations that machine scenes and templates place on objects of their own, each run from its own
// object's activation and touching only what its fields name (all of them scene data): a pulsing highlight
// (ANIMATION_RESALTO), a travelling shine (ANIMA_DESTELLO), a timed spawner of template copies
// (CREADORMATOJOS), a background texture that scrolls with an object's position (ambiente_fondo) and a
// light-curve holder without behaviour (ANIMAR_LUZ). The passes are economy's effect loops, which the lobby's
// decorations run too.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/effect_loops.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace eng {
class Object;
}

// Pulses: after LAPSUS_INI, the object's scale follows CURVA_SCALA in steps of VELOCIDAD every 0.01 s, then
// waits LAPUS. Disabled, the object is back at scale 1.
struct ANIMATION_RESALTO : eng::Component {
    eng::Curve CURVA_SCALA = eng::Curve::linear();
    eng::Handle<eng::Object> GO_ANI;
    float LAPSUS_INI = 0, LAPUS = 1;
    bool Stop = false;
    float VELOCIDAD = 0.05f;

    void onEnable() override;
    void onDisable() override;
};

// Passes of a shine along the local x axis to FIN_GUIA, its alpha on CURVA_ALPHA, a particle now and then.
// Disabled, the shine is transparent.
struct ANIMA_DESTELLO : eng::Component {
    eng::Curve CURVA_ALPHA = eng::Curve::linear();
    eng::Handle<eng::SpriteRenderer> SR_ANI;
    eng::Handle<eng::Object> GO_ANI;
    eng::Handle<eng::ParticleSystem> PARTICLE_ANI;
    bool PARTICLE = false;
    float LAPSUS_INI = 0, LAPUS = 1, VELOCIDAD = 0.05f, FIN_GUIA = 1;
    bool Stop = false;
    economy::EffectRandom draws;

    void onEnable() override;
    void onDisable() override;
};

// Every 1.01 to 3.99 s while active, a copy of PF_MATOJO where its template places it. The copies are its own:
// at most maxCopies live at once, and they go when the spawner is destroyed.
struct CREADORMATOJOS : eng::Component {
    static constexpr float FROM = 1.01f, TO = 3.99f; // seconds between copies
    std::string PF_MATOJO;
    int maxCopies = 8;
    economy::EffectRandom draws;

    void onEnable() override;
    // Routines outlive a disable in this engine: stopped, so that a switch back on does not spawn twice as often.
    void onDisable() override { stopAllRoutines(); }
    void onDestroy() override;
    int liveCopies();

private:
    eng::Routine spawn();
    std::vector<eng::Handle<eng::Object>> copies_;
};

// The texture of `fondo` scrolls with the world x of `rect`, `numero` offset units per world unit.
struct ambiente_fondo : eng::Component {
    eng::Handle<eng::Object> rect;
    float numero = 0;
    std::shared_ptr<eng::Material> fondo; // shared with the renderers that draw it

    void update() override;
};

// Values a scene reads; no behaviour.
struct ANIMAR_LUZ : eng::Component {
    eng::Curve curvacolor = eng::Curve::linear();
    float intcolor = 0;
    float pose = 0;
};
