// Headless paid spins: the payout hand-off, free-spin runs and respins as the controller runs them.
#include "slots/simulator.h"

#include <algorithm>
#include <cmath>

#include "slots/bonus_value.h"
#include "slots/draw.h"
#include "slots/evaluate.h"
#include "slots/free_spins.h"

namespace slots {
namespace {

// Plays paid spins one after another and adds up the credits each one leads to. play() draws and
// evaluates a spin, then settle() follows whatever it granted, a respin by recursion or free spins
// through freeRun(), until nothing is left. spin() and evaluate() leave their result in rec_,
// which the next evaluation replaces, so it has to be read first. Cells, random stream and most of
// the mode state carry over, so figures depend on the order of play. The machine is held by
// reference and must outlive the player.
class Player {
public:
    Player(const MachineData& m, uint64_t seed, bool countCombinations)
        : m_(m),
          tables_(CARGARSIMBOLOS(m)),
          evalTables_(evalTables(m)),
          cells_(restCells(m)),
          random_(seed),
          bonus_(bonusGameValue(m.traits.board)) {
        // Without this pointer found_ stays empty and the counting loop in evaluate() does
        // nothing. It points into this very object, so a copied Player would still refer to the
        // first one's list.
        if (countCombinations) input_.combinations = &found_;
    }

    // One paid spin and everything it leads to; returns its credits.
    std::map<std::pair<int, int>, int64_t> combinations;

    double play(SimFigures& f) {
        freeStarted_ = bonusStarted_ = false;
        // Only the free-spin count is reset here; the streak and the ladder step carry over from
        // the paid spin before.
        st_.GIROSFREE = -1;
        spin();
        const double won = settle();
        f.hits += won > 0;
        f.freeStarts += freeStarted_;
        f.bonusStarts += bonusStarted_;
        return won;
    }

private:
    void spin() {
        drawSpin(m_, tables_, st_, random_, cells_);
        // The flag is still set while drawSpin runs and is cleared before the evaluation, so one
        // respin is not started twice.
        if (st_.RESPIN_BOOL) { // the respin's start: it runs outside free spins
            st_.GIROSFREE = -1;
            st_.RESPIN_BOOL = false;
        }
        evaluate();
    }
    void evaluate() {
        evaluateSpin(m_, evalTables_, cells_, input_, st_, rec_);
        for (const Combination& c : found_) ++combinations[{c.symbol, c.count}];
        found_.clear();
    }
    double boards() {
        if (!rec_.bonusStart) return 0;
        bonusStarted_ = true;
        return bonus_;
    }
    // The payout hand-off of the spin just evaluated, outside free spins.
    double settle() {
        double won = boards();
        if (rec_.RECUENTO_FREE == 0) return won + rec_.RECUENTO_COIN;
        freeStarted_ = true;
        if (m_.featureMode == FeatureMode::RESPIN) { // the granting spin pays what it recorded, then the respin runs
            // These coins must be added before spin() replaces rec_. If the granting spin records
            // 2 and the respin 5 with no further grant, the result is 2 + 5 = 7.
            won += rec_.RECUENTO_COIN;
            spin();
            return won + settle();
        }
        // The granting spin's coins are not added here, because the first step of freeRun() adds
        // them with its factor.
        return won + freeRun();
    }
    double freeRun() {
        double total = 0;
        for (;;) {
            const int spins = int(std::lrint(rec_.RECUENTO_FREE)); // nearest, halves to even
            const FreeStep step = freeSpinStep(m_, st_, spins, random_);
            total += double(rec_.RECUENTO_COIN) * step.factor;
            // Tested after the addition, so the pay of the run's last spin is included.
            if (step.over) return total;
            drawSpin(m_, tables_, st_, random_, cells_);
            useFreeSpin(st_);
            evaluate();
            total += boards();
        }
    }

    const MachineData& m_;
    const DrawTables tables_;
    const EvalTables evalTables_;
    Cells cells_;
    eng::Random random_;
    const double bonus_;
    ModeState st_;
    SpinRecords rec_;
    EvalInput input_; // bet step 0
    std::vector<Combination> found_;
    bool freeStarted_ = false, bonusStarted_ = false;
};

uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

void SimFigures::add(const SimFigures& o) {
    spins += o.spins;
    credits += o.credits;
    hits += o.hits;
    freeStarts += o.freeStarts;
    bonusStarts += o.bonusStarts;
    maxWin = std::max(maxWin, o.maxWin);
    for (const auto& [combination, hits] : o.combinations) combinations[combination] += hits;
}

std::vector<SimShard> planShards(int machineId, int64_t spins, uint64_t seed, int shards) {
    shards = std::max(shards, 1);
    std::vector<SimShard> plan(static_cast<size_t>(shards));
    for (int i = 0; i < shards; ++i) {
        // The remainder goes to the first shards: 10 spins in 4 shards give 3, 3, 2 and 2.
        plan[i].spins = spins / shards + (i < spins % shards ? 1 : 0);
        // The shift binds tighter than the OR, so the machine id fills the high half and the shard
        // index the low half.
        plan[i].seed = mix(seed ^ mix(uint64_t(machineId) << 32 | uint64_t(i)));
    }
    return plan;
}

SimFigures simulateShard(const MachineData& machine, const SimShard& shard) {
    SimFigures f;
    Player player(machine, shard.seed, shard.countCombinations);
    for (int64_t i = 0; i < shard.spins; ++i) {
        const double won = player.play(f);
        f.credits += won;
        f.maxWin = std::max(f.maxWin, won);
    }
    f.spins = shard.spins;
    f.combinations = std::move(player.combinations);
    return f;
}

} // namespace slots
