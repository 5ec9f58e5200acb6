// The profile of a guest past the first run, for programs that play the lobby: the notice accepted, logged in
// as a guest, the tour done and neither wheel due, so no card of the lobby comes up at start.
#pragma once
#include "engine/store.h"

inline void makeReturningPlayer(eng::Store& s, int sessions) {
    s.setInt("SESION", sessions);
    s.setInt("USER_CONECTADO", 2);
    s.setBool("AVISO", true);
    s.setInt("TUTO", 3);
    s.setString("TIME_DIARY", "12/31/2099 11:00:00 PM");
    s.setString("TIME_BONUS", "12/31/2099 11:00:00 PM");
}
