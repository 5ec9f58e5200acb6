// The start room the stage opens at: the daily wheel's room when its spin is due, else the hourly wheel's when
// that is due, else the machines; during the first-session tour the stage picks the tour's room itself.
#pragma once
#include <string_view>

namespace lobby {

// "NORMAL", "RULETA" or "XL" for tour step `tuto`, the next daily and hourly spins and the game clock (stored
// texts). A time that is "null", empty or unreadable, or a clock that is unset, counts as due; a spin due at
// the very second of the clock is not due yet.
std::string_view startRoom(int tuto, std::string_view timeDiary, std::string_view timeBonus, std::string_view now);

} // namespace lobby
