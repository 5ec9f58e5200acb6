// What the game owes the player between the write that creates a debt and its payment: a level-up's coins and
// VIP points (paid after its pop-up) and a slot win (paid after its banner and count-up). A debt is written in
// the same store batch as what creates it and cleared in the batch that pays it, so a close at any moment leaves
// it either owed or paid, never both and never neither; start-up pays what a close left owed. A missing key
// means nothing is owed. The keys are the game's own, not the back-end's.
#pragma once
#include "engine/store.h"

#include <cstdint>

namespace economy {

inline constexpr const char* OWED_LEVEL_COINS = "owed_level_coins"; // long
inline constexpr const char* OWED_LEVEL_VIP = "owed_level_vip";     // long
inline constexpr const char* OWED_WIN_COINS = "owed_win_coins";     // long

// Adds `amount` (0 or more) to the debt under `key`. Call it inside the batch of the write that creates it.
void owe(eng::Store& store, const char* key, int64_t amount);
// Takes `amount` off the debt under `key` (never below 0) and removes the key when nothing is left. Call it
// inside the batch that pays.
void settle(eng::Store& store, const char* key, int64_t amount);

struct OwedPayment {
    int64_t coins = 0; // paid into "BALANCE"
    int64_t vip = 0;   // VIP points paid
    eng::BatchResult result;
};

// Pays every debt in one batch: the coins into "BALANCE" (a win's also into the win statistics), the VIP points
// with the ladder, and clears the keys. On failure nothing is paid and everything stays owed.
OwedPayment payOwed(eng::Store& store);

} // namespace economy
