// The wheel rooms: "ROOM_RULETA" with the daily prize wheel "RULETA" (two wheels, the spin button, the ready
// light, ten streak lamps, the message and VIP texts, the light materials and the multiplier labels), and
// "ROOM_XL" with the hourly wheel (four reel strips, the lever "XL_SPIN", the lights and texts).
#include <string>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "games/BONUS_XL.h"
#include "games/RULETA_CS.h"
#include "scenes/games.h"
#include "scenes/rooms.h"
#include "scenes/scene_kit.h"

namespace scenes {
namespace {

// Faces the lobby camera (local +z) about 22 away; the camera looks in 2.2 above the room's centre.
constexpr eng::Vec3 WHEEL_AT{0, 2.2f, 0};

// A wheel turns about its local z, tilted -90 about x. It hangs from an axle tilted +90, so that its z is the
// axle's view axis: the face (in the wheel's xy plane) looks at the camera and turns in the screen's plane.
eng::Object& wheel(eng::World& w, const char* name, eng::Object& parent, eng::Vec3 at) {
    eng::Object& axle = child(w, (std::string(name) + "_EJE").c_str(), parent, at);
    axle.transform.rotation = {90, 0, 0};
    eng::Object& o = child(w, name, axle);
    o.transform.rotation = {-90, 0, 0};
    eng::Object& face = child(w, "CARA", o);
    face.transform.scale = {4, 4, 4};
    eng::MeshRenderer& mesh = face.add<eng::MeshRenderer>();
    mesh.mesh = "wheel";
    mesh.material().name = name;
    mesh.material().textures["_MainTex"] = name;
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

// The hourly wheel sits on the room object itself; its reels, lever and texts under the centre.
void buildHourlyWheel(eng::World& w, eng::Object& room) {
    BONUS_XL& xl = room.add<BONUS_XL>();
    eng::Object& centre = roomCentre(w, room);
    eng::Object& o = child(w, "MAQUINA_XL", centre, WHEEL_AT);
    for (int r = 0; r < games::XL_REELS; ++r) {
        eng::Object& reel = child(w, ("REEL_XL_" + std::to_string(r)).c_str(), o, {-2.4f + 1.6f * float(r), 0, 0.2f});
        eng::MeshRenderer& strip = reel.add<eng::MeshRenderer>();
        strip.material().name = "XL_STRIP_" + std::to_string(r);
        xl.REELS_XL[std::size_t(r)] = &strip;
    }
    eng::Object& spin = child(w, "XL_SPIN", o, {4, 0, 0.3f});
    spin.add<eng::BoxCollider>().size = {1, 3, 0.6f};
    xl.palanca = &child(w, "PALANCA", spin);
    xl.curva_palanca = {{{0, 0}, {0.5f, 60}, {1, 0}}};
    xl.READY = &hidden(w, "READY", o);
    xl.GOODLUCK = &hidden(w, "GOODLUCK", o);
    xl.TX_SUMA = &child(w, "TX_SUMA", o, {0, -1.6f, 0.3f}).add<eng::TextBox>();
    xl.TX_VIP = &child(w, "TX_VIP", o, {0, -2.4f, 0.3f}).add<eng::TextBox>();
    xl.TX_TOP = &child(w, "TX_TOP", o, {0, 2, 0.3f}).add<eng::TextBox>();
    xl.PASOS = 4;
}

} // namespace

void buildWheelRooms(eng::World& world) {
    world.registerTemplate("ROOM_RULETA",
                           [&world](eng::Object& room) { buildDailyWheel(world, roomCentre(world, room)); });
    world.registerTemplate("ROOM_XL", [&world](eng::Object& room) { buildHourlyWheel(world, room); });
}

} // namespace scenes
