// The back key's decision, as a value: what one press does given the state of the lobby.
#pragma once
#include <string_view>

namespace lobby {

struct BackState {
    int tuto = 0;
    bool deviceInactive = false;
    std::string_view card = {};    // mode of the card up (CARTEL_TEMP set), empty when none
    std::string_view pop = "null"; // MODO_POP
    bool xlReady = false;          // the hourly wheel is ready
    bool blocker = false;          // BLOQUEADOR is active
    bool panel = false;            // a cashier panel is shown
    bool maq = false, poker = false;
    bool pokerHandBlocks = false; // "DATA_MACHINE/BLOCK" exists
    bool slotBusy = false;        // GIRANDO, BLOCK_SPIN, BLOCK_MAQ or MOSTRANDO_CARTEL
    bool enkeno = false;
    bool kenoRound = false; // the keno table exists and a round is being drawn
};

enum class BackStep {
    None,
    CloseCashier,
    LeavePoker,
    PokerRefused, // sound 20 only
    SlotStays,    // autoplay off, nothing else
    SlotLeaves,   // autoplay off, then leave
    KenoToLobby,
    AskExit,
};

struct BackDecision {
    bool closeCard = false;
    bool startXlSpin = false; // with the card "XL"
    bool closePop = false;    // "MAQBLOCK", as by its back button
    BackStep step = BackStep::None;
    bool operator==(const BackDecision&) const = default;
};

BackDecision backKey(const BackState& s);

} // namespace lobby
