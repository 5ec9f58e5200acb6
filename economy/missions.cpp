// Mission chain, progress percent and the progress rule of every game (see missions.h).
#include "economy/missions.h"

#include "economy/numbers.h"
#include "engine/store.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace economy {

namespace {

// Picks missions by number and scores plays against them. missionFor reads a table row in the
// fixed range and builds later missions by formula. For scoring, advanceMission takes the current
// type and parameter from the store, missionProgress chooses the rule for that type, and the rule
// checks the play's kind before its numbers. The result is added to a stored counter; nothing here
// compares that counter with the objective.
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

// Views keep the table constexpr; missionFor copies them into the strings a Mission owns. `param1`
// changes meaning with `tipo`.
struct MissionRow {
    std::string_view msg, tipo;
    int64_t objetivo, param1;
    int32_t time, wincr, winvip;
};

// Missions 1 to 24.
constexpr std::array<MissionRow, kFixedMissions> kMissions = {{
    {"WIN 5,000 <ICON>A</ICON> AND GET YOUR REWARD", "SLOT_CREDIT", 5'000, 0, 1'200, 1'000, 1},
    {"PLAY 50 SPINS OF 250 <ICON>A</ICON> BEFORE TIME ENDS", "SPIN", 50, 250, 600, 2'000, 1},
    {"WIN 25,000 <ICON>A</ICON> BEFORE TIME ENDS", "SLOT_CREDIT", 25'000, 0, 1'200, 5'000, 1},
    {"PLAY 75 SPINS OF 500 <ICON>A</ICON> BEFORE TIME ENDS", "SPIN", 75, 500, 600, 7'500, 1},
    {"GET 5 MEGA WINS. NON-BONUS SPINS ONLY", "10WIN", 5, 0, 1'800, 10'000, 1},
    {"WIN 10,000 COINS OR MORE, 5 TIMES", "WINMIN", 5, 10'000, 600, 20'000, 2},
    {"WIN 250,000 <ICON>A</ICON>", "SLOT_CREDIT", 250'000, 0, 1'200, 25'000, 2},
    {"MATCH 100 NUMBERS ON KENO", "KENO_MATCH", 100, 0, 7'200, 30'000, 2},
    {"PLAY 100 SPINS OF 1,000 <ICON>A</ICON>", "SPIN", 100, 1'000, 600, 35'000, 2},
    {"GET ANY PRIZE ON TOURNAMENT", "TOUR", 1, 10'000, 14'400, 40'000, 2},
    {"WIN 1,000,000 <ICON>A</ICON>", "SLOT_CREDIT", 1'000'000, 0, 1'200, 50'000, 2},
    {"WIN 25,000 COINS OR MORE, 5 TIMES", "WINMIN", 5, 25'000, 600, 75'000, 2},
    {"PLAY 100 SPINS OF 10,000 <ICON>A</ICON>", "SPIN", 100, 10'000, 600, 90'000, 2},
    {"WIN 5,000,000 <ICON>A</ICON>", "SLOT_CREDIT", 5'000'000, 0, 1'200, 110'000, 3},
    {"GET 10 MEGA WINS. NON-BONUS SPINS ONLY", "10WIN", 10, 0, 1'800, 130'000, 3},
    {"MATCH 250 NUMBERS ON KENO", "KENO_MATCH", 250, 0, 7'200, 140'000, 3},
    {"FINISH 10TH OR BETTER ON TOURNAMENT", "TOUR", 1, 10, 14'400, 150'000, 3},
    {"PLAY 150 SPINS OF 100,000 <ICON>A</ICON>", "SPIN", 150, 100'000, 600, 200'000, 3},
    {"WIN 15,000,000 <ICON>A</ICON>", "SLOT_CREDIT", 15'000'000, 0, 1'200, 250'000, 3},
    {"FINISH THIRD OR BETTER ON TOURNAMENT", "TOUR", 1, 3, 14'400, 300'000, 4},
    {"WIN 250,000 COINS OR MORE, 10 TIMES", "WINMIN", 10, 250'000, 1'200, 400'000, 4},
    {"GET 20 MEGA WINS. NON-BONUS SPINS ONLY", "10WIN", 20, 0, 3'600, 450'000, 4},
    {"MATCH 6 OR MORE NUMBERS ON KENO, 5 TIMES", "KENO_WIN", 5, 6, 7'200, 500'000, 5},
    {"FINISH FIRST ON TOURNAMENT", "TOUR", 1, 1, 14'400, 300'000, 5},
}};

// The generated tail: ever larger coin wins.
constexpr int64_t kTailObjective = 50'000'000;
constexpr int64_t kTailCoins = 1'000'000;
constexpr int32_t kTailTime = 1'200;
constexpr int32_t kTailVip = 5;

Mission generated(int32_t n) {
    // Steps count from 1 at mission 25, so mission 30 has step 6: an objective of 300,000,000 and
    // a reward of 6,000,000 coins. Widening `n` first keeps the products below in 64 bits.
    const int64_t step = int64_t{n} - kFixedMissions;
    Mission m;
    m.id = n;
    m.time = kTailTime;
    m.tipo = "SLOT_CREDIT";
    m.objetivo = step * kTailObjective;
    m.msg = "WIN " + formatN0(m.objetivo) + " <ICON>A</ICON>";
    // The reward key is 32-bit: past mission 2,171 it would wrap.
    m.wincr = clampToInt32(step * kTailCoins);
    m.winvip = kTailVip;
    return m;
}

} // namespace

Mission missionFor(int32_t n) {
    assert(n >= 1);
    if (n > kFixedMissions) return generated(n);
    const MissionRow& row = kMissions[static_cast<std::size_t>(n - 1)];
    // The values follow Mission's field order, not the row's: time moves up to second place, and
    // the bare 0 is param2.
    return {n,         row.time,  std::string(row.msg), std::string(row.tipo), row.objetivo, row.param1, 0,
            row.wincr, row.winvip};
}

// The maximum is tested first because adding 1 to it would overflow. An id of 0 or less leads to
// mission 1.
int32_t missionAfterWin(int32_t id) { return id == kInt32Max ? id : std::max(id + 1, 1); }

// Mission 10 falls back to 7 and mission 5 to 2; 4 and below restart at 1.
int32_t missionAfterExpiry(int32_t id) { return id > 4 ? id - 3 : 1; }

int64_t missionPercent(int64_t actual, int64_t objetivo) {
    // An objective of 0 leaves before the division. The percent is not capped: 7,500 of 5,000
    // gives 150.
    if (objetivo == 0) return 0;
    // 128 bits: a late mission's objective times 100 is past the int64 range.
    return static_cast<int64_t>(__int128{actual} * 100 / objetivo);
}

std::string missionRewardLine(int32_t coins, int32_t vip) {
    return formatN0(coins) + " <ICON>A</ICON>/" + std::to_string(vip) + " <ICON>D</ICON>";
}

namespace {

using Kind = MissionPlay::Kind;

int64_t one(bool counts) { return counts ? 1 : 0; }

// Coins won: every win of the slots, their bonus boards and free-spin runs, and of video poker.
int64_t slotCredit(const MissionPlay& p) {
    // Free-spin runs add their coins here, but they count neither as a big win nor toward a
    // minimum win.
    const bool win = p.kind == Kind::SlotWin || p.kind == Kind::FreeSpinRun || p.kind == Kind::PokerWin;
    return win ? p.coins : 0;
}

int64_t spins(const MissionPlay& p, int64_t minBet) {
    if (p.kind == Kind::SlotSpin) return one(p.coins >= minBet);
    // The minimum applies to the bet per hand, and the deal then counts once per hand: five hands
    // at 250 add 5 to a mission asking for 250.
    if (p.kind == Kind::PokerDeal && p.coins >= minBet) return p.count;
    return 0;
}

// A big win: `slotCredits` or more on a slot, a keno pay above `kenoAbove` times the bet, at least
// `pokerPerHand` credits per hand in video poker.
int64_t bigWin(const MissionPlay& p, float slotCredits, float kenoAbove, float pokerPerHand) {
    switch (p.kind) {
    case Kind::SlotWin: return one(p.credits >= slotCredits);
    // Strictly above, unlike the slot and poker tests: with a limit of 4, a pay of exactly 4 times
    // the bet adds nothing.
    case Kind::KenoPay: return one(p.credits > kenoAbove);
    // The credits cover the whole deal, so the threshold grows with the hands: at 3 per hand, five
    // hands need 15.
    case Kind::PokerWin: return one(p.credits >= pokerPerHand * static_cast<float>(p.count));
    default: return 0;
    }
}

int64_t winAtLeast(const MissionPlay& p, int64_t minCoins) {
    return one((p.kind == Kind::SlotWin || p.kind == Kind::PokerWin) && p.coins >= minCoins);
}

} // namespace

int64_t missionProgress(std::string_view tipo, int64_t param1, const MissionPlay& play) {
    assert(play.coins >= 0 && play.count >= 0);
    if (tipo == "SLOT_CREDIT") return slotCredit(play);
    if (tipo == "SPIN") return spins(play, param1);
    if (tipo == "10WIN") return bigWin(play, 10, 4, 3);
    if (tipo == "25WIN") return bigWin(play, 25, 9, 10);
    if (tipo == "WINMIN") return winAtLeast(play, param1);
    if (tipo == "KENO_MATCH") return one(play.kind == Kind::KenoHit);
    if (tipo == "KENO_WIN") return one(play.kind == Kind::KenoRound && play.count >= param1);
    // `count` is a place here, so lower is better and the test runs opposite to the keno one: a
    // parameter of 10 accepts places 1 to 10. A type matching no test falls through to 0.
    if (tipo == "TOUR") return one(play.kind == Kind::TournamentPlace && play.count <= param1);
    return 0;
}

int64_t advanceMission(eng::Store& store, const MissionPlay& play) {
    const int64_t added = missionProgress(store.getString("EVENT_TIPO"), store.getLong("EVENT_PARAM1_L"), play);
    // Coin missions can add large wins, so the sum stops at the int64 maximum instead of wrapping
    // to a negative count.
    if (added != 0) store.setLong("EVENT_ACTUAL", saturatingAdd(store.getLong("EVENT_ACTUAL"), added));
    return added;
}

} // namespace economy
