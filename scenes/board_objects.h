// What the bonus board template holds for each game: the streak ladder's rung lights and markers; the offer game's bills, buttons, texts and LED; the door ladder's doors, marks, texts and lights, and
// the doors and hydra's stages, doors, heads and sword. Built under the board's "TODO".
#pragma once

namespace eng {
class World;
class Object;
} // namespace eng
struct bonus_10;
namespace slots {
struct OfferBoard;
}

namespace scenes {

// The bills, the two offer buttons named by the board's style, the texts, the LED and its side lights.
void buildOfferBoard(eng::World& world, eng::Object& all, slots::OfferBoard& board);
void buildStreakBoard(eng::World& world, eng::Object& all, bonus_10& board);
void buildLadderBoard(eng::World& world, eng::Object& all, bonus_10& board);
void buildHydraBoard(eng::World& world, eng::Object& all, bonus_10& board);

} // namespace scenes
