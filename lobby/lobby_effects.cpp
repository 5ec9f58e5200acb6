// Small lobby effects (see lobby_effects.h).
#include "lobby/lobby_effects.h"

#include <algorithm>
#include <cmath>

#include "economy/TIMEAPP.h"
#include "engine/object.h"
#include "engine/world.h"

namespace {

// 180 / pi, from radians to degrees.
constexpr float DEG = 57.2957795f;

// Without a TIMEAPP the animation runs at normal speed, factor 1.
float multiplicador(const eng::World& world) {
    const TIMEAPP* t = world.findComponent<TIMEAPP>("TIMESCALE");
    return t ? t->multiplicador : 1.0f;
}

} // namespace

void MODULAR::start() {
    build(0);
    build(1);
}

// Does nothing for an index out of range or a segment already built, so update() can call it every
// frame. A failed instantiate leaves the flag false, and a later call tries again.
void MODULAR::build(int k) {
    if (k < 0 || k >= SEGMENTS || CARGADOS[std::size_t(k)]) return;
    eng::Object* segment = world().instantiate(MODULOS[std::size_t(k)], parentmodulos.get());
    if (!segment) return;
    // With the default spacing, segment 0 stands at -17.5, segment 1 at -5 and segment 2 at 7.5.
    segment->transform.position = {SEPARADOR * float(k) - (SEPARADOR + 5), 0, 0};
    MODULO_TEMP[std::size_t(k)] = segment;
    CARGADOS[std::size_t(k)] = true;
}

void MODULAR::drop(int k) {
    if (k < 0 || k >= SEGMENTS || !CARGADOS[std::size_t(k)]) return;
    if (eng::Object* segment = MODULO_TEMP[std::size_t(k)].get()) world().destroy(segment);
    MODULO_TEMP[std::size_t(k)].reset();
    CARGADOS[std::size_t(k)] = false;
}

void MODULAR::update() {
    if (!parentmodulos) return;
    // The strip moves towards negative x, so x = -25 gives position 2.
    const int p = int(std::nearbyint(parentmodulos->worldPosition().x / -12.5f));
    POSICION = p;
    // Position 3 already needs segment 3 + 2 = 5, the last one.
    if (p < 0 || p > 3) return;
    // Going from 0 to 1, the old ends are 0 and 2: 0 is dropped, 2 stays as the middle, and 3 is
    // built. The middle segment is never built here; it comes from start() or from an earlier
    // step.
    for (int old : {OLDPOSICION, OLDPOSICION2})
        if (old < p || old > p + 2) drop(old);
    build(p + 2);
    build(p);
    OLDPOSICION = p;
    OLDPOSICION2 = p + 2;
}

void GIRO::start() { startRoutine(turn()); }

eng::Routine GIRO::turn() {
    for (;;) {
        // Waiting first means the first turn comes one `lapus` after the start; the value is read
        // anew each round.
        co_await eng::wait(lapus);
        count += salto;
        object().transform.rotation = {0, float(count), 0};
    }
}

void LOADING::onEnable() {
    // Both halves upright; they sit under this object, so world and local rotation agree at its own upright.
    for (eng::Object* half : {DER.get(), IZQ.get()})
        if (half) half->transform.rotation = {};
    startRoutine(spin());
}

eng::Routine LOADING::spin() {
    for (;;) {
        // The halves swing one after the other in opposite directions. At factor 1 a swing takes
        // about 25 steps of 0.04, and the half is set upright before the other begins.
        for (auto [half, sign] : {std::pair{&DER, -1.0f}, std::pair{&IZQ, 1.0f}}) {
            float a = 0;
            do {
                a += 0.04f * multiplicador(world());
                if (eng::Object* o = half->get()) o->transform.rotation.z = sign * CURVA.evaluate(a);
                co_await eng::wait(0.01);
            } while (a <= 1);
            if (eng::Object* o = half->get()) o->transform.rotation.z = 0;
            co_await eng::wait(0.01);
        }
    }
}

void look_focus::update() {
    if (!target) return;
    eng::Vec3 d = target->worldPosition() - object().worldPosition();
    // The rotation written below is local, so the world direction is first turned into the
    // parent's space.
    if (eng::Object* parent = object().parent()) d = parent->worldRotation().inverse().rotate(d);
    const float len = eng::length(d);
    // A target at this very spot has no direction; the last rotation stays and the division by
    // zero is avoided.
    if (len <= 0) return;
    // A target straight ahead on z gives 0, one along +x a yaw of 90, one straight above a pitch
    // of -90. The clamp keeps rounding from pushing asin out of its domain.
    object().transform.rotation = {std::asin(std::clamp(-d.y / len, -1.0f, 1.0f)) * DEG, std::atan2(d.x, d.z) * DEG, 0};
}

void LOOK_FOCUS_VECTOR::onEnable() { startRoutine(sweep()); }

eng::Routine LOOK_FOCUS_VECTOR::sweep() {
    // LAPSUS delays only the first lap.
    for (float lapse = LAPSUS;; lapse = 0) {
        co_await eng::wait(lapse);
        for (std::size_t i = 0; i < POSICIONES.size(); ++i) {
            // The list is a ring: the first leg starts from the last point.
            const eng::Vec3 from = POSICIONES[i == 0 ? POSICIONES.size() - 1 : i - 1], to = POSICIONES[i];
            for (float t = 0; t < 1; t += 0.01f) {
                // Angles are blended as plain numbers, so 350 to 10 turns back through 180 instead
                // of crossing 0.
                TEMP_POS = from + (to - from) * std::clamp(curva.evaluate(t), 0.0f, 1.0f);
                object().transform.rotation = TEMP_POS;
                co_await eng::waitReal(0.005);
            }
        }
    }
}
