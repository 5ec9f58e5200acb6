// Idle-cabinet and room decorations (see decorations.h).
//
// Sections: cabinet; neon tubes; signs.
#include "lobby/decorations.h"

#include <cstddef>

#include "economy/TIMEAPP.h"
#include "economy/effect_loops.h"
#include "engine/object.h"
#include "engine/world.h"

namespace {

void setActive(const eng::Handle<eng::Object>& o, bool on) {
    if (eng::Object* object = o.get()) object->setActive(on);
}

void setOffset(const std::shared_ptr<eng::Material>& m, eng::Vec2 offset) {
    if (m) m->textureOffsets["_MainTex"] = offset;
}

void setScale(const std::shared_ptr<eng::Material>& m, eng::Vec2 scale) {
    if (m) m->textureScales["_MainTex"] = scale;
}

} // namespace

// ---- cabinet --------------------------------------------------------------------------------------------

void ANIMATION_MAQ::onEnable() {
    startRoutine(BOTONES());
    TIMEAPP = world().lookup<::TIMEAPP>("TIMESCALE", "TIMEAPP");
    if (REEL) {
        showReel(M_MAQUINA);
        startRoutine(PLAY(true));
    }
    startRoutine(ANIMAR_ROTULOS(true));
    if (!GO_LUZ.empty()) startRoutine(ANIMAR_TOP(true));
}

float ANIMATION_MAQ::multiplicador() const { return TIMEAPP ? TIMEAPP->multiplicador : 1.0f; }

void ANIMATION_MAQ::showReel(const std::shared_ptr<eng::Material>& material) {
    if (eng::MeshRenderer* window = REEL.get()) window->shared = material;
}

// Buttons 0, 2 and 4 against 1 and 3, changing every quarter second.
eng::Routine ANIMATION_MAQ::BOTONES() {
    for (;;) {
        const bool odd = CONTADOR_BOTTON % 2 != 0;
        for (std::size_t b = 0; b < BOTONES_MESH.size(); ++b)
            if (eng::MeshRenderer* button = BOTONES_MESH[b].get())
                button->shared = (b % 2 == 0) == odd ? BOTON_ILUMINADO : BOTON_APAGADO;
        CONTADOR_BOTTON = (CONTADOR_BOTTON + 1) % 2; // only its parity is read
        co_await eng::wait(0.25);
    }
}

// A pull of the lever, three seconds of spinning reels, the payout show; again and again.
eng::Routine ANIMATION_MAQ::PLAY(bool inicio) {
    if (inicio) co_await eng::wait(draws.of(object()).range(0.5f, 2.0f));
    economy::Passes lever;
    lever.throughOne = false;
    lever.step = [this] { return 0.03f * multiplicador(); };
    for (;;) {
        eng::Routine pull = economy::curvePass(lever, [this](float i) {
            if (eng::Object* o = PALANCA.get()) o->transform.rotation = {CURVA_PALANCA.evaluate(i), 0, 0};
        });
        co_await std::move(pull);
        if (eng::Object* o = PALANCA.get()) o->transform.rotation = {0, 0, 0};
        showReel(REEL_MOVE);
        co_await eng::wait(3);
        showReel(M_MAQUINA);
        co_await ANIMAR_PREMIO();
    }
}

// The payout light blinks and the win-line sprites take turns, 14 to 23 quarter seconds; then all go dark.
eng::Routine ANIMATION_MAQ::ANIMAR_PREMIO() {
    const int last = draws.of(object()).range(15, 25);
    for (int c = 1; c != last; ++c) {
        co_await eng::wait(0.25);
        setActive(PAYOUT, c % 2 != 0);
        const int shown = economy::cycleIndex(c, int(REEL_SPRITE.size()));
        for (int s = 0; s < int(REEL_SPRITE.size()); ++s) setActive(REEL_SPRITE[std::size_t(s)], s == shown);
    }
    for (const eng::Handle<eng::Object>& sprite : REEL_SPRITE) setActive(sprite, false);
    setActive(PAYOUT, false);
}

eng::Routine ANIMATION_MAQ::ANIMAR_ROTULOS(bool bo) {
    economy::Passes brightness;
    brightness.first = bo ? draws.of(object()).range(0.0f, 1.01f) : 0;
    brightness.pause = brightness.tick; // the last step's pose stays its tick, as every other
    brightness.throughOne = false;
    brightness.step = [this] { return 0.01f * multiplicador(); };
    eng::Routine passes = economy::curvePasses(brightness, [this](float p) {
        pose = p;
        const float v = curvacolor.evaluate(p);
        if (M_MAQUINA) M_MAQUINA->colors["_Color"] = {v, v, v, 1};
    });
    co_await std::move(passes);
}

