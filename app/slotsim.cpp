// lumaspire-slotsim: plays paid spins of the built-in slot machines through the game's own draw and
// evaluation on every core and prints return to player, hit, free-spin and bonus rates, the largest win and
// the speed. Same seed and thread count, same figures (the speed aside). --combinations also lists how often
// each paying combination was hit, by the names the statistics panel keeps.
//
//   lumaspire-slotsim [--machine N] [--spins N] [--seed S] [--threads T] [--csv | --combinations]
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "slots/evaluate.h"
#include "slots/machine_data.h"
#include "slots/simulator.h"

namespace {

struct Options {
    int machine = 0; // 0 = all fifteen
    long long spins = 1000000;
    unsigned long long seed = 1;
    int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    bool csv = false;
    bool combinations = false;
};

int usage(const char* why) {
    std::fprintf(stderr,
                 "lumaspire-slotsim: %s\nusage: lumaspire-slotsim [--machine N] [--spins N] [--seed S] "
                 "[--threads T] [--csv | --combinations]\n",
                 why);
    return 2;
}

bool wholeNumber(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && out >= lo && out <= hi;
}

// Returns 0 when the arguments are good, else the exit code after the usage line.
int parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--csv" || arg == "--combinations") {
            (arg == "--csv" ? o.csv : o.combinations) = true;
            if (o.csv && o.combinations) return usage("--combinations has no CSV form");
            continue;
        }
        if (i + 1 >= argc) return usage(("missing value or unknown option " + arg).c_str());
        long long v = 0;
        const char* value = argv[++i];
        if (arg == "--machine" && wholeNumber(value, 1, slots::MACHINE_COUNT, v))
            o.machine = int(v);
        else if (arg == "--spins" && wholeNumber(value, 1, 1000000000000LL, v))
            o.spins = v;
        else if (arg == "--seed" && wholeNumber(value, 0, INT64_MAX, v))
            o.seed = (unsigned long long)v;
        else if (arg == "--threads" && wholeNumber(value, 1, 1024, v))
            o.threads = int(v);
        else
            return usage(("bad option " + arg + " " + value).c_str());
    }
    return 0;
}

slots::SimFigures run(const slots::MachineData& machine, const Options& o) {
    std::vector<slots::SimShard> plan = slots::planShards(machine.ID, o.spins, o.seed, o.threads);
    for (slots::SimShard& shard : plan) shard.countCombinations = o.combinations;
    std::vector<slots::SimFigures> parts(plan.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < plan.size(); ++i)
        workers.emplace_back([&, i] { parts[i] = slots::simulateShard(machine, plan[i]); });
    for (std::thread& w : workers) w.join();
    slots::SimFigures total;
    for (const slots::SimFigures& p : parts) total.add(p); // shard order keeps the sums reproducible
    return total;
}

void print(int id, const slots::SimFigures& f, double perSecond, bool csv) {
    if (csv) {
        std::printf("%d,%lld,%.6f,%.6f,%.6f,%.6f,%.2f,%.0f\n", id, (long long)f.spins, f.rtp(), f.hitRate(),
                    f.freeSpinRate(), f.bonusRate(), f.maxWin, perSecond);
        return;
    }
    std::printf("%7d %12lld %8.2f%% %8.2f%% %9.3f%% %9.3f%% %11.2f %12.0f\n", id, (long long)f.spins, 100 * f.rtp(),
                100 * f.hitRate(), 100 * f.freeSpinRate(), 100 * f.bonusRate(), f.maxWin, perSecond);
}

void printCombinations(const slots::MachineData& machine, const slots::SimFigures& f) {
    for (const auto& [key, hits] : f.combinations) {
        const std::string name = slots::combinationName(machine, {key.first, key.second});
        std::printf("        %-28s %12lld %9.4f%%\n", name.c_str(), (long long)hits,
                    100 * double(hits) / double(f.spins));
    }
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (const int bad = parse(argc, argv, o)) return bad;
    eng::log::setQuiet(true);
    const slots::MachineSet set = slots::loadBuiltInMachines();
    if (!set.ok) {
        std::fprintf(stderr, "lumaspire-slotsim: %s\n", set.error.c_str());
        return 1;
    }
    if (o.csv)
        std::printf("machine,spins,rtp,hit_rate,free_spin_rate,bonus_rate,max_win_credits,spins_per_second\n");
    else
        std::printf("machine        spins      rtp      hit  free spin      bonus     max win      spins/s\n");
    for (const slots::MachineData& machine : set.machines) {
        if (o.machine != 0 && machine.ID != o.machine) continue;
        const auto start = std::chrono::steady_clock::now();
        const slots::SimFigures f = run(machine, o);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        print(machine.ID, f, seconds > 0 ? double(f.spins) / seconds : 0, o.csv);
        if (o.combinations) printCombinations(machine, f);
    }
    return 0;
}
