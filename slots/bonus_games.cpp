// The board games' rules (see bonus_games.h).
#include "slots/bonus_games.h"

#include <utility>

#include "slots/bonus_value.h"

namespace slots {

void DoorLadder::deal(eng::Random& random) {
    // The clamp keeps a level past the table on the last pattern.
    const std::string_view pattern = LADDER_LEVELS[size_t(std::min<int>(NIVEL, int(LADDER_LEVELS.size()) - 1))];
    const int r = random.range(1, 6); // the pattern written three times, five digits from position r
    // Wrapping with % 5 keeps the five prizes in their cyclic order: r = 4 takes digits 3, 4, 0,
    // 1, 2 of the pattern, counted from 0.
    for (int d = 0; d < 5; ++d) PREMIOS_11[size_t(d)] = pattern[size_t((r - 1 + d) % 5)] - '0';
    PICKER += 1;
    if (NIVEL >= int(LADDER_LEVELS.size()) - 1) GAMEOVER = true;
}

int DoorLadder::open(int door, eng::Random& random) {
    // Read before deal() below overwrites PREMIOS_11 with the next level. The index is unchecked,
    // so door must be 1..5.
    const int credits = PREMIOS_11[size_t(door - 1)];
    if (credits == 0) {
        GAMEOVER = true;
        return 0;
    }
    CREDITOS += credits;
    NIVEL += 1;
    deal(random);
    return credits;
}

void HydraGame::start(eng::Random& random) {
    for (int i = 0; i < HEADS; ++i) bonus_premio[size_t(i)] = HYDRA_HEADS[size_t(i)];
    // Each place swaps with itself or a later one, so the prizes are only rearranged: none is lost
    // or doubled.
    for (int i = 0; i < HEADS; ++i) std::swap(bonus_premio[size_t(i)], bonus_premio[size_t(random.range(i, HEADS))]);
    struck = {};
    const int r = random.range(1, 4);
    for (int d = 0; d < 3; ++d) PREMIOS_11[size_t(d)] = HYDRA_DOORS[size_t((r - 1 + d) % 3)];
    PICKER = 0;
    CREDITOS = 0;
}

void HydraGame::chooseDoor(int door) { PICKER = PREMIOS_11[size_t(door - 1)]; }

bool HydraGame::strike(int head) {
    if (head < 0 || head >= HEADS || struck[size_t(head)] || PICKER <= 0) return false;
    struck[size_t(head)] = true;
    PICKER -= 1;
    const int64_t credits = bonus_premio[size_t(head)];
    CREDITOS += int(credits);
    // The strike is already taken off, so an empty head nets one more: 3 left goes to 2, then 4.
    if (credits == 0) PICKER += 2;
    return true;
}

bool OfferGame::next(const BillTable& table, eng::Random& random) {
    // OFERTA starts at -1, so the first call makes draw 0; once the last is made, the draw stays
    // as it was.
    if (lastDraw()) return false;
    OFERTA += 1;
    draw = drawBills(table, random);
    return true;
}

} // namespace slots
