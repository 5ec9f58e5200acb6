// The one set of holds on the lobby stage. Every reason to keep the player from swiping (a card, a pop-up, the
// cashier, a machine transition, a game holding its room, a jump, the tour, a hint, a reveal) is one hold,
// set and released only by its owner; swiping and the tap blocker are read from the whole set, so releasing
// one hold never frees the stage while another is still set.
#pragma once
#include <cstdint>

enum class StageHold : uint8_t { Card, Pop, Cashier, Transition, Machine, Room, Jump, Tour, Cone, Reveal };

constexpr uint16_t holdBit(StageHold h) { return uint16_t(1u << unsigned(h)); }

class StageHolds {
public:
    void hold(StageHold h) { bits_ |= bit(h); }
    void release(StageHold h) { bits_ &= uint16_t(~bit(h)); }
    bool held(StageHold h) const { return bits_ & bit(h); }
    bool any() const { return bits_ != 0; }
    // Swiping and the elevator: no hold but a card's (a card stops swipes through FULL on its own).
    bool letsMove() const { return (bits_ & uint16_t(~bit(StageHold::Card))) == 0; }
    // The full-screen tap blocker shows while a transition, a jump, the tour, a reveal or a pop-up runs.
    bool blocks() const { return bits_ & BLOCKING; }

private:
    static constexpr uint16_t bit(StageHold h) { return holdBit(h); }
    static constexpr uint16_t BLOCKING = holdBit(StageHold::Pop) | holdBit(StageHold::Transition) |
                                         holdBit(StageHold::Jump) | holdBit(StageHold::Tour) |
                                         holdBit(StageHold::Reveal);
    uint16_t bits_ = 0;
};
