// The win evaluation: settles every payline of a spin (or the 243 ways) into the spin's records: credits,
// free spins, a respin, a bonus start, the progressive jackpot, five of a kind, the "PROGRES" streak and
// tournament points. Pure: reads the record and the cells, updates the mode state, fills caller-owned records.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "slots/jackpot.h"
#include "slots/machine_data.h"
#include "slots/paylines.h"
#include "slots/spin_state.h"

namespace slots {

// Tournament points per credit by bet step (`CONVERSOR`).
extern const std::array<float, BET_STEPS> CONVERSOR;
// `SUMARPUNTOSTORNEO`: points for `credits` at a bet step; 0 for a step outside the ladder.
float SUMARPUNTOSTORNEO(int betStep, float credits);

// A paying combination of a line: its scatter, or the step whose pay the line records. `symbol` is the id of the
// symbol whose table paid, or GROUP_COMBINATION for the machine's first group; `count` the symbols counted.
struct Combination {
    int symbol = -1;
    int count = 0;
    bool operator==(const Combination&) const = default;
};
constexpr int GROUP_COMBINATION = -2;

// The combination's name in the statistics lists: the symbol's (or group's) NOMBRE, "(", the count, ")".
std::string combinationName(const MachineData& machine, const Combination& combination);

struct EvalInput {
    int DENOM = 0;               // bet step of the spin
    bool statisticsMode = false; // play-statistics mode: no tournament points for coins
    int64_t JACKPOT_1_BASE = JACKPOT_BASE_COINS;
    int64_t JACKPOT_1_INC = JACKPOT_GROWTH_COINS;
    std::optional<int64_t> jackpotSeconds;            // since the last win on the game clock; unset clock: none
    std::vector<std::string>* logLines = nullptr;     // when set, the evaluation's log lines are appended here
    std::vector<Combination>* combinations = nullptr; // when set, every paying combination is appended here
};

constexpr int NO_LINE = 99;

struct SpinRecords {
    float RECUENTO_COIN = 0;
    float RECUENTO_FREE = 0;
    int SCATTER_GLOBAL = 0;
    int ID_SCATTER_GLOBAL = -1;
    int TOTAL_BONUS = 0;
    bool KING = false;
    std::array<float, MAX_LINES + 1> LINES_PREMIADA{};             // by line number; entry 0 not used
    std::array<int, MAX_SYMBOLS + MAX_LINES + 1> LINES_CONTINUA{}; // by line, or by symbol on 243 ways
    std::array<int, MAX_SYMBOLS> SYMBOL_PREMIADA{};                // 243 ways: 1 = the symbol won
    float PUNTOS_TORNEO = 0;                                       // points this spin earned
    bool bonusStart = false;                                       // a board game is handed over to (once per spin)
    int respinReel = -1;                                           // reel index 0 to 2 a respin was granted for
    int jackpotTier = -1;                                          // won tier, paid in coins through the lobby
    int64_t jackpotCoins = 0;
    // Bit k: the evaluation wrote entry k of the tables above, so the next one clears only those entries.
    uint64_t written = 0;

    // Back to the values of a fresh record, table entries cleared only where they were written.
    void reset();
    bool operator==(const SpinRecords&) const = default;
};

constexpr size_t CELL_VALUES = MAX_SYMBOLS + 1; // a symbol id or a blank

// Kind bits of a cell (1 << MODO; a blank its own bit).
constexpr uint16_t BLANK_BIT = 1u << 15;
constexpr uint16_t NORMAL_BIT = 1u << unsigned(KIND::NORMAL);
constexpr uint16_t GROUP_BIT = 1u << unsigned(KIND::GROUP_1);
constexpr uint16_t GLOBAL_BIT = 1u << unsigned(KIND::SCATTER_GLOBAL);
constexpr uint16_t WILD_BIT = 1u << unsigned(KIND::WILD);

// What a line reads of the symbol in a cell, for every cell of every spin, packed in one small table.
struct CellFacts {
    KIND MODO = KIND::NORMAL;
    bool blank = true;
    bool MULTIPLICADOR_FIJO = false;
    int ID = -1;
    int MULTIPLICADOR = 0;
};

// A machine's evaluation tables, built once per machine load: cell facts by cell id + 1 (entry 0, and every id
// outside the machine's range, is a blank), and the pays of a run of 1 to 5 of each symbol and of the group.
struct EvalTables {
    std::array<CellFacts, MAX_SYMBOLS + 1> cells{};
    std::array<uint16_t, MAX_SYMBOLS + 1> kindBits{};
    uint16_t quietLineBits = 0; // the kinds a line that pays nothing may hold
    // By line: its rows, and bit 3 * reel + row for each cell it counts.
    std::array<LineRows, MAX_LINES> lineRows{};
    std::array<uint16_t, MAX_LINES> lineCells{};
    // A line of quiet kinds whose runs pay nothing may settle as a loss without its counters: no colour,
    // combination or doubled pays, and ids that are their symbols' indexes.
    bool quickLines = false;
    std::array<std::array<float, 5>, MAX_SYMBOLS> runPays{};
    uint16_t wildIds = 0, scatterGlobalIds = 0; // bit k: symbol k is a wild, a scatter-global
    // Off five reels: bit (a + 1) * 17 * 17 + (b + 1) * 17 + c + 1 set when the line a, b, c is quiet.
    std::array<uint64_t, (CELL_VALUES * CELL_VALUES * CELL_VALUES + 63) / 64> quietTriples{};
    std::array<float, 5> groupPays{}; // the first group's pays for 1 to 5 of its symbols
};
EvalTables evalTables(const MachineData& machine);

// Evaluates a spin whose reels have stopped. Ids outside the machine's range in `cells` count as blanks.
void evaluateSpin(const MachineData& machine, const EvalTables& tables, const Cells& cells, const EvalInput& input,
                  ModeState& state, SpinRecords& records);
// The same, building the machine's tables for this one spin.
void evaluateSpin(const MachineData& machine, const Cells& cells, const EvalInput& input, ModeState& state,
                  SpinRecords& records);

} // namespace slots
