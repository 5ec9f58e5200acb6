// Coin effects on "ANIMAR_MONEDAS" (the games find it by that name): the piggy-bank feedback every paid or free
// play asks for right after it adds to "CERDITO" (a burst of coins at the piggy bank, then a bounce), and coin
// flights that pop coins out around a point and fly them to the piggy bank. Visual only: no balance, counter
// or key is touched here. Also the pure spread of a flying coin around its start.
#pragma once
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

#include <cstdint>
#include <string>

namespace eng {
class Object;
class Random;
} // namespace eng

namespace economy {

// Where the coins of a flight pop out around its start. The first four coins go one to each quadrant
// (index 0 +x +y, 1 -x +y, 2 -x -y, 3 +x -y) with offsets of size lo..hi; the fifth on draw each offset
// from anyLo..anyHi.
struct CoinSpread {
    float lo, hi;
    float anyLo, anyHi;
};
inline constexpr CoinSpread FLIGHT_SPREAD{0.15f, 1.01f, -1.01f, 1.01f};
inline constexpr CoinSpread PIGGY_SPREAD{0.15f, 0.51f, -1.01f, 0.51f};

// The (x, y) offset of coin `index` (0 or above) of a flight; draws x, then y.
eng::Vec2 coinOffset(int index, const CoinSpread& spread, eng::Random& random);

} // namespace economy

struct ANI_MONEDAS : eng::Component {
    eng::Curve CURVA_1;                       // a flying coin's first leg and its growth
    eng::Curve CURVA_2;                       // its second leg
    std::string PR_MONEDA;                    // template of one coin
    eng::Handle<eng::Object> TRAMO_F_MONEDAS; // a second flight target, not used
    eng::Handle<eng::Object> TRAMO_F_CERDITO; // the piggy bank
    eng::Handle<eng::Object> TRAMO_F;         // the current flight target
    eng::Handle<eng::Object> TEMP_MONEDAS;    // the coin last made
    eng::Handle<eng::ParticleSystem> PS_MONEDAS;
    eng::Handle<eng::Animator> CERDITO; // bool "ANIMAR" bounces the piggy bank
    int32_t N_MONEDAS = 4;

    // The piggy feedback of one play: 3 coins burst now, the piggy bank bounces 1.2 s later for 0.1 s.
    void ANIMAR_CERDIDTO();
    // A flight of N_MONEDAS coins from (x, y) to the piggy bank; ANIMAR2 takes the point in the lobby
    // layer's coordinates. The z given is not used: coins start at z -2.
    void ANIMAR(float posicion_x, float posicion_y, float posicion_z);
    void ANIMAR2(float posicion_x, float posicion_y, float posicion_z);
    // 4 coins that appear in place close around the point, grow, and fly to the current target.
    void CREAR_CERDITOS(float INICIAL_x, float INICIAL_y, float INICIAL_z);

private:
    enum class Kind { Flight, Piggy };
    eng::Routine REBOTE();
    eng::Routine fly(eng::Vec3 inicio, int count, Kind kind);
    eng::Routine flyCoin(eng::Handle<eng::Object> coin, eng::Vec3 inicio, int index, Kind kind);
};
