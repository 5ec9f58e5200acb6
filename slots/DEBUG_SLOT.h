// `DEBUG_SLOT` on the lobby object "DEBUG_SLOT": the play-statistics panel. It holds the slot controller's
// statistics switch `endebug` (off unless switched on: ordinary play never runs in it), the counters the
// controller keeps while the switch is on, and writes them to its text box twice a second while it is on.
//
// While the switch is on the controller plays without reels, spin loop, bet effect and mission progress,
// charges and credits no coins, writes no uploaded statistics ("L_SPIN", "L_WIN" and their per-machine
// keys), credits bonus games at their fixed values instead of playing them, and still shows the win
// banners. It reports to the panel through the calls below; a win is reported once, from the controller's
// win statistics (`SPINLOG_WIN`), and nowhere else.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "slots/machine_data.h"

namespace slots {

// The six counters the panel shows.
struct DebugCounters {
    float jugadas = 0;    // plays
    float ganancias = 0;  // credits won
    float MAJOR = 0;      // biggest win of one play, in credits
    float SINPREMIOS = 0; // plays without a win
    float FREESPIN = 0;   // bonus starts of machines 10 and 11
    float RETIGGER = 0;   // bonus starts of machine 13
};

// The panel's text, one line per counter. With no play counted the two percentages read 0.
std::string debugPanelText(const DebugCounters& counters);

} // namespace slots

struct DEBUG_SLOT : eng::Component, slots::DebugCounters {
    eng::Handle<eng::TextBox> tx_debugslot; // set in the scene
    std::string text;                       // the panel's last text
    bool endebug = false;
    std::vector<std::string> symbolos_nombre; // paying combinations ("name(count)") and their hits
    std::vector<int> symbolos_veces;

    // The refresh runs while the panel's object is active.
    void onEnable() override;
    void onDisable() override;

    // `Debug_SLOT`: the switch on or off.
    void setDebug(bool on) { endebug = on; }
    // A play of the statistics mode; `won` false counts it among the plays without a win.
    void countPlay(bool won);
    // A win in credits: the winnings and the biggest win.
    void countWin(float credits);
    // A bonus start on a board: the offer game and the door ladder count as free spins, the doors and hydra as
    // a retrigger.
    void countBonus(slots::BoardKind board);
    // A paying combination, listed under `name` with one hit more.
    void countCombination(std::string_view name);
    // "DEBUG_STOP": the six counters and the combination lists back to zero, and the switch off.
    void DEBUG_STOP();
    // Builds the text and writes it to the panel (the refresh does this every 0.5 s while the switch is on).
    void refreshText();

private:
    eng::Routine refreshEvery();
    eng::RoutineHandle refresh_;
};
