// Applying a back-end reply of 100 members (restore entries, plain keys, the clock) through the link's
// dispatcher on a world with the economy, store writes included.
#include <benchmark/benchmark.h>

#include <string>

#include "backend/CONECT_BD.h"
#include "engine/log.h"
#include "engine/offline_services.h"
#include "scenes/scenes.h"

namespace {

// Six members in each of 15 rounds, nine REGALO_TIPO and one HOY2 make 6 * 15 + 9 + 1 = 100. Three
// of the six names carry no id and repeat with a new value each round, so only 50 names are
// distinct.
std::string hundredMembers() {
    std::string reply = "{";
    for (int id = 1; id <= 15; ++id) {
        reply += "\"RECU+int+L_SPIN_" + std::to_string(id) + "\":\"" + std::to_string(id * 7) + "\",";
        reply += "\"RECU+str+USER_FB_f" + std::to_string(id) + "\":\"value " + std::to_string(id) + "\",";
        reply += "\"FREQ_" + std::to_string(id) + "_V\":\"" + std::to_string(20 + id) + "\",";
        reply += "\"JACKPOT_1_GANADOR\":\"" + std::to_string(id) + "\",";
        reply += "\"MICODEREF\":\"CODE" + std::to_string(id) + "\",";
        reply += "\"RECU+long+EXP\":\"" + std::to_string(id * 1000) + "\",";
    }
    for (int i = 0; i < 9; ++i) reply += "\"REGALO_TIPO\":\"COIN\",";
    // The clock comes last and closes the object without a comma, since every member before it
    // ends in one.
    reply += "\"HOY2\":\"2026-05-01 10:20:30\"}";
    return reply;
}

void BM_ApplyAHundredMemberReply(benchmark::State& state) {
    eng::OfflineServices<eng::SilentSoundPool> services(1);
    services.world.build([&] {
        scenes::buildServerObjects(services.world);
        scenes::buildEconomyObjects(services.world);
    });
    CONECT_BD* link = services.world.findComponent<CONECT_BD>("SERVER");
    // Built once, outside the loop, so putting the text together is not timed; each pass applies
    // the same reply to the same world.
    const std::string reply = hundredMembers();
    eng::log::setQuiet(true);
    for (auto _ : state) benchmark::DoNotOptimize(link->RECIBIR_JSON(reply));
    eng::log::setQuiet(false);
    // The 100 must match the member count of hundredMembers(), or the items per second come out
    // wrong.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ApplyAHundredMemberReply);

} // namespace
