// `NEXTTOURNAMENT` on "NEXTTOURNAMENT": the names and countdowns of the next two tournaments and of the special
// one, ticked once a second. When the first countdown is due it asks the back-end link for new data, again
// every second until it arrives. The lobby's next-tournament sign and the tournament panel read it.
#pragma once
#include <string>
#include <string_view>

#include "economy/lobby_host.h"
#include "engine/component.h"
#include "engine/handle.h"

struct CONECT_BD;

struct NEXTTOURNAMENT : eng::Component, economy::NextTournamentSign {
    std::string NEXT_T_NAME1, NEXT_T_NAME2, SPECIAL_T_NAME;
    int NEXT_T_TIME1 = 0, NEXT_T_TIME2 = 0, SPECIAL_T_TIME = 0;
    float FRACCION = 0;
    eng::Handle<::CONECT_BD> CONECT_BD; // looked up on "SERVER" when left empty

    void update() override;
    // Takes the three "name%seconds" entries of a reply. An entry that cannot be read keeps every previous
    // value (logged) and returns false.
    bool CARGAR_NEXT(std::string_view next1, std::string_view next2, std::string_view special);
    // "hh:mm:ss" of a count of seconds, days dropped.
    static std::string TIEMPO(int segundo);

    std::string nextName() const override { return NEXT_T_NAME1; }
    std::string nextCountdown() const override { return TIEMPO(NEXT_T_TIME1); }

private:
    void everySecond();
};
