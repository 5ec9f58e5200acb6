// The payline objects and the win show (see CREATE_LINESPAY.h).
//
// Sections: what a step lights (pure); building the lines; closing; the shows.
#include "slots/CREATE_LINESPAY.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "slots/REEL_CS.h"

namespace slots {
namespace {

constexpr eng::Color WHITE{1, 1, 1, 1};
// The hold is split into short waits so that a show can test CERRAR_VISIONADO between them instead
// of sleeping through the full time.
constexpr double HOLD_STEP = 0.1;
constexpr int HOLD_STEPS = 15;     // 1.5 s a line or symbol
constexpr float LINE_OVERHANG = 2; // the line runs on this far left of reel 1 and right of the last reel

// `run` holds either EVERY_CELL or a symbol id here, so a wild cell passes whatever symbol the
// line was won with.
bool countsOnLine(const SYMBOL& s, int id, int run) {
    return run == EVERY_CELL || id == run || s.MODO == KIND::WILD || s.MODO == KIND::FREESPIN_WILD;
}

} // namespace

// ---- what a step lights --------------------------------------------------------------------------------

LitCells lineCells(const MachineData& machine, const Cells& cells, const LineRows& rows, int run) {
    // At most one cell per reel is added, so the list holds four cells at the most. A negative row
    // means the line has no cell on that reel.
    LitCells out;
    for (int r = 0; r < 3; ++r) {
        const int row = rows.row[size_t(r)];
        if (row < 0) continue;
        const int id = cells.reels[size_t(r)][size_t(row)];
        if (id < 0 || id >= int(machine.SYMBOLOS.size())) continue; // a blank lights nothing
        const SYMBOL& s = machine.SYMBOLOS[size_t(id)];
        if (countsOnLine(s, id, run)) out.add(r, row, s.SILUETA);
    }
    // Added without looking at `run` or at what reel 4 shows: index 3 is the fourth reel and row 1
    // its middle.
    if (machine.N_REELS == 4) out.add(3, 1, FOURTH_REEL_SILUETA);
    return out;
}

LitCells lineFrames(const LineRows& rows, int run, int reels) {
    LitCells out;
    // `run` is a reel index here, not a symbol: with 5 reels, run 2 frames reels 0, 1 and 2. The
    // other two bounds keep a larger run inside the reels and the row table, and a negative run
    // frames nothing.
    const int last = std::min({run, reels - 1, MAX_REELS - 1});
    for (int r = 0; r <= last; ++r)
        if (rows.row[size_t(r)] >= 0) out.add(r, rows.row[size_t(r)], 0);
    return out;
}

std::string waysCellFlags(const MachineData& machine, const Cells& cells, int symbol, int reach) {
    std::string out;
    out.reserve(2 * WAYS_CELLS);
    for (int p = 0; p < WAYS_CELLS; ++p) {
        // Cells are numbered reel by reel, three rows each: p = 7 is reel index 2, row 1.
        const int reel = p / 3;
        const int id = cells.reels[size_t(reel)][size_t(p % 3)];
        // The range test comes first because a blank cell's id must not index SYMBOLOS.
        // FREESPIN_WILD does not count here, unlike in lineCells.
        const bool wild =
            id >= 0 && id < int(machine.SYMBOLOS.size()) && machine.SYMBOLOS[size_t(id)].MODO == KIND::WILD;
        if (p > 0) out += '_';
        // `reach` is a count while `reel` is an index, hence the + 1: with reach 3, p = 8 (reel
        // index 2) can be "1" and p = 9 (reel index 3) is "0" even if it shows the symbol.
        out += (id == symbol || wild) && reel + 1 <= reach ? '1' : '0';
    }
    return out;
}

LitCells waysCells(std::string_view flags) {
    LitCells out;
    int p = 0;
    // The test on `begin` ends the loop after the last flag, when `begin` is one past the text's
    // size, and keeps substr from throwing. "0_1" lights only reel 0, row 1; an empty text lights
    // nothing.
    for (size_t begin = 0; begin <= flags.size() && p < WAYS_CELLS; ++p) {
        size_t end = flags.find('_', begin);
        if (end == std::string_view::npos) end = flags.size();
        if (flags.substr(begin, end - begin) == "1") out.add(p / 3, p % 3, 0);
        begin = end + 1;
    }
    return out;
}

} // namespace slots

void CREATE_LINESPAY::start() {
    if (!MECANIC_SLOT) MECANIC_SLOT.find(world(), "MECANIC_SLOT");
}

// ---- building the lines --------------------------------------------------------------------------------

