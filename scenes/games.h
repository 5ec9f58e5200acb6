// Builders of the games that live in the lobby's rooms and cabinets: the video-poker machines, the keno room
// and the wheel rooms. The lobby calls them: the stage makes the game rooms from their templates, and sitting
// down at a poker cabinet places that cabinet's machine.
#pragma once
#include <string>

struct POKER_GENERICO;

namespace eng {
class Object;
class World;
} // namespace eng

namespace scenes {

// Extra hands the "ULTIMATE" template places (its carried multipliers: the bet-change warning covers them).
inline constexpr int ULTIMATE_EXTRA_HANDS = 4;

// Registers the three video-poker machine templates with their hand and card templates.
void buildPokerTemplates(eng::World& world);
// Template of poker cabinet `idpoker`: 0 "JACK", 1 "WILD", 2 "ULTIMATE".
std::string pokerTemplateName(int idpoker);
// Seats the player at poker machine `idpoker`: "MAQ" = 99 and the machine made as "DATA_MACHINE" under
// `parent`. nullptr for an unknown id.
POKER_GENERICO* placePoker(eng::World& world, int idpoker, eng::Object* parent = nullptr);

// Registers the keno room template "ROOM_KENO" (the stage makes "ROOM_KENO(Clone)") and builds the lobby's
// keno overlay "LOBBY_KENO" with its button "SLOT_LOBBYKENO".
void buildKenoObjects(eng::World& world);

// Registers the wheel rooms' templates: "ROOM_RULETA" with the daily prize wheel on its object "RULETA", and
// "ROOM_XL" with the hourly wheel on the room object.
void buildWheelRooms(eng::World& world);

} // namespace scenes
