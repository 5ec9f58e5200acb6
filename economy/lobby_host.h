// What the economy asks of the lobby controller, which sits in a later layer: the header refresh after a
// balance change, the refresh of the cashier pages, and a card by mode (the VIP card when the level rises).
// The controller on "SCRIPT" implements it; the economy finds it by object name and skips the call without it.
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

} // namespace economy
