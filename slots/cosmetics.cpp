// Machine cosmetics (see cosmetics.h).
#include "slots/cosmetics.h"

#include <algorithm>

#include "economy/effect_loops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace {

constexpr double TICK = 0.01;

// Copies `step`, so a changed VELOCIDAD counts from the next enable on; `stop` is kept as a
// pointer and read at each check, so the component must outlive the routine.
economy::Passes passesOf(float first, float pause, float step, const bool* stop) {
    economy::Passes p;
    p.first = first;
    p.pause = pause;
    p.tick = TICK;
    p.step = [step] { return step; };
    p.stop = [stop] { return *stop; };
    return p;
}

} // namespace

// ---- pulse ----------------------------------------------------------------------------------------------

void ANIMATION_RESALTO::onEnable() {
    // Cleared before the start: the last onDisable left the flag true, and the passes read it.
    Stop = false;
    startRoutine(economy::curvePasses(passesOf(LAPSUS_INI, LAPUS, VELOCIDAD, &Stop), [this](float p) {
        const float c = CURVA_SCALA.evaluate(p);
        if (eng::Object* o = GO_ANI.get()) o->transform.scale = {c, c, c};
    }));
}

// A disabled component keeps its routines in this engine: they are stopped here, not left to the flag.
void ANIMATION_RESALTO::onDisable() {
    Stop = true;
    stopAllRoutines();
    // A pass cut off midway leaves the scale at its last curve value, hence the reset.
    if (eng::Object* o = GO_ANI.get()) o->transform.scale = {1, 1, 1};
}

// ---- shine ----------------------------------------------------------------------------------------------

void ANIMA_DESTELLO::onEnable() {
    Stop = false;
    startRoutine(economy::curvePasses(passesOf(LAPSUS_INI, LAPUS, VELOCIDAD, &Stop), [this](float p) {
        // Only the travel is clamped: with FIN_GUIA 4, p 0.5 puts x at 2 and p 1.05 at 4, while
        // the alpha curve gets p as it is.
        if (eng::Object* o = GO_ANI.get()) o->transform.position = {std::clamp(p, 0.0f, 1.0f) * FIN_GUIA, 0, 0};
        if (eng::SpriteRenderer* shine = SR_ANI.get()) shine->color = {1, 1, 1, CURVA_ALPHA.evaluate(p)};
        if (PARTICLE && draws.of(object()).range(0, 3) == 0)
            if (eng::ParticleSystem* sparks = PARTICLE_ANI.get()) sparks->emit(1);
    }));
}

void ANIMA_DESTELLO::onDisable() {
    Stop = true;
    stopAllRoutines();
    if (eng::SpriteRenderer* shine = SR_ANI.get()) shine->color = {1, 1, 1, 0};
}

// ---- spawner --------------------------------------------------------------------------------------------

void CREADORMATOJOS::onEnable() { startRoutine(spawn()); }

eng::Routine CREADORMATOJOS::spawn() {
    if (!world().hasTemplate(PF_MATOJO)) {
        eng::log::warn("no template \"" + PF_MATOJO + "\": CREADORMATOJOS on \"" + object().name() +
                       "\" spawns nothing");
        co_return;
    }
    for (;;) {
        // The wait comes first, so the first copy is never immediate, and a full spawner looks
        // again only after another whole wait.
        co_await eng::wait(draws.of(object()).range(FROM, TO));
        if (liveCopies() >= maxCopies) continue; // one of them must go first
        if (eng::Object* copy = world().instantiate(PF_MATOJO)) copies_.emplace_back(copy);
    }
}

// Drops the handles of copies already gone before counting, which also keeps the list from growing
// past maxCopies.
int CREADORMATOJOS::liveCopies() {
    std::erase_if(copies_, [](const eng::Handle<eng::Object>& h) { return !h; });
    return int(copies_.size());
}

void CREADORMATOJOS::onDestroy() {
    for (const eng::Handle<eng::Object>& copy : copies_)
        if (eng::Object* o = copy.get()) world().destroy(o);
    copies_.clear();
}

// ---- scrolling background -------------------------------------------------------------------------------

void ambiente_fondo::update() {
    if (!rect || !fondo) return;
    // Computed from the current position, not accumulated, so no drift builds up: x 3 with
    // `numero` 0.5 passes 1.5 to the wrap.
    fondo->textureOffsets["_MainTex"] = {economy::wrapOffset(rect->worldPosition().x * numero), 0};
}