void CREATE_LINESPAY::CREATELINES(int lines, const slots::ReelList& reels) {
    // Must run before `reels_` and the line objects are replaced: it stops the show that uses them
    // and puts out lights and frames through the old reels.
    OCULTARLINES();
    reels_ = reels;
    for (auto& line : GO_LINE)
        if (line) world().destroy(line.get());
    GO_LINE.clear();
    LINE.clear();
    setFrameColour(slots::WHITE);
    if (lines == slots::WAYS_243) {
        // The single empty entry fills index 0, so showLine and takeDownLine find no code for any
        // payline number and return.
        LINES_CODE.assign(1, "");
        V_LINES.clear();
        return;
    }
    if (lines == 20)
        CARGAR20LINES();
    else
        CARGARLINES(lines);
    // The loaded positions set the limit, not the codes. Asking for 5 lines makes 5 of the
    // nine-line table; asking for more than the table holds makes what there is and logs it.
    const int made = std::clamp(lines, 0, int(V_LINES.size()));
    if (made != lines)
        eng::log::warn("CREATE_LINESPAY: no payline table for " + std::to_string(lines) +
                       " lines: " + std::to_string(made) + " made");
    for (int n = 1; n <= made; ++n) makeLine(n);
}

void CREATE_LINESPAY::CARGAR20LINES() {
    LINES_CODE.assign(1, "");
    V_LINES.clear();
    for (int n = 1; n <= int(slots::LINES_20.size()); ++n) {
        LINES_CODE.emplace_back(slots::lineCode(20, n));
        const slots::LinePosition p = slots::linePosition(20, n);
        V_LINES.push_back({p.x, p.y, p.z});
    }
}

// The nine-line table; fewer than 4 lines keep three positions, all in the middle.
void CREATE_LINESPAY::CARGARLINES(int lines) {
    LINES_CODE.assign(1, "");
    V_LINES.clear();
    // Codes are still loaded for the whole table when only three positions are, so LINES_CODE can
    // be longer than V_LINES and GO_LINE; showLine and takeDownLine therefore check GO_LINE's size
    // separately.
    const int positions = lines < 4 ? 3 : int(slots::LINES_9.size());
    for (int n = 1; n <= int(slots::LINES_9.size()); ++n) {
        LINES_CODE.emplace_back(slots::lineCode(lines, n));
        if (n > positions) continue;
        const slots::LinePosition p = slots::linePosition(lines, n);
        V_LINES.push_back({p.x, p.y, p.z});
    }
}

void CREATE_LINESPAY::makeLine(int n) {
    eng::Object* o = world().instantiate(PREF_LINE, &object());
    eng::LineRenderer* renderer = o ? o->get<eng::LineRenderer>() : nullptr;
    // Both handles are stored even when null, so that payline n stays at index n - 1 after a
    // failed instantiation.
    GO_LINE.emplace_back(o);
    LINE.emplace_back(renderer);
    if (!o) return; // the unknown template is logged by the world
    o->setName("LINE" + std::to_string(n));
    o->transform.position = V_LINES[size_t(n - 1)];
    // Hidden until showLine activates it.
    o->setActive(false);
    if (!renderer) return eng::log::warn("CREATE_LINESPAY: template \"" + PREF_LINE + "\" has no line renderer");
    const slots::LineRows rows = slots::decodeLine(LINES_CODE[size_t(n)]);
    const int reels = int(reels_.size());
    std::vector<eng::Vec3> points;
    // Points are collected for three or five reels only; with any other count the list stays empty
    // and the test below leaves the renderer alone.
    for (int r = 0; r < reels && (reels == 5 || reels == 3); ++r) {
        REEL_CS* cs = reel(r);
        // MARCALINEA takes the row as a one-character text, so row 2 is passed as "2". A reel
        // without a row on this line (-1) is passed as "0".
        const char code = char('0' + std::max<int>(rows.row[size_t(r)], 0));
        // Stopping early leaves fewer points than reels, so a half-built line is dropped in favour
        // of the template's points.
        if (!cs) break;
        points.push_back(cs->MARCALINEA(std::string_view(&code, 1)));
    }
    if (int(points.size()) == reels && reels > 0) { // other reel counts keep the template's points
        // The end points are copied before the insertion, which may move the vector's storage.
        // Five reels give seven points: one per reel plus the two overhanging ends.
        eng::Vec3 first = points.front(), last = points.back();
        first.x -= slots::LINE_OVERHANG;
        last.x += slots::LINE_OVERHANG;
        points.insert(points.begin(), first);
        points.push_back(last);
        renderer->points = std::move(points);
    }
    if (size_t(n - 1) < colors.size())
        renderer->startColor = renderer->endColor = colors[size_t(n - 1)];
    else if (!warnedColours_) {
        // The flag is shared with colourOf and not reset, so a short colour list is logged once
        // per component, not once per line.
        warnedColours_ = true;
        eng::log::warn("CREATE_LINESPAY: " + std::to_string(colors.size()) + " colours for line " + std::to_string(n) +
                       ": the template's colour kept");
    }
}

