// The rules of the three board games as pure state that the bonus board plays and the tests play in bulk:
// the door ladder of machine 11, the doors and hydra of machine 13, and the offer game of machine 10. Each
// step takes the random source and returns what it decided; the board only animates it.
#pragma once
#include <array>
#include <cstdint>

#include "engine/random.h"
#include "slots/bills.h"

namespace slots {

// Door ladder: a level's five prizes are a cyclic rotation of its pattern; dealing the last level ends it.
struct DoorLadder {
    int NIVEL = 0;
    int CREDITOS = 0;
    int PICKER = 0; // levels dealt
    bool GAMEOVER = false;
    std::array<int, 5> PREMIOS_11{};

    // Deals level NIVEL (`REPARTO_PREMIOS`).
    void deal(eng::Random& random);
    // Opens door 1..5: its credits are won and the next level dealt, or 0 ends the game. Returns the credits.
    int open(int door, eng::Random& random);
};

// Doors and hydra: three doors with 3, 4 and 5 strikes, then fourteen shuffled heads; an empty head costs a
// strike and gives two.
struct HydraGame {
    static constexpr int HEADS = 14;
    std::array<int, 3> PREMIOS_11{};
    std::array<int64_t, HEADS> bonus_premio{};
    std::array<bool, HEADS> struck{};
    int PICKER = 0; // strikes left
    int CREDITOS = 0;

    // Shuffles the heads (`REPARTO_HYDRA`) and deals the doors.
    void start(eng::Random& random);
    // Door 1..3 gives its strikes.
    void chooseDoor(int door);
    // A strike on head 0..13; false (nothing changes) for a head out of range, struck before, or no strike left.
    bool strike(int head);
    bool over() const { return PICKER <= 0; }
};

// Offer game: up to four draws of bills; the first three may be taken, the fourth is paid as it falls.
struct OfferGame {
    int OFERTA = -1; // index of the current draw
    BillDraw draw;

    // Makes draw OFERTA + 1 from `table` (which must satisfy drawEnds); false when the four draws are used up.
    bool next(const BillTable& table, eng::Random& random);
    bool lastDraw() const { return OFERTA >= OFFER_DRAWS - 1; }
    int triesLeft() const { return OFFER_DRAWS - 1 - OFERTA; } // `multi_num`
};

} // namespace slots
