// Timed missions as values: the mission chain (a fixed table for missions 1 to 24, generated from 25 on, the
// next mission after a win or an expiry), the progress percent and the panel's texts, and the one rule of how
// a play advances the current mission ("EVENT_ACTUAL"), which every game calls instead of testing
// "EVENT_TIPO" itself:
//     economy::advanceMission(store(), economy::MissionPlay::slotWin(coins, credits));
// CARTELES_HUB creates the missions, counts their time down and pays them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Store;
}

namespace economy {

// A mission as its keys hold it ("EVENT_ID", "EVENT_TIME", "EVENT_MSG", ...).
struct Mission {
    int32_t id = 0;
    int32_t time = 0;     // seconds of play time
    std::string msg;      // markup
    std::string tipo;     // "SLOT_CREDIT", "SPIN", "10WIN", "WINMIN", "KENO_MATCH", "KENO_WIN", "TOUR"
    int64_t objetivo = 0; // progress needed
    int64_t param1 = 0;   // minimum bet, minimum win, tournament place or keno hits; 0 when the type takes none
    int64_t param2 = 0;   // always 0
    int32_t wincr = 0;    // reward in coins
    int32_t winvip = 0;   // reward in VIP points
};

inline constexpr int32_t kFixedMissions = 24;

// Mission `n` (1 and up): the table row, or from 25 on "WIN (n-24) x 50,000,000" paying (n-24) x 1,000,000
// coins, held at the int32 range.
Mission missionFor(int32_t n);
// The mission that follows a finished one (held at the int32 range) and one that ran out (three back, 1 at least).
int32_t missionAfterWin(int32_t id);
int32_t missionAfterExpiry(int32_t id);

// Whole percent of the objective reached (truncated, exact for any 64-bit values); 0 for an objective of 0.
int64_t missionPercent(int64_t actual, int64_t objetivo);
// The panel's reward line: "1,000 <ICON>A</ICON>/1 <ICON>D</ICON>".
std::string missionRewardLine(int32_t coins, int32_t vip);

// One thing a game did that may count toward the current mission. Made by the named constructors only.
struct MissionPlay {
    enum class Kind {
        SlotSpin,        // a slot spin, paid or a welcome free play
        SlotWin,         // a slot or bonus-board win paid outside free spins
        FreeSpinRun,     // the coins of a whole run of free spins, at its end
        PokerDeal,       // a video-poker deal
        PokerWin,        // a video-poker win
        KenoHit,         // a drawn keno ball that hits a pick
        KenoRound,       // a keno round's hits
        KenoPay,         // a keno pay, as a multiple of the bet
        TournamentPlace, // the final place the tournament result card shows
    };
    Kind kind;
    int64_t coins = 0; // bet or win in coins
    float credits = 0; // win in credits (multiples of the bet); keno: the pay multiple
    int32_t count = 0; // hands, hits or place

    static MissionPlay slotSpin(int64_t betCoins) { return {Kind::SlotSpin, betCoins}; }
    static MissionPlay slotWin(int64_t coins, float credits) { return {Kind::SlotWin, coins, credits}; }
    static MissionPlay freeSpinRun(int64_t coins) { return {Kind::FreeSpinRun, coins}; }
    static MissionPlay pokerDeal(int64_t betPerHand, int32_t hands) { return {Kind::PokerDeal, betPerHand, 0, hands}; }
    static MissionPlay pokerWin(int64_t coins, float credits, int32_t hands) {
        return {Kind::PokerWin, coins, credits, hands};
    }
    static MissionPlay kenoHit() { return {Kind::KenoHit}; }
    static MissionPlay kenoRound(int32_t hits) { return {Kind::KenoRound, 0, 0, hits}; }
    static MissionPlay kenoPay(float multiple) { return {Kind::KenoPay, 0, multiple}; }
    static MissionPlay tournamentPlace(int32_t place) { return {Kind::TournamentPlace, 0, 0, place}; }
};

// What the play adds to a mission of type `tipo` with parameter `param1` (0 when it does not count).
// Also counts the type "25WIN", which no mission uses.
int64_t missionProgress(std::string_view tipo, int64_t param1, const MissionPlay& play);

// Adds the play's progress to "EVENT_ACTUAL" (held at the int64 range) by "EVENT_TIPO" and "EVENT_PARAM1_L";
// writes nothing when it adds nothing. Returns what it added.
int64_t advanceMission(eng::Store& store, const MissionPlay& play);

} // namespace economy
