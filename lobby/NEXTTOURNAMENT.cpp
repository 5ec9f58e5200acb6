// The next-tournament countdowns (see NEXTTOURNAMENT.h).
#include "lobby/NEXTTOURNAMENT.h"

#include "backend/CONECT_BD.h"
#include "economy/datetime.h"
#include "engine/log.h"
#include "engine/world.h"
#include "lobby/tournament_rules.h"

#include <limits>

namespace {

// The reply may give any int; the lowest one stays put rather than wrap.
void tickDown(int& seconds) {
    if (seconds > std::numeric_limits<int>::min()) --seconds;
}

} // namespace

void NEXTTOURNAMENT::update() {
    FRACCION += static_cast<float>(time().deltaTime);
    if (FRACCION < 1) return;
    FRACCION = 0;
    everySecond();
}

// A first countdown at or below 0 is due: a reply that gives a negative time must not tick on for ever
// without asking again.
void NEXTTOURNAMENT::everySecond() {
    if (NEXT_T_TIME1 > 0) {
        --NEXT_T_TIME1;
        tickDown(NEXT_T_TIME2);
        tickDown(SPECIAL_T_TIME);
        return;
    }
    if (!CONECT_BD) CONECT_BD = world().lookup<::CONECT_BD>("SERVER", "CONECT_BD");
    // The link's own guard lets one request run at a time.
    if (::CONECT_BD* link = CONECT_BD.get()) link->startRoutine(link->TOURNAMENT_NEXT());
}

bool NEXTTOURNAMENT::CARGAR_NEXT(std::string_view next1, std::string_view next2, std::string_view special) {
    std::string why;
    const auto read = lobby::parseNextTournaments(next1, next2, special, &why);
    if (!read) {
        eng::log::warn("NEXTTOURNAMENT: next tournaments refused (" + why + "): previous values kept");
        return false;
    }
    NEXT_T_NAME1 = read->next1.name;
    NEXT_T_TIME1 = read->next1.seconds;
    NEXT_T_NAME2 = read->next2.name;
    NEXT_T_TIME2 = read->next2.seconds;
    SPECIAL_T_NAME = read->special.name;
    SPECIAL_T_TIME = read->special.seconds;
    return true;
}

std::string NEXTTOURNAMENT::TIEMPO(int segundo) { return economy::countdownText(segundo); }
