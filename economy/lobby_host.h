// What the economy asks of the lobby, which sits in a later layer. Of the controller: the header refresh after
// a balance change, the refresh of the cashier pages, and a card by mode (the VIP card when the level rises);
// the controller on "SCRIPT" implements it. Of the next-tournament countdown on "NEXTTOURNAMENT": the name and
// countdown the lobby's sign shows. The economy finds each by object name and skips the call without it.
#pragma once
#include <string>

#include "engine/routine.h"

namespace economy {

struct LobbyHost {
    virtual ~LobbyHost() = default;
    virtual void UPDATE_HEADER() = 0;
    virtual void REFRESCARMENU() = 0;
    virtual eng::RoutineHandle CARGAR_FULL(std::string MODO, bool IN) = 0;
};

struct NextTournamentSign {
    virtual ~NextTournamentSign() = default;
    virtual std::string nextName() const = 0;
    virtual std::string nextCountdown() const = 0;
};

} // namespace economy