// Even lights against the light after each, changing every 0.5 s with two lights and every 0.15 s otherwise.
eng::Routine ANIMATION_MAQ::ANIMAR_TOP(bool bo) {
    if (bo) co_await eng::wait(draws.of(object()).range(0.0f, 1.01f));
    for (;;) {
        for (int k = 0; k < 10; ++k) {
            const int count = int(GO_LUZ.size());
            if (count == 0) co_return; // the scene took its lights away
            co_await eng::wait(count == 2 ? 0.5 : 0.15);
            for (int j = 0; j < count; j += 2) {
                setActive(GO_LUZ[std::size_t(j)], k % 2 == 0);
                setActive(GO_LUZ[std::size_t(economy::cycleIndex(j + 1, count))], k % 2 != 0);
            }
        }
    }
}

// ---- neon tubes -----------------------------------------------------------------------------------------

// Tubes 0 and 1 scroll a little every step and fade on the curve; tube 2 jumps a third every sixth step.
void neon_maquinas::onEnable() {
    economy::Passes steps;
    steps.pause = steps.tick;
    steps.throughOne = false;
    steps.step = [] { return 0.01f; };
    startRoutine(economy::curvePasses(steps, [this](float a) {
        salto -= 1;
        for (int t = 0; t < 2; ++t)
            OFFSET[std::size_t(t)] = economy::wrapOffset(OFFSET[std::size_t(t)] + VELOCIDAD[std::size_t(t)]);
        for (const auto& [tube, offset] : {std::pair{&NEON_0, OFFSET[0]}, std::pair{&NEON_1, OFFSET[1]}}) {
            if (!*tube) continue;
            (*tube)->colors["_Color"] = {1, 1, 1, CURVA.evaluate(a)};
            setOffset(*tube, {0, offset});
        }
        if (salto > 0) return;
        salto = 6;
        OFFSET[2] = economy::wrapOffset(OFFSET[2] + VELOCIDAD[2]);
        setOffset(NEON_2, {0, OFFSET[2]});
    }));
}

// ---- signs ----------------------------------------------------------------------------------------------

void OFFSET_MATERIAL::onEnable() {
    FLOAT_L = 1; // so the signs blink first
    startRoutine(MOVE_OFFSET());
    startRoutine(MOVE_REELS());
}

// One pass every 0.2 s moves the marquee on; at 1 every sign blinks, all at once, and the marquee starts
// over from 0 (32 passes back to 1).
eng::Routine OFFSET_MATERIAL::MOVE_OFFSET() {
    for (;;) {
        if (FLOAT_L >= 1) FLOAT_L = 1;
        for (std::size_t k = 0; k < LETREROS.size(); ++k) {
            setOffset(LETREROS[k], {FLOAT_L, 1 - 0.0833f * float(k)});
            setScale(LETREROS[k], {1, 1});
        }
        for (std::size_t k = 0; k < LETREROS2.size(); ++k) {
            setOffset(LETREROS2[k], k == 2 ? eng::Vec2{-FLOAT_L, 3} : eng::Vec2{FLOAT_L, 1 - float(k)});
            setScale(LETREROS2[k], {1, 1});
        }
        if (FLOAT_L != 1) {
            FLOAT_L += 0.03225f;
            co_await eng::wait(0.2);
            continue;
        }
        eng::RoutineHandle last;
        for (int k = 0; k < int(LETREROS.size()); ++k) last = startRoutine(PARPADEO(k));
        for (int k = 0; k < int(LETREROS2.size()); ++k) last = startRoutine(PARPADEO2(k));
        co_await last; // all blinks take as long
        FLOAT_L = 0;
    }
}

eng::Routine OFFSET_MATERIAL::PARPADEO(int ID) { return blink(LETREROS.at(std::size_t(ID))); }
eng::Routine OFFSET_MATERIAL::PARPADEO2(int ID) { return blink(LETREROS2.at(std::size_t(ID))); }

// Off and on three times and off again, 0.3 s each, between half-second pauses: 3.1 s.
eng::Routine OFFSET_MATERIAL::blink(std::shared_ptr<eng::Material> material) {
    static constexpr struct {
        float scale;
        double after;
    } STEPS[] = {{0, 0.3}, {1, 0.3}, {0, 0.3}, {1, 0.3}, {0, 0.3}, {1, 0.3}, {0, 0.3}, {1, 0.5}};
    co_await eng::wait(0.5);
    for (const auto& s : STEPS) {
        setScale(material, {s.scale, s.scale});
        co_await eng::wait(s.after);
    }
}

eng::Routine OFFSET_MATERIAL::MOVE_REELS() {
    for (;;) {
        setOffset(REELS, {0, float(paso) * 0.177f});
        setOffset(REELS2, {0.02f, float(paso) * 0.177f});
        paso = (paso + 1) % 3;
        co_await eng::wait(0.05);
    }
}