// This changes the material alone. Frames already up keep their colour until showFrames copies it
// again, so the colour has to be set before the frames are shown.
void CREATE_LINESPAY::setFrameColour(eng::Color c) { MATERIAL_CUADRADO.colors["_Color"] = c; }

// Returns nullptr for an index outside the current machine, so callers can walk fixed reel counts
// and test the result.
REEL_CS* CREATE_LINESPAY::reel(int index) const {
    return index >= 0 && size_t(index) < reels_.size() ? reels_[size_t(index)].get() : nullptr;
}

// ---- closing -----------------------------------------------------------------------------------------

void CREATE_LINESPAY::OCULTARLINES(int) {
    // The flag tells a running show to end at its next test, and stopRoutine ends it directly, so
    // it cannot light another step after the clean-up below.
    CERRAR_VISIONADO = true;
    stopRoutine(show_);
    takeDownFrames();
    // Clears all nine cells of the first three reels rather than the current line's, so it does
    // not depend on which step the show had reached.
    for (int r = 0; r < 3; ++r)
        for (int row = 0; row < 3; ++row) rowLightOff(r, row);
    if (reels_.size() == 4) rowLightOff(3, 1);
    // The objects are hidden, not destroyed: they are reused until the next CREATELINES.
    for (auto& line : GO_LINE)
        if (line) line->setActive(false);
}

void CREATE_LINESPAY::rowLightOff(int index, int row) {
    REEL_CS* cs = reel(index);
    // The row test matters because takeDownLine passes rows straight from the decoded line, where
    // -1 means no cell.
    if (!cs || row < 0 || row > 2) return;
    if (eng::Object* light = cs->SYMBOL_LUZ[size_t(row)].get()) light->setActive(false);
}

void CREATE_LINESPAY::showFrames(const slots::LitCells& frames) {
    // The old frames go first because `framesUp_` is overwritten below, and it is the sole record
    // of what has to be taken down.
    takeDownFrames();
    const eng::Color colour = MATERIAL_CUADRADO.color();
    for (int k = 0; k < frames.count; ++k) {
        const slots::LitCell& c = frames.cell[size_t(k)];
        REEL_CS* cs = reel(c.reel);
        if (!cs) continue;
        cs->MOSTRARCUADRADO(true, c.row);
        if (eng::SpriteRenderer* frame = cs->SYMBOL_LUZ_SR[size_t(c.row)].get()) frame->color = colour;
    }
    framesUp_ = frames;
}

void CREATE_LINESPAY::takeDownFrames() {
    for (int k = 0; k < framesUp_.count; ++k) {
        const slots::LitCell& c = framesUp_.cell[size_t(k)];
        if (REEL_CS* cs = reel(c.reel)) cs->MOSTRARCUADRADO(false, c.row);
    }
    // An empty list makes a repeated call harmless, for instance when the show's own step and the
    // close both take the frames down.
    framesUp_.count = 0;
}

// ---- the shows ---------------------------------------------------------------------------------------

eng::RoutineHandle CREATE_LINESPAY::MOSTRARLINES(const slots::LineCredits& LINES_PREMIADA, const slots::ReelList& reels,
                                                 const slots::LineRuns& LINES_CONTINUA) {
    OCULTARLINES(); // with the reels it was shown on
    reels_ = reels;
    // The show reads these across its waits, so it works on copies and the caller's records may
    // change meanwhile. They are set before the routine starts.
    credits_ = LINES_PREMIADA;
    runs_ = LINES_CONTINUA;
    show_ = startRoutine(linesShow());
    return show_;
}

eng::RoutineHandle CREATE_LINESPAY::MOSTRARLINES243(const slots::SymbolWins& SYMBOL_PREMIADA,
                                                    const slots::ReelList& reels, const slots::SymbolCells& cells) {
    // Same order as MOSTRARLINES: the old show is closed on its own reels before `reels_` changes.
    OCULTARLINES();
    reels_ = reels;
    symbols_ = SYMBOL_PREMIADA;
    symbolCells_ = cells;
    show_ = startRoutine(waysShow());
    return show_;
}

eng::Color CREATE_LINESPAY::colourOf(int index) {
    // Payline n asks with n - 1, a 243-ways symbol s with s itself; an index outside the list gets
    // white.
    if (index >= 0 && size_t(index) < colors.size()) return colors[size_t(index)];
    if (!warnedColours_) {
        warnedColours_ = true;
        eng::log::warn("CREATE_LINESPAY: no colour at " + std::to_string(index) + " of " +
                       std::to_string(colors.size()) + ": white");
    }
    return slots::WHITE;
}

