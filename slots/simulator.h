// Headless play of paid spins through the same draw, evaluation and free-spin bookkeeping the slot controller
// uses: free spins and respins are played out, board games are credited at their expected pay
// (slots/bonus_value.h), and the spins run at bet step 0, a step without a jackpot tier. Work is split into
// shards with seeds derived from the seed and the shard index, so a seed and a shard count give the same
// figures whatever runs the shards.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "slots/machine_data.h"

namespace slots {

struct SimFigures {
    int64_t spins = 0;       // paid spins
    double credits = 0;      // won in credits (the bet is one credit), free spins and bonus games included
    int64_t hits = 0;        // paid spins that returned anything
    int64_t freeStarts = 0;  // paid spins that started free spins or a respin
    int64_t bonusStarts = 0; // paid spins whose play started a board game
    double maxWin = 0;       // largest return of one paid spin, in credits
    // Hits of each paying combination (slots/evaluate.h), by symbol and count; filled only when asked for.
    std::map<std::pair<int, int>, int64_t> combinations;

    void add(const SimFigures& other);
    double rtp() const { return spins ? credits / double(spins) : 0; }
    double hitRate() const { return spins ? double(hits) / double(spins) : 0; }
    double freeSpinRate() const { return spins ? double(freeStarts) / double(spins) : 0; }
    double bonusRate() const { return spins ? double(bonusStarts) / double(spins) : 0; }
};

struct SimShard {
    int64_t spins = 0;
    uint64_t seed = 0;
    bool countCombinations = false;
};

// Splits `spins` into `shards` parts (the first ones one spin larger) with their own seeds.
std::vector<SimShard> planShards(int machineId, int64_t spins, uint64_t seed, int shards);

// Plays one shard from a freshly loaded machine.
SimFigures simulateShard(const MachineData& machine, const SimShard& shard);

} // namespace slots
