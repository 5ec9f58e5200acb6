// The back key's decision (see HUB_back.h).
#include "lobby/HUB_back.h"

#include <array>

namespace lobby {
namespace {

// Cards the back key takes away; "XL" only while the hourly wheel is ready.
constexpr std::array<std::string_view, 6> CLOSABLE{"OUTCOIN", "VIP", "XL", "RATE", "JACKPOT", "NEWAPP"};

bool closable(std::string_view card, bool xlReady) {
    for (std::string_view c : CLOSABLE)
        if (c == card) return c != "XL" || xlReady;
    return false;
}

// The order of the tests is the priority: the blocker swallows the press, a cashier panel closes
// before the game under it, and exit is asked for only with no machine or keno open.
BackStep lobbyStep(const BackState& s) {
    if (s.blocker) return BackStep::None;
    if (s.panel) return BackStep::CloseCashier;
    if (s.maq) {
        if (s.poker) return s.pokerHandBlocks ? BackStep::PokerRefused : BackStep::LeavePoker;
        return s.slotBusy ? BackStep::SlotStays : BackStep::SlotLeaves;
    }
    if (s.enkeno) return BackStep::KenoToLobby;
    return s.kenoRound ? BackStep::None : BackStep::AskExit;
}

} // namespace

BackDecision backKey(const BackState& s) {
    BackDecision d;
    if (s.tuto < 2 || s.deviceInactive) return d;
    // A card or pop ends the decision here even when it may not be closed, so one press never
    // reaches the screen beneath. With a pop and no card, closable sees an empty name and returns
    // false.
    if (!s.card.empty() || s.pop != "null") {
        d.closeCard = closable(s.card, s.xlReady);
        d.startXlSpin = d.closeCard && s.card == "XL";
        d.closePop = s.pop == "MAQBLOCK";
        return d;
    }
    d.step = lobbyStep(s);
    return d;
}

} // namespace lobby
