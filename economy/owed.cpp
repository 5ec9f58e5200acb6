// Coins and VIP points owed to the player (see owed.h).
#include "economy/owed.h"

#include "economy/VALUES.h"
#include "economy/numbers.h"

#include <algorithm>

namespace economy {

// Keeps debts as running totals in the store: owe raises one, settle lowers one, and payOwed
// clears them all together. owe and settle open no batch themselves, so the caller's batch must
// enclose them.
void owe(eng::Store& store, const char* key, int64_t amount) {
    if (amount > 0) store.setLong(key, saturatingAdd(store.getLong(key), amount));
}

void settle(eng::Store& store, const char* key, int64_t amount) {
    // A negative amount counts as 0, so it cannot raise the debt. Paying 700 off 500 leaves 0.
    const int64_t left = std::max<int64_t>(0, store.getLong(key) - std::max<int64_t>(0, amount));
    if (left > 0)
        store.setLong(key, left);
    else if (store.hasKey(key))
        store.deleteKey(key);
}

OwedPayment payOwed(eng::Store& store) {
    OwedPayment paid;
    const int64_t win = std::max<int64_t>(0, store.getLong(OWED_WIN_COINS));
    const int64_t level = std::max<int64_t>(0, store.getLong(OWED_LEVEL_COINS));
    paid.coins = saturatingAdd(win, level);
    paid.vip = std::max<int64_t>(0, store.getLong(OWED_LEVEL_VIP));
    paid.result = store.batch([&] {
        addBalance(store, paid.coins);
        // Only the slot win enters the statistics, which is why it is read apart from the level
        // coins.
        if (win > 0) countWin(store, win);
        if (paid.vip > 0) addVipPoints(store, clampToInt32(paid.vip));
        for (const char* key : {OWED_WIN_COINS, OWED_LEVEL_COINS, OWED_LEVEL_VIP})
            if (store.hasKey(key)) store.deleteKey(key);
    });
    if (!paid.result) paid.coins = paid.vip = 0;
    return paid;
}

} // namespace economy
