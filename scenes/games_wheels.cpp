// The wheel rooms: "ROOM_RULETA" with the daily prize wheel "RULETA" (two wheels, the spin button, the ready
// light, ten streak lamps, the message and VIP texts, the light materials and the multiplier labels).
#include <string>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "games/RULETA_CS.h"
#include "scenes/games.h"
#include "scenes/rooms.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// Faces the lobby camera (local +z) about 22 away; the camera looks in 2.2 above the room's centre.
constexpr eng::Vec3 WHEEL_AT{0, 2.2f, 0};

eng::Object& wheel(eng::World& w, const char* name, eng::Object& parent, eng::Vec3 at) {
    eng::Object& o = child(w, name, parent, at);
    o.transform.rotation = {-90, 0, 0};
    o.add<eng::MeshRenderer>().mesh = name;
    return o;
}

void buildDailyWheel(eng::World& w, eng::Object& centre) {
    eng::Object& o = child(w, "RULETA", centre, WHEEL_AT);
    RULETA_CS& r = o.add<RULETA_CS>();
    r.acceleracion = eng::Curve::named("easeIn");
    r.paron = eng::Curve::named("easeOut");
    r.GIRO_PITCH = eng::Curve::linear();
    eng::Object& prizes = wheel(w, "RUEDA_PREMIOS", o, {-2.2f, 0, 0});
    eng::Object& multis = wheel(w, "RUEDA_MULTI", o, {2.2f, 0, 0});
    r.RUEDA_PREMIOS = &prizes;
    r.RUEDA_MULTI = &multis;
    for (int k = 0; k < games::MULTI_SEGMENTS; ++k)
        r.numeros_renderer[std::size_t(k)] =
            &child(w, ("NUMERO_" + std::to_string(k)).c_str(), multis).add<eng::MeshRenderer>();
    for (int t = 0; t < 16; ++t) {
        eng::Material m;
        m.name = "RULETA_TIER_" + std::to_string(t);
        m.textures["_MainTex"] = m.name;
        r.numeros_tier.push_back(m);
    }
    for (int m = 0; m < 3; ++m)
        r.material_multi[std::size_t(m)] =
            &child(w, ("LUCES_" + std::to_string(m)).c_str(), multis).add<eng::MeshRenderer>();
    eng::Object& spin = child(w, "RULETA_SPIN", o, {0, -2.6f, 0.3f});
    spin.add<eng::BoxCollider>().size = {1.6f, 0.8f, 0.6f};
    r.PRESS = &child(w, "PRESS", spin);
    r.BONUS_READY = &hidden(w, "BONUS_READY", o);
    for (int i = 0; i < RULETA_CS::LAMPS; ++i) {
        eng::Object& lamp = hidden(w, ("RACHA_" + std::to_string(i)).c_str(), o);
        lamp.transform.position = {-2.25f + 0.5f * float(i), 2.9f, 0.2f};
        r.GO_RACHA[std::size_t(i)] = &lamp;
    }
    r.TX_TEST = &child(w, "TX_TEST", o, {0, 0.6f, 0.4f}).add<eng::TextBox>();
    r.TX_VIP1 = &child(w, "TX_VIP1", o, {-1.2f, -3.4f, 0.2f}).add<eng::TextBox>();
    r.TX_VIP2 = &child(w, "TX_VIP2", o, {1.2f, -3.4f, 0.2f}).add<eng::TextBox>();
}

} // namespace

void buildWheelRooms(eng::World& world) {
    world.registerTemplate("ROOM_RULETA",
                           [&world](eng::Object& room) { buildDailyWheel(world, roomCentre(world, room)); });
}

} // namespace scenes