void CREATE_LINESPAY::showLine(int n) {
    // `n` must be at least 1, since n - 1 is used as an index below.
    if (size_t(n) >= LINES_CODE.size()) return;
    const slots::LineRows rows = slots::decodeLine(LINES_CODE[size_t(n)]);
    if (reels_.size() == 5) {
        if (size_t(n - 1) < GO_LINE.size() && GO_LINE[size_t(n - 1)]) GO_LINE[size_t(n - 1)]->setActive(true);
        setFrameColour(colourOf(n - 1));
        // The run value is read by reel count: on five reels it is the last winning reel's index,
        // on the other machines lineCells takes it as a symbol id or EVERY_CELL.
        showFrames(slots::lineFrames(rows, runs_[size_t(n)], 5));
        return;
    }
    slots::LinesHost* host = MECANIC_SLOT.get();
    const slots::MachineData* machine = host ? host->loadedMachine() : nullptr;
    // Without a loaded machine nothing is lit, but the show still holds its time for the line.
    if (!machine) return;
    const slots::LitCells lit = slots::lineCells(*machine, host->drawnCells(), rows, runs_[size_t(n)]);
    for (int k = 0; k < lit.count; ++k) {
        const slots::LitCell& c = lit.cell[size_t(k)];
        host->ENCENDER_FOCO(c.reel, c.row, c.silueta);
    }
}

void CREATE_LINESPAY::takeDownLine(int n) {
    if (size_t(n) >= LINES_CODE.size()) return;
    const slots::LineRows rows = slots::decodeLine(LINES_CODE[size_t(n)]);
    // Done for every reel count; rowLightOff ignores reels that do not exist and rows of -1.
    for (int r = 0; r < 3; ++r) rowLightOff(r, rows.row[size_t(r)]);
    if (reels_.size() == 4) rowLightOff(3, 1);
    if (reels_.size() != 5) return;
    if (size_t(n - 1) < GO_LINE.size() && GO_LINE[size_t(n - 1)]) GO_LINE[size_t(n - 1)]->setActive(false);
    takeDownFrames();
}

eng::Routine CREATE_LINESPAY::linesShow() {
    CERRAR_VISIONADO = false;
    setFrameColour(slots::WHITE);
    if (!MECANIC_SLOT) MECANIC_SLOT.find(world(), "MECANIC_SLOT");
    // Counting starts at index 1 because credits are stored by line number and entry 0 is not a
    // line.
    const auto winners = std::count_if(credits_.begin() + 1, credits_.end(), [](float c) { return c != 0; });
    if (winners == 0) co_return;      // nothing to cycle through
    const bool single = winners == 1; // a single line stays up
    for (;;) {
        for (int n = 1; n < int(credits_.size()); ++n) {
            if (credits_[size_t(n)] == 0) continue;
            showLine(n);
            // Fifteen waits of 0.1 s make the 1.5 s hold; a close ends it early, and the test
            // below then leaves without touching the lights.
            for (int k = 0; k < slots::HOLD_STEPS && !CERRAR_VISIONADO; ++k) co_await eng::wait(slots::HOLD_STEP);
            if (CERRAR_VISIONADO) co_return;
            // With one winner the line is not taken down between passes, so it does not flicker;
            // showLine is simply called for it again.
            if (!single) takeDownLine(n);
        }
        co_await eng::wait(0.001);
    }
}

eng::Routine CREATE_LINESPAY::waysShow() {
    CERRAR_VISIONADO = false;
    setFrameColour(slots::WHITE);
    const auto winners = std::count_if(symbols_.begin(), symbols_.end(), [](int w) { return w != 0; });
    // Ending here makes isShowing() false for a spin without wins.
    if (winners == 0) co_return;
    const bool single = winners == 1;
    for (;;) {
        for (int s = 0; s < int(symbols_.size()); ++s) {
            if (symbols_[size_t(s)] != 1) continue;
            // The colour goes first because showFrames copies it into the frames.
            setFrameColour(colourOf(s));
            showFrames(slots::waysCells(symbolCells_[size_t(s)]));
            for (int k = 0; k < slots::HOLD_STEPS && !CERRAR_VISIONADO; ++k) co_await eng::wait(slots::HOLD_STEP);
            if (CERRAR_VISIONADO) co_return;
            if (!single) takeDownFrames();
        }
        // Gives the endless loop a suspension on each pass, whatever the pass showed.
        co_await eng::wait(0.001);
    }
}
