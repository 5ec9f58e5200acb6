// Coin effects (see ANI_MONEDAS.h).
#include "economy/ANI_MONEDAS.h"

#include "economy/numbers.h"
#include "economy/progress.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/world.h"

#include <array>
#include <cassert>
#include <utility>

namespace economy {

// Spawns short-lived coins and moves them with routines that run on across frames. fly makes the
// coins and hands each to its own flyCoin routine, so they travel side by side with their own
// random delays and speeds. The flight target is shared through TRAMO_F, which a coin reads only
// after its first leg, so changing it redirects coins still on that leg. Objects are held by
// handle and looked up at each use, because they can disappear during a wait.
eng::Vec2 coinOffset(int index, const CoinSpread& spread, eng::Random& random) {
    assert(index >= 0);
    static constexpr std::array<eng::Vec2, 4> SIGNS = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    if (index >= static_cast<int>(SIGNS.size())) {
        const float x = random.range(spread.anyLo, spread.anyHi);
        const float y = random.range(spread.anyLo, spread.anyHi);
        return {x, y};
    }
    const float x = random.range(spread.lo, spread.hi);
    const float y = random.range(spread.lo, spread.hi);
    // With index 1 and draws x 0.5, y 0.8, the sign (-1, 1) gives the offset (-0.5, 0.8).
    const eng::Vec2 sign = SIGNS[static_cast<std::size_t>(index)];
    return {sign.x * x, sign.y * y};
}

} // namespace economy

namespace {

constexpr double COIN_STEP = 0.005; // seconds between the steps of a flying coin

// Does not limit t itself; the callers clamp the curve value to keep a coin between a and b.
eng::Vec3 lerp(eng::Vec3 a, eng::Vec3 b, float t) { return a + (b - a) * t; }

void placeCoin(const eng::Handle<eng::Object>& coin, eng::Vec3 at) {
    if (eng::Object* o = coin.get()) o->setWorldPosition(at);
}

void scaleCoin(const eng::Handle<eng::Object>& coin, float size) {
    if (eng::Object* o = coin.get()) o->transform.scale = {size, size, size};
}

} // namespace

void ANI_MONEDAS::ANIMAR_CERDIDTO() {
    if (eng::ParticleSystem* burst = PS_MONEDAS.get()) burst->emit(3);
    startRoutine(REBOTE());
}

eng::Routine ANI_MONEDAS::REBOTE() {
    co_await eng::wait(1.2);
    if (eng::Animator* piggy = CERDITO.get()) piggy->setBool("ANIMAR", true);
    co_await eng::wait(0.1);
    if (eng::Animator* piggy = CERDITO.get()) piggy->setBool("ANIMAR", false);
}

void ANI_MONEDAS::ANIMAR(float posicion_x, float posicion_y, float /*posicion_z*/) {
    TRAMO_F = TRAMO_F_CERDITO;
    startRoutine(fly({posicion_x, posicion_y, -2}, N_MONEDAS, Kind::Flight));
}

void ANI_MONEDAS::ANIMAR2(float posicion_x, float posicion_y, float posicion_z) {
    // Takes 19.4 off y before scaling: (2, 20.4) becomes (6, 3).
    ANIMAR(3 * posicion_x, 3 * (posicion_y - 19.4f), posicion_z);
}

void ANI_MONEDAS::CREAR_CERDITOS(float INICIAL_x, float INICIAL_y, float INICIAL_z) {
    // Leaves TRAMO_F as it is, unlike ANIMAR, so a target must already be set.
    startRoutine(fly({INICIAL_x, INICIAL_y, INICIAL_z}, 4, Kind::Piggy));
}

eng::Routine ANI_MONEDAS::fly(eng::Vec3 inicio, int count, Kind kind) {
    co_await eng::wait(0.01);
    for (int i = 0; i < count; ++i) {
        eng::Object* coin = world().instantiate(PR_MONEDA, &object());
        if (!coin) co_return; // the world has logged the missing template
        coin->transform.position = {};
        // Scale 0 keeps the coin invisible through its random delay, until the first leg scales it
        // up.
        coin->transform.scale = {0, 0, 0};
        TEMP_MONEDAS = coin;
        startRoutine(flyCoin(coin, inicio, i, kind));
    }
}

// A flight coin grows while it moves out to its spread point; a piggy coin appears there and grows in place.
// Both then fly to the target's x and y on the plane z = 0.
eng::Routine ANI_MONEDAS::flyCoin(eng::Handle<eng::Object> coin, eng::Vec3 inicio, int index, Kind kind) {
    eng::Random& random = world().random();
    const eng::Vec2 offset =
        economy::coinOffset(index, kind == Kind::Flight ? economy::FLIGHT_SPREAD : economy::PIGGY_SPREAD, random);
    const eng::Vec3 punto = inicio + eng::Vec3{offset.x, offset.y, 0};
    const eng::Vec3 desde = kind == Kind::Flight ? inicio : punto;
    if (kind == Kind::Piggy) placeCoin(coin, punto);

    co_await eng::wait(random.range(0.01f, 0.3f));
    const float size = random.range(0.4f, 0.6f);
    // Held in a local before the await, as GCC 12 can destroy a lambda temporary with captured
    // handles twice inside a co_await expression.
    eng::Routine salida = economy::stepProgress(0, random.range(0.018f, 0.025f), COIN_STEP, [=, this](float p) {
        const float e = economy::clamp01(CURVA_1.evaluate(p));
        placeCoin(coin, lerp(desde, punto, e));
        // Growth follows the same eased value as the move: size 0.5 at e 0.4 gives scale 0.2.
        scaleCoin(coin, size * e);
    });
    co_await std::move(salida);

    co_await eng::wait(random.range(0.01f, 0.3f));
    const eng::Object* target = TRAMO_F.get();
    if (!target) {
        eng::log::warn("ANI_MONEDAS on \"" + object().name() + "\": no flight target, coin dropped");
        world().destroy(coin.get());
        co_return;
    }
    // Read once, so a target that moves later is not followed.
    const eng::Vec3 to = target->worldPosition();
    const eng::Vec3 fin{to.x, to.y, 0};
    eng::Routine llegada = economy::stepProgress(0, random.range(0.018f, 0.025f), COIN_STEP, [=, this](float p) {
        // z eases too: a flight coin starting at -2 is at -1 when the eased value is 0.5.
        placeCoin(coin, lerp(punto, fin, economy::clamp01(CURVA_2.evaluate(p))));
    });
    co_await std::move(llegada);
    co_await eng::wait(0.25);
    world().destroy(coin.get());
}
