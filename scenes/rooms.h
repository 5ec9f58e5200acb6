// The lobby's rooms in stage order and the stage's objects: room k faces the lobby camera at stage angle
// k * 180 - 180. Game rooms are the world templates of their names, registered by the games' builders; a room
// with no builder yet is built empty (logged).
#pragma once
#include <array>

namespace eng {
class Object;
class World;
} // namespace eng

namespace scenes {

struct RoomSpec {
    const char* name; // template; the stage builds "<name>(Clone)"
    int firstMachine; // first of the five slot machines of a machine room, 0 for other rooms
};

inline constexpr std::array<RoomSpec, 7> ROOMS = {{
    {"ROOM_RULETA", 0},
    {"ROOM_XL", 0},
    {"ROOM_SLOTS_1", 1},
    {"ROOM_SLOTS_2", 6},
    {"ROOM_SLOTS_3", 11},
    {"ROOM_KENO", 0},
    {"ROOM_POKER", 0},
}};

// The stage angle at which room `k` faces the camera.
constexpr float roomAngle(int k) { return float(k) * 180 - 180; }

// A new child "CENTRO" of a room root at the spot that faces the lobby camera while the room is in view: its
// local +z points at the camera, its local +x to the camera's left, like a cabinet's.
eng::Object& roomCentre(eng::World& world, eng::Object& room);

// "LOBBY_MOVE" (the stage), under "LOBBY_G" the stage "ESCENARIO" with the room parent "PARENT_MODULOS", the
// floor, the elevator buttons, the doors, the spotlight hint; the screen fit "RESOLUTION" at the root; the
// cabinet, lock-sign and room templates.
// After the lobby controller's objects (it needs "LOBBY_G", "HUB_CAMERA" and "BLOQUEADOR").
void buildStageObjects(eng::World& world);

} // namespace scenes
