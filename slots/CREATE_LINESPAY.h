// `CREATE_LINESPAY` on the lobby object "CREATE_LINESPAY": the payline objects of the machine being played,
// made from the template "PREF_LINE" when the machine loads, and the show of the last spin's wins that runs
// between spins: each winning payline in turn (or, on a 243-ways machine, each winning symbol), held 1.5 s,
// the cycle starting again until the next spin closes it. One show at a time: starting a show ends the one
// running and takes down what it had up, and closing ends it at once.
//
// The show reads the reels (row positions, row lights, win frames) and lights cells of three- and four-reel
// machines through the controller (slots::LinesHost, found on "MAQ"). What a step lights is decided by the
// pure helpers below, which the controller also uses for the 243-ways cell flags it hands to the show.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "slots/evaluate.h"
#include "slots/host_ref.h"
#include "slots/machine_data.h"
#include "slots/paylines.h"
#include "slots/spin_state.h"

struct REEL_CS;

namespace slots {

// The slot controller as the line show sees it.
struct LinesHost {
    virtual ~LinesHost() = default;
    // `ENCENDER_FOCO`: lights and blinks one winning cell (reel index from 0, row 0 top, silhouette index).
    virtual void ENCENDER_FOCO(int REEL, int row, int SILUETA) = 0;
    // The loaded machine's record; nullptr before a machine is loaded.
    virtual const MachineData* loadedMachine() const = 0;
    // The cells of the last draw (`RELS_1`..`RELS_5`).
    virtual const Cells& drawnCells() const = 0;
};

// The machine's reels in reel order (the controller's `REELS`).
using ReelList = std::vector<eng::Handle<REEL_CS>>;
// What the show is given, in the shapes of the evaluation's records.
using LineCredits = decltype(SpinRecords::LINES_PREMIADA); // credits by line number; 0 not read, 0 = no win
using LineRuns = decltype(SpinRecords::LINES_CONTINUA);    // run value by line number
using SymbolWins = decltype(SpinRecords::SYMBOL_PREMIADA); // 243 ways: 1 = the symbol won
using SymbolCells = std::array<std::string, MAX_SYMBOLS>;  // 243 ways: cell flags by symbol (waysCellFlags)

// Run value of a three- or four-reel payline that counts every non-blank cell.
constexpr int EVERY_CELL = NO_LINE;
// Silhouette of the four-reel machine's fourth-reel cell, lit with every winning line.
constexpr int FOURTH_REEL_SILUETA = 10;
constexpr int WAYS_CELLS = 15;

// One cell a step of the show lights: a reel index, a row (0 top) and, for `ENCENDER_FOCO`, a silhouette.
struct LitCell {
    int8_t reel = 0, row = 0, silueta = 0;
};
struct LitCells {
    std::array<LitCell, WAYS_CELLS> cell{};
    int count = 0;
    void add(int reel, int row, int silueta) { cell[size_t(count++)] = {int8_t(reel), int8_t(row), int8_t(silueta)}; }
};

// Cells a winning payline lights on a three- or four-reel machine: each of reels 1 to 3 whose cell on the
// line is a symbol of the machine, when `run` is EVERY_CELL, or the cell holds the run's symbol, or a symbol of
// kind "WILD" or "FREESPIN_WILD"; then, on a four-reel machine, reel 4's middle cell.
LitCells lineCells(const MachineData& machine, const Cells& cells, const LineRows& rows, int run);

// Win frames of a five-reel payline: the line's row on reels 1 to run + 1 (run is the last reel's index).
LitCells lineFrames(const LineRows& rows, int run, int reels);

// The fifteen cell flags of a 243-ways win of `symbol` that reaches `reach` reels, reel 1 top row first: "1"
// where the cell shows the symbol or a symbol of kind "WILD" on reels 1 to `reach`, joined by "_".
std::string waysCellFlags(const MachineData& machine, const Cells& cells, int symbol, int reach);
// The cells whose flag is "1" (flag p: reel p / 3, row p mod 3). Anything but "1" reads as "0"; flags past the
// fifteenth are ignored.
LitCells waysCells(std::string_view flags);

} // namespace slots

struct CREATE_LINESPAY : eng::Component {
    std::string PREF_LINE = "PREF_LINE";           // template of one payline object with a line renderer
    std::vector<eng::Handle<eng::Object>> GO_LINE; // payline n at index n - 1; empty on a 243-ways machine
    bool CERRAR_VISIONADO = true;                  // the show is closed
    std::vector<eng::Handle<eng::LineRenderer>> LINE;
    int N_LINES = 0;                     // not used here
    eng::Material MATERIAL_CUADRADO;     // "_Color": colour of the win frames; the frames shown take it
    std::vector<eng::Vec3> V_LINES;      // local position of payline n at index n - 1
    std::vector<std::string> LINES_CODE; // payline n at index n; index 0 empty
    std::vector<eng::Color> colors;      // payline n at index n - 1; on 243 ways symbol s at index s
    slots::HostRef<slots::LinesHost> MECANIC_SLOT;

    void start() override;

    // Machine load: the payline objects of `lines` lines (1 to 9, 20; 243 makes none) across `reels`.
    void CREATELINES(int lines, const slots::ReelList& reels);
    // Start of every spin: closes the show and takes down every payline object, row light and frame it lit.
    void OCULTARLINES(int lines = 0);
    // Starts the payline show of a spin on this component and returns it; a show already running ends first.
    eng::RoutineHandle MOSTRARLINES(const slots::LineCredits& LINES_PREMIADA, const slots::ReelList& reels,
                                    const slots::LineRuns& LINES_CONTINUA);
    // The same for a 243-ways spin, symbol by symbol.
    eng::RoutineHandle MOSTRARLINES243(const slots::SymbolWins& SYMBOL_PREMIADA, const slots::ReelList& reels,
                                       const slots::SymbolCells& cells);
    // A show is running.
    bool isShowing() const { return !show_.done(); }

private:
    void CARGAR20LINES();
    void CARGARLINES(int lines);
    void makeLine(int n);
    void setFrameColour(eng::Color c);
    eng::Color colourOf(int index);
    REEL_CS* reel(int index) const;
    void showFrames(const slots::LitCells& frames);
    void takeDownFrames();
    void rowLightOff(int reel, int row);
    void showLine(int n);
    void takeDownLine(int n);
    eng::Routine linesShow();
    eng::Routine waysShow();

    slots::ReelList reels_;
    slots::LineCredits credits_{};
    slots::LineRuns runs_{};
    slots::SymbolWins symbols_{};
    slots::SymbolCells symbolCells_{};
    slots::LitCells framesUp_; // the win frames the show has up, taken down by the next step or the close
    eng::RoutineHandle show_;
    bool warnedColours_ = false;
};
