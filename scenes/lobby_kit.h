// What the lobby's interface builders share: the depth order of its layers of taps and two builders.
#pragma once
#include "engine/math.h"

struct HUB;
namespace eng {
class Object;
class World;
} // namespace eng

namespace scenes {

// World z of the interface's tap layers, front (nearest the camera, smallest) to back: the pop-up, the cards'
// buttons, the card blocker, the lobby's tap blocker, the cashier panel, the lobby's buttons at 0.
inline constexpr float POP_Z = -5, CARD_BUTTON_Z = -3, CARD_BLOCKER_Z = -2, BLOCKER_Z = -1, CASHIER_Z = -0.5f;

// A 2D tap target on the interface layer.
eng::Object& uiButton(eng::World& world, const char* name, eng::Object& parent, eng::Vec3 at, eng::Vec2 size = {2, 1});
// A collider over the whole screen at world z `z`, on the interface layer (under `parent`, or at the root).
eng::Object& fullScreenBlocker(eng::World& world, const char* name, eng::Object* parent, float z);

// Puts `root` and everything below it on the interface layer, so the interface camera draws it.
void onInterfaceLayer(eng::Object& root);
// Puts `root` and everything below it on the slot machine's layer, which the machine camera "C_SLOT" draws.
void onMachineLayer(eng::Object& root);

// The cards with their buttons and texts, the pop-up dialog and the darkening behind both.
void buildCardObjects(eng::World& world, HUB& hub);
// The testers' screenshot share beside `hub` and its "DEBUG" button.
void buildDebugShare(eng::World& world, HUB& hub);
// The coupon page under the cashier's `panel` and its controller beside `hub`.
void buildCouponPage(eng::World& world, HUB& hub, eng::Object& panel);
// "TOURNAMENT" and "NEXTTOURNAMENT", the tournament panel in the bottom bar and the achievement rows of the
// cashier's achievements page (after the header and cashier).
void buildTournamentObjects(eng::World& world, HUB& hub);
// "CARTELERIA": the header, the cashier overlay with its panels, the ticket and the avatar picker's template.
void buildHeaderObjects(eng::World& world, HUB& hub);

} // namespace scenes
