// Win evaluation. Index of sections: line counters and cell counting (REVISAR_REEL); quiet lines; settling one
// line (PREMIAR, its steps in order); recording (GANAS); 243 ways (REVISAR_REEL_VERTICAL); the spin.
#include "slots/evaluate.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "slots/jackpot.h"
#include "slots/paylines.h"

namespace slots {

const std::array<float, BET_STEPS> CONVERSOR{0.2f, 0.4f, 0.8f, 1.5f, 2,   4,    8,    12,   18,   36,   72,
                                             144,  200,  400,  600,  800, 1000, 1500, 2500, 4000, 6000, 10000};

float SUMARPUNTOSTORNEO(int betStep, float credits) {
    return betStep >= 0 && betStep < BET_STEPS ? CONVERSOR[betStep] * credits : 0;
}

namespace {

constexpr int WAYS_WILD = 12;
constexpr float ANY_THREE_WILDS = 100;
constexpr float JACKPOT_POINTS_CREDITS = 500;

// Per-line counters, at their reset values.
struct LineCounters {
    int NORMAL = 0, ID_NORMAL = -1, MULTI_NORMAL = 1;
    bool NORMAL_CORRELATIVO = true;
    int WILD = 0, MULTI_WILD = 1;
    bool WILD_CORRELATIVO = true;
    int WILD_CORRELATIVO_N = 0, WILD_CORRELATIVO_ID = -1;
    int GROUP_1 = 0, ID_GROUP_1 = -1;
    bool GROUP_1_CORRELATIVO = true, GROUP_1NORMAL_CORRELATIVO = true;
    int GROUP_1NORMAL_CORRELATIVO_N = 0, GROUP_1NORMAL_CORRELATIVO_ID = -1;
    int SCATTER = 0, ID_SCATTER = -1;
    int FREESPIN = 0, ID_FREESPIN = -1;
    int BONUS = 0, ID_BONUS = -1;
    int globalScatters = 0, globalScatterId = -1; // "SCATTER_GLOBAL" cells, counted into the spin on lines 1 to 3
};

// A pay looked up past its table pays nothing.
float pay(const std::vector<float>& table, int index) {
    return index >= 0 && index < int(table.size()) ? table[index] : 0.0f;
}

float streakFactor(int s) { return s >= 5 ? 32.0f : float(1 << std::max(s, 0)); }

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// ---- quiet lines -----------------------------------------------------------------------------------------
// Most lines of a spin pay nothing, and such a line settles as a loss without counting its cells: it holds no
// cell outside `quietLineBits` (normal symbols, "SCATTER_GLOBAL" cells, blanks and, off five reels, group
// symbols, on five reels wilds), and none of its runs pays.

// The run a line's cells make of one kind off five reels: its first symbol and how many of it follow.
struct Run {
    int first = -1, count = 0;
    bool going = true;
    void add(int id) {
        if (!going) return;
        if (first == -1)
            first = id, count = 1;
        else if (id == first)
            count += 1;
        else
            going = false;
    }
};

bool quietKind(const EvalTables& t, int id) { return (t.kindBits[size_t(id + 1)] & ~t.quietLineBits) == 0; }

// A three-reel line's entry in `EvalTables::quietTriples`.
size_t tripleIndex(const std::array<int, 5>& S) {
    return (size_t(S[0] + 1) * CELL_VALUES + size_t(S[1] + 1)) * CELL_VALUES + size_t(S[2] + 1);
}

// Whether a line is quiet; on five reels its kinds were checked already. Cell ids are their symbols' indexes.
// Three-reel lines are looked up in `EvalTables::quietTriples`, which this fills.
template <int N>
bool runsPayNothing(const EvalTables& t, const std::array<int, 5>& S) {
    auto pays = [&](int id, int count) { return count > 0 && t.runPays[size_t(id)][size_t(count - 1)] != 0; };
    if constexpr (N == 5) {
        // A run starts on reel 1; a gap, a scatter or another symbol ends it, and a wild after its end counts
        // for nothing. A gap or scatter on reel 1 ends every run; a wild there starts one.
        const uint16_t first = t.kindBits[size_t(S[0] + 1)];
        if (first != NORMAL_BIT) return first != WILD_BIT;
        int run = 1;
        while (run < N && S[size_t(run)] == S[0]) ++run;
        if (run < N && t.kindBits[size_t(S[size_t(run)] + 1)] == WILD_BIT) return false; // it carries the run on
        return !pays(S[0], run);
    } else { // gaps and scatters count for nothing; a normal and a group run are counted apart
        for (int r = 0; r < N; ++r)
            if (!quietKind(t, S[r])) return false;
        Run normals, groups;
        int groupCells = 0;
        for (int r = 0; r < N; ++r) {
            const uint16_t kind = t.kindBits[size_t(S[r] + 1)];
            if (kind == NORMAL_BIT) normals.add(S[r]);
            if (kind == GROUP_BIT) groups.add(S[r]), groupCells += 1;
        }
        return !pays(normals.first, normals.count) && !pays(groups.first, groups.count) &&
               (groupCells == 0 || t.groupPays[size_t(groupCells - 1)] == 0);
    }
}

class Evaluator {
public:
    Evaluator(const MachineData& m, const EvalTables& t, const EvalInput& in, ModeState& st, SpinRecords& rec)
        : m_(m), t_(t), in_(in), st_(st), rec_(rec), five_(m.N_REELS == 5) {}

    void lines(const Cells& cells);
    template <int N>
    int settleLines(const Cells& grid, uint32_t loud);
    void REVISAR_REEL_VERTICAL(const Cells& cells);

private:
    const SYMBOL* symbol(int id) const { return id >= 0 && id < m_.N_SYMBOL ? &m_.SYMBOLOS[id] : nullptr; }
    int cell(int id) const { return unsigned(id) < unsigned(m_.N_SYMBOL) ? id : BLANK; } // no branch: blanks are common
    bool isKind(int id, KIND k) const { return id != BLANK && m_.SYMBOLOS[id].MODO == k; }
    // The line's pay comes from `c`, a combination the statistics lists count.
    void take(float pay, int reach, Combination c) {
        P = pay;
        K = reach;
        counted_ = c;
    }
    void log(const char* line) const {
        if (in_.logLines) in_.logLines->push_back(line);
    }
    // Built only when somebody keeps the lines: a win is counted millions of times a second.
    template <class MakeLine>
    void logBuilt(MakeLine make) const {
        if (in_.logLines) in_.logLines->push_back(make());
    }

    void PREMIAR(int line, const std::array<int, 5>& S);

    void colourPays(const std::array<int, 5>& S);
    void anyCombination(const std::array<int, 5>& S);
    void scatterGlobal();
    void scatter();
    void freeSpins();
    bool wilds(const std::array<int, 5>& S); // false: the jackpot ended the line
    void wildTablePay(const SYMBOL& w, bool multiplierReel);
    void normals();
    void groups();
    void result(const std::array<int, 5>& S);
    void noWin(const std::array<int, 5>& S, bool scatters);
    template <int N>
    bool quiet(const std::array<int, 5>& S) const {
        if constexpr (N == 5) {
            return runsPayNothing<5>(t_, S);
        } else {
            const size_t k = tripleIndex(S);
            return t_.quietTriples[k / 64] >> (k % 64) & 1;
        }
    }
    void countGlobalScatters(int line, int cells, int lastId) {
        if (line > 3 || cells == 0) return;
        rec_.SCATTER_GLOBAL += cells;
        rec_.ID_SCATTER_GLOBAL = lastId;
    }

    void markLine(int line, float credits, int reach); // a line outside 1 to MAX_LINES is not marked
    void recordCoins(int line, float credits, int reach);
    void recordFreeSpins(float spins) { rec_.RECUENTO_FREE += spins; }
    void recordBonus(int line, float credits, int reach);
    void recordRespin(int reel);

    const MachineData& m_;
    const EvalTables& t_;
    const EvalInput& in_;
    ModeState& st_;
    SpinRecords& rec_;
    const bool five_;
    LineCounters L;
    int line_ = 0;
    float P = 0;          // pending pay of the line
    int K = 0;            // reach of the line's coin record
    Combination counted_; // where P came from; none for the colour and any-combination pays
};

// ---- counting one cell -----------------------------------------------------------------------------------

// Runs break only on five reels: on three and four reels matching symbols need not be adjacent.
void breakRuns(LineCounters& L, bool five) {
    if (!five) return;
    L.NORMAL_CORRELATIVO = L.GROUP_1_CORRELATIVO = L.GROUP_1NORMAL_CORRELATIVO = L.WILD_CORRELATIVO = false;
}

void wildStep(LineCounters& L, const CellFacts& w) {
    if (!(L.NORMAL_CORRELATIVO || L.GROUP_1_CORRELATIVO || L.GROUP_1NORMAL_CORRELATIVO)) return;
    if (L.WILD_CORRELATIVO) {
        L.WILD_CORRELATIVO_ID = w.ID;
        L.WILD_CORRELATIVO_N += 1;
    }
    L.WILD += 1;
    L.MULTI_WILD = w.MULTIPLICADOR_FIJO ? w.MULTIPLICADOR : L.MULTI_WILD * w.MULTIPLICADOR;
}

// Without branches: which way a line's symbols go is random, so a branch here is mispredicted half the time.
void countNormal(LineCounters& L, const CellFacts& s, bool five) {
    L.MULTI_NORMAL *= s.MULTIPLICADOR != 0 ? s.MULTIPLICADOR : 1;
    L.WILD_CORRELATIVO = false;
    const bool first = L.ID_NORMAL == -1;
    const bool counts = L.NORMAL_CORRELATIVO & (first | (s.ID == L.ID_NORMAL)); // else a different one ends the run
    L.NORMAL += int(counts);
    L.ID_NORMAL = first & counts ? s.ID : L.ID_NORMAL;
    L.NORMAL_CORRELATIVO = counts | (first & L.NORMAL_CORRELATIVO);
    const bool endsGroups = first & five;
    L.GROUP_1_CORRELATIVO = L.GROUP_1_CORRELATIVO & !endsGroups;
    L.GROUP_1NORMAL_CORRELATIVO = L.GROUP_1NORMAL_CORRELATIVO & !endsGroups;
}

void countGroup(LineCounters& L, const CellFacts& s) {
    L.WILD_CORRELATIVO = false;
    if (L.ID_GROUP_1 == -1) {
        if (!L.GROUP_1_CORRELATIVO) return;
        L.ID_GROUP_1 = s.ID;
        L.GROUP_1 += 1;
        if (L.GROUP_1NORMAL_CORRELATIVO) {
            L.GROUP_1NORMAL_CORRELATIVO_ID = s.ID;
            L.GROUP_1NORMAL_CORRELATIVO_N += 1;
        }
    } else if (L.GROUP_1_CORRELATIVO) {
        if (s.ID != L.GROUP_1NORMAL_CORRELATIVO_ID)
            L.GROUP_1NORMAL_CORRELATIVO = false;
        else if (L.GROUP_1NORMAL_CORRELATIVO)
            L.GROUP_1NORMAL_CORRELATIVO_N += 1;
        L.GROUP_1 += 1;
    }
}

// `id` is in the machine's range or BLANK; `f` its facts.
inline void REVISAR_REEL(LineCounters& L, const CellFacts& f, int id, bool five) {
    if (f.blank) return breakRuns(L, five);
    switch (f.MODO) {
    case KIND::BONUS:
        L.BONUS += 1;
        L.ID_BONUS = id;
        break;
    case KIND::SCATTER_GLOBAL:
        breakRuns(L, five);
        L.globalScatters += 1;
        L.globalScatterId = id;
        break;
    case KIND::SCATTER:
        L.SCATTER += 1;
        L.ID_SCATTER = id;
        breakRuns(L, five);
        break;
    case KIND::WILD: wildStep(L, f); break;
    case KIND::FREESPIN:
        L.FREESPIN += 1;
        L.ID_FREESPIN = id;
        breakRuns(L, five);
        break;
    case KIND::FREESPIN_WILD:
        wildStep(L, f);
        L.FREESPIN += 1;
        L.ID_FREESPIN = id;
        break;
    case KIND::NORMAL: countNormal(L, f, five); break;
    case KIND::GROUP_1: countGroup(L, f); break;
    case KIND::GROUP_2: break;
    }
}

// A line's counters over its first N cells, cell by cell, from fresh ones.
template <int N>
void countLine(LineCounters& L, const EvalTables& t, const std::array<int, 5>& S, bool five) {
#pragma GCC unroll 5
    for (int r = 0; r < N; ++r) REVISAR_REEL(L, t.cells[size_t(S[r] + 1)], S[r], five);
}

// ---- settling one line -----------------------------------------------------------------------------------

void Evaluator::PREMIAR(int line, const std::array<int, 5>& S) {
    L = LineCounters{};
    if (five_)
        countLine<5>(L, t_, S, true);
    else
        countLine<3>(L, t_, S, false);
    line_ = line;
    P = 0;
    K = 0;
    counted_ = {};
    countGlobalScatters(line, L.globalScatters, L.globalScatterId);
    if (m_.N_REELS == 4 && S[3] != BLANK) L.MULTI_WILD *= m_.SYMBOLOS[S[3]].MULTIPLICADOR;
    if (m_.BONUS_for_3 && line <= 3)
        rec_.TOTAL_BONUS +=
            int(std::count_if(S.begin(), S.begin() + 3, [&](int id) { return isKind(id, KIND::BONUS); }));
    if (m_.featureMode == FeatureMode::COLOR) colourPays(S);
    anyCombination(S);
    if (L.BONUS > 0 && !m_.BONUS_for_3 && pay(m_.SYMBOLOS[L.ID_BONUS].PREMIOS, L.BONUS - 1) != 0)
        recordBonus(line, 1, L.ID_BONUS);
    if (line == 3) scatterGlobal();
    scatter();
    freeSpins();
    if (!wilds(S)) return;
    normals();
    groups();
    result(S);
}

void Evaluator::colourPays(const std::array<int, 5>& S) {
    if (S[0] == BLANK || S[1] == BLANK || S[2] == BLANK) return;
    const SYMBOL &a = m_.SYMBOLOS[S[0]], &b = m_.SYMBOLOS[S[1]], &c = m_.SYMBOLOS[S[2]];
    const bool sequence = a.COLOR == 1 && b.COLOR == 2 && c.COLOR == 3;
    if (a.COLOR == b.COLOR && b.COLOR == c.COLOR && a.COLOR >= 1 && a.COLOR <= 3)
        P = 2, K = 2, counted_ = {};
    else if (sequence)
        P = 4, K = 2, counted_ = {};
    if (a.ASOCIACION[0] && b.ASOCIACION[0] && c.ASOCIACION[0]) take(sequence ? 12.0f : 1.0f, 2, {});
    if (a.ASOCIACION[1] && b.ASOCIACION[1] && c.ASOCIACION[1]) take(sequence ? 200.0f : 16.0f, 2, {});
}

void Evaluator::anyCombination(const std::array<int, 5>& S) {
    if (S[0] == BLANK || S[1] == BLANK || S[2] == BLANK || m_.ANY_COM_WIN == 0) return;
    const float multi = float(L.MULTI_NORMAL) * float(L.MULTI_WILD);
    take(m_.ANY_COM_WIN * multi, 2, {});
    if (m_.traits.associationYieldsToEqualWilds && (L.MULTI_WILD == 8 || L.MULTI_WILD == 27)) return;
    auto all = [&](int a) {
        return m_.SYMBOLOS[S[0]].ASOCIACION[a] && m_.SYMBOLOS[S[1]].ASOCIACION[a] && m_.SYMBOLOS[S[2]].ASOCIACION[a];
    };
    if (all(0)) P = m_.WIN_ASOCIACION[0] * multi;
    if (all(1)) P = m_.WIN_ASOCIACION[1] * multi;
}

// Counted over lines 1 to 3 and settled on line 3; the gate is entry n - 1, the pay entry n.
void Evaluator::scatterGlobal() {
    const int n = rec_.SCATTER_GLOBAL;
    const SYMBOL* s = symbol(rec_.ID_SCATTER_GLOBAL);
    if (n <= 0 || !s || n >= int(s->PREMIOS.size()) || s->PREMIOS[n - 1] == 0) return;
    recordCoins(NO_LINE, s->PREMIOS[n], 0);
    if (n > 2) recordFreeSpins(float(s->MULTIPLICADOR));
}

void Evaluator::scatter() {
    if (L.SCATTER <= 0) return;
    const SYMBOL& s = m_.SYMBOLOS[L.ID_SCATTER];
    const float v = pay(s.PREMIOS, L.SCATTER + L.WILD - 1);
    if (v <= 0) return;
    float credits = v * float(L.MULTI_WILD);
    if (m_.featureMode == FeatureMode::PROGRES) credits = streakFactor(st_.COMBINACIONES_SEGUIDAS++) * v;
    recordCoins(line_, credits, L.ID_SCATTER);
    if (in_.combinations) in_.combinations->push_back({L.ID_SCATTER, L.SCATTER + L.WILD});
}

void Evaluator::freeSpins() {
    const int f = L.FREESPIN;
    if (f <= 0) return;
    const SYMBOL& s = m_.SYMBOLOS[L.ID_FREESPIN];
    if (f > int(s.PREMIOS.size())) return;
    if (s.SINPREMIO != 0)
        recordFreeSpins(float(s.SINPREMIO));
    else if (s.PREMIOS[f - 1] > 0)
        recordFreeSpins(s.PREMIOS[f - 1]);
}

void Evaluator::wildTablePay(const SYMBOL& w, bool multiplierReel) {
    if (!w.LINEAPREMIOS.empty()) {
        const float v = pay(w.LINEAPREMIOS, line_ - 1);
        if (v > P) take(v, L.WILD - 1, {w.ID, L.WILD});
        return;
    }
    const float v = pay(w.PREMIOS, L.WILD - 1);
    if (v > P) take(multiplierReel ? v * float(L.MULTI_WILD) : v, L.WILD - 1, {w.ID, L.WILD});
}

bool Evaluator::wilds(const std::array<int, 5>& S) {
    const SYMBOL* w = symbol(L.WILD_CORRELATIVO_ID);
    if (L.WILD < 1 || L.WILD_CORRELATIVO_N < 1 || !w || pay(w->PREMIOS, L.WILD_CORRELATIVO_N - 1) == 0) return true;
    if (!(S[0] == S[1] && S[1] == S[2])) {
        if (m_.N_REELS != 3) {
            wildTablePay(*w, false);
        } else if (L.WILD == 3) { // three wilds of different kinds
            take(ANY_THREE_WILDS, 2, {w->ID, L.WILD});
            L.WILD_CORRELATIVO_N = 0;
            logBuilt([&] { return "\t\t\t\tGANAS 3 ANYWILD PAGANDO LA LINEA " + std::to_string(line_) + " :100 "; });
        }
        return true;
    }
    log("WILD IGUALES");
    if (m_.featureMode != FeatureMode::JACKPOT) {
        wildTablePay(*w, m_.traits.equalWildsTimesReel);
        return true;
    }
    const int tier = jackpotTier(in_.DENOM);
    const std::optional<int64_t> value = jackpotValue(in_.JACKPOT_1_BASE, in_.JACKPOT_1_INC, in_.jackpotSeconds, tier);
    if (!value) { // no tier at this step, or no clock yet: the wild's own pay
        P = pay(w->PREMIOS, L.WILD - 1);
        counted_ = {w->ID, L.WILD};
        return true;
    }
    log("GANAS JACKPOT");
    rec_.jackpotTier = tier;
    rec_.jackpotCoins = *value;
    rec_.PUNTOS_TORNEO += SUMARPUNTOSTORNEO(in_.DENOM, JACKPOT_POINTS_CREDITS);
    return false;
}

void Evaluator::normals() {
    if (L.NORMAL < 1) return;
    int id = L.ID_NORMAL;
    if (m_.featureMode == FeatureMode::DOBLE && L.NORMAL == 3) {
        id *= 2; // three alike pay as the symbol of twice the id
        const SYMBOL* top = symbol(9);
        if (id == 8 && L.MULTI_NORMAL == 8 && top)
            take(pay(top->PREMIOS, 2), L.NORMAL + L.WILD - 1, {top->ID, L.NORMAL + L.WILD});
    }
    const int count = L.NORMAL + L.WILD;
    const float run = id >= 0 && id < m_.N_SYMBOL ? t_.runPays[size_t(id)][size_t(count - 1)] : 0;
    if (run == 0) return;
    if (count == 5) rec_.KING = true;
    const float v = run * float(L.MULTI_WILD);
    if (v > P) take(v * float(L.MULTI_NORMAL), count - 1, {id, count});
}

void Evaluator::groups() {
    const int g = L.GROUP_1NORMAL_CORRELATIVO_N;
    const SYMBOL* member = symbol(L.GROUP_1NORMAL_CORRELATIVO_ID);
    if (g >= 1 && member) {
        const float v = pay(member->PREMIOS, L.WILD + g - 1);
        if (v != 0 && v * float(L.MULTI_WILD) > P)
            take(v * float(L.MULTI_WILD), L.WILD + g - 1, {member->ID, L.WILD + g});
    }
    const int w = L.WILD_CORRELATIVO_N;
    const SYMBOL* wild = symbol(L.WILD_CORRELATIVO_ID);
    if (w >= 1 && wild) {
        const float v = pay(wild->PREMIOS, w - 1);
        if (v != 0 && v > P) take(v, w - 1, {wild->ID, w});
    }
    const int n = L.GROUP_1;
    if (n >= 1 && !m_.GRUPOS.empty()) {
        const float v = pay(m_.GRUPOS[0].PREMIOS, n + L.WILD - 1);
        if (v != 0 && v * float(L.MULTI_WILD) > P)
            take(v * float(L.MULTI_WILD), L.WILD + n - 1, {GROUP_COMBINATION, L.WILD + n});
    }
}

void Evaluator::result(const std::array<int, 5>& S) {
    if (P > 0) {
        st_.C_RESPIN = 1;
        float credits = P;
        if (m_.featureMode == FeatureMode::PROGRES)
            credits = streakFactor(st_.COMBINACIONES_SEGUIDAS++) * P, K = NO_LINE;
        else if (!five_)
            K = NO_LINE;
        if (in_.combinations && counted_.count > 0) in_.combinations->push_back(counted_);
        return recordCoins(line_, credits, K);
    }
    noWin(S, L.SCATTER != 0);
}

// The streak and respin bookkeeping of a line that paid nothing.
inline void Evaluator::noWin(const std::array<int, 5>& S, bool scatters) {
    if (!scatters) st_.COMBINACIONES_SEGUIDAS = 0;
    if (st_.C_RESPIN == 0) { // a respin never follows a respin
        st_.C_RESPIN = 1;
        return;
    }
    if (m_.featureMode != FeatureMode::RESPIN) return;
    int reel = -1;
    if (S[0] == S[1] && S[1] != S[2] && S[0] != BLANK)
        reel = 2;
    else if (S[0] == S[2] && S[2] != S[1] && S[0] != BLANK)
        reel = 1;
    else if (S[1] == S[2] && S[2] != S[0] && S[1] != BLANK)
        reel = 0;
    if (reel < 0) return;
    recordRespin(reel);
    st_.C_RESPIN = 0;
}

// ---- recording -------------------------------------------------------------------------------------------

void Evaluator::markLine(int line, float credits, int reach) {
    if (line == NO_LINE || line < 1 || line > MAX_LINES) return;
    rec_.LINES_PREMIADA[line] = credits;
    rec_.LINES_CONTINUA[line] = reach;
    rec_.written |= uint64_t(1) << line;
}

void Evaluator::recordCoins(int line, float credits, int reach) {
    rec_.RECUENTO_COIN += credits;
    markLine(line, credits, reach);
    if (!in_.statisticsMode) rec_.PUNTOS_TORNEO += SUMARPUNTOSTORNEO(in_.DENOM, credits);
}

void Evaluator::recordBonus(int line, float credits, int reach) {
    if (!playsBoardGame(m_.traits.board)) return;
    if (m_.traits.board == BoardKind::OfferGame) markLine(line, credits, reach); // shown with the line show
    rec_.bonusStart = true; // one board game per spin, however many lines start it
}

void Evaluator::recordRespin(int reel) {
    st_.RESPIN_BOOL = true;
    log("GANAS RESPIN_BOOL True");
    st_.RESPIN = {false, false, false};
    st_.RESPIN[reel] = true;
    st_.GIROSFREE = 1;
    rec_.RECUENTO_FREE = 1;
    rec_.respinReel = reel;
}

// ---- the spin --------------------------------------------------------------------------------------------

// Every line of the spin, counting N cells a line; returns the last line's bonus symbol, which a bonus over
// lines 1 to 3 is recorded with. On five reels `grid` holds cells checked once for the twenty lines, and bit
// 3 * reel + row of `loud` marks a cell no quiet line holds; a three-reel line checks its own cells.
template <int N>
int Evaluator::settleLines(const Cells& grid, uint32_t loud) {
    auto at = [&](int reel, int row) { return N == 5 ? grid.reels[reel][row] : cell(grid.reels[reel][row]); };
    std::array<int, 5> S{BLANK, BLANK, BLANK, BLANK, BLANK};
    int lastBonusId = -1;
    for (int line = 1; line <= m_.N_LINES; ++line) {
        const LineRows& rows = t_.lineRows[size_t(line - 1)];
#pragma GCC unroll 5
        for (int r = 0; r < N; ++r) S[r] = at(r, rows.row[r]);
        if (m_.N_REELS == 4) S[3] = line == 1 ? at(3, rows.row[1]) : BLANK;
        if (t_.quickLines && (loud & t_.lineCells[size_t(line - 1)]) == 0 && quiet<N>(S)) {
            if (line <= 3 && t_.scatterGlobalIds != 0) // the three straight rows count every visible cell once
                for (int r = 0; r < N; ++r)
                    if (t_.kindBits[size_t(S[r] + 1)] == GLOBAL_BIT) countGlobalScatters(line, 1, S[r]);
            if (line == 3) scatterGlobal(); // settles what lines 1 to 3 counted
            noWin(S, false);
            lastBonusId = -1;
            continue;
        }
        PREMIAR(line, S);
        lastBonusId = L.ID_BONUS;
    }
    return lastBonusId;
}

void Evaluator::lines(const Cells& cells) {
    int lastBonusId = -1;
    if (five_) {
        Cells ids;
        uint32_t loud = 0;
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 3; ++row) {
                ids.reels[r][row] = cell(cells.reels[r][row]);
                loud |= uint32_t(!quietKind(t_, ids.reels[r][row])) << (3 * r + row);
            }
        lastBonusId = settleLines<5>(ids, loud);
    } else {
        lastBonusId = settleLines<3>(cells, 0);
    }
    if (!m_.BONUS_for_3) return;
    if (m_.N_LINES == 1)
        for (int r = 0; r < 3; ++r)
            for (int row : {0, 2}) rec_.TOTAL_BONUS += isKind(cell(cells.reels[r][row]), KIND::BONUS) ? 1 : 0;
    if (rec_.TOTAL_BONUS == 3) {
        recordBonus(1, 1, lastBonusId);
        log("bonus 11 iniciado en scatter");
    }
}

// How many of a reel's cells show `id`; raw cells compare directly, since `id` is in the machine's range.
int shownOn(const std::array<int, 3>& reel, int id) {
    return int(reel[0] == id) + int(reel[1] == id) + int(reel[2] == id);
}

void Evaluator::REVISAR_REEL_VERTICAL(const Cells& cells) {
    // Symbol sets as bit masks by id. A symbol runs on a reel where it or any wild shows, so only the symbols
    // running through reel 3 and the scatter-globals shown are settled, and no counting table is filled.
    const int n = m_.N_SYMBOL;
    const uint32_t wilds = t_.wildIds, scatterGlobals = t_.scatterGlobalIds;
    const uint32_t every = (uint32_t(1) << n) - 1;
    auto bit = [n](int id) { return unsigned(id) < unsigned(n) ? uint32_t(1) << id : 0; }; // none for a blank
    std::array<uint32_t, MAX_REELS> running{}; // symbols running from reel 1 through each reel
    uint32_t run = every, shown = 0;
    for (int a = 0; a < m_.N_REELS; ++a) {
        const std::array<int, 3>& reel = cells.reels[a];
        const uint32_t onReel = bit(reel[0]) | bit(reel[1]) | bit(reel[2]);
        shown |= onReel;
        run &= (onReel & wilds) != 0 ? every : onReel;
        running[a] = run;
    }
    const bool waysWild = WAYS_WILD < n; // an id past the machine is a blank
    // A way that pays 0 credits is still a win: its symbol is marked and five reels are five of a kind.
    auto record = [&](int id, float credits, int reach) {
        logBuilt([&] { return "GANAS symbol:" + std::to_string(id) + " TIPO:COINS creditos" + number(credits); });
        recordCoins(NO_LINE, credits, reach);
        rec_.SYMBOL_PREMIADA[id] = 1;
        rec_.LINES_CONTINUA[id] = reach;
        rec_.written |= uint64_t(1) << id;
    };
    // In id order: the records add floats, so the order of the sums stays the same.
    const uint32_t settled = (m_.N_REELS >= 3 ? running[2] & ~scatterGlobals : 0) | (shown & scatterGlobals);
    for (uint32_t left = settled; left != 0; left &= left - 1) {
        const int i = std::countr_zero(left);
        const SYMBOL& s = m_.SYMBOLOS[i];
        if (scatterGlobals >> i & 1) {
            int count = 0;
            for (int a = 0; a < m_.N_REELS; ++a) count += shownOn(cells.reels[a], i);
            if (count <= 2) continue;
            record(i, pay(s.PREMIOS, count), 0);
            log("GANAS symbol:99 TIPO:FREESPIN creditos10");
            recordFreeSpins(10);
            continue;
        }
        // Wild 12 adds its cells to the ways from reel 2 on; other wilds only carry the run.
        int reach = 0, ways = 1;
        for (; reach < m_.N_REELS && (running[reach] >> i & 1); ++reach) {
            const bool standIn = reach > 0 && i != WAYS_WILD && waysWild;
            ways *=
                std::max(shownOn(cells.reels[reach], i) + (standIn ? shownOn(cells.reels[reach], WAYS_WILD) : 0), 1);
        }
        record(i, pay(s.PREMIOS, reach - 1) * float(ways), reach);
        if (reach == 5) rec_.KING = true;
    }
}

} // namespace

std::string combinationName(const MachineData& m, const Combination& c) {
    std::string name;
    if (c.symbol == GROUP_COMBINATION && !m.GRUPOS.empty())
        name = m.GRUPOS[0].NOMBRE;
    else if (c.symbol >= 0 && c.symbol < int(m.SYMBOLOS.size()))
        name = m.SYMBOLOS[size_t(c.symbol)].NOMBRE;
    return name + "(" + std::to_string(c.count) + ")";
}

void SpinRecords::reset() {
    static_assert(MAX_SYMBOLS + MAX_LINES + 1 <= 64, "one bit an entry");
    static_assert(sizeof(SpinRecords) == 352, "a new field of SpinRecords needs its line here");
    for (uint64_t w = written; w != 0; w &= w - 1) {
        const int k = std::countr_zero(w);
        LINES_CONTINUA[size_t(k)] = 0;
        if (k <= MAX_LINES) LINES_PREMIADA[size_t(k)] = 0;
        if (k < MAX_SYMBOLS) SYMBOL_PREMIADA[size_t(k)] = 0;
    }
    written = 0;
    RECUENTO_COIN = RECUENTO_FREE = PUNTOS_TORNEO = 0;
    SCATTER_GLOBAL = TOTAL_BONUS = 0;
    ID_SCATTER_GLOBAL = respinReel = jackpotTier = -1;
    KING = bonusStart = false;
    jackpotCoins = 0;
}

EvalTables evalTables(const MachineData& machine) {
    EvalTables t;
    t.kindBits[0] = BLANK_BIT;
    t.quietLineBits = NORMAL_BIT | GLOBAL_BIT | BLANK_BIT;
    if (machine.N_REELS != 5) t.quietLineBits |= GROUP_BIT | uint16_t(1u << unsigned(KIND::GROUP_2));
    if (machine.N_REELS == 5) t.quietLineBits |= WILD_BIT;
    const int counted = machine.N_REELS == 5 ? 5 : 3;
    for (int line = 1; line <= (machine.isWays() ? 0 : std::min(machine.N_LINES, MAX_LINES)); ++line) {
        const LineRows rows = slots::lineRows(machine.N_LINES, line);
        t.lineRows[size_t(line - 1)] = rows;
        for (int r = 0; r < counted; ++r) t.lineCells[size_t(line - 1)] |= uint16_t(1u << (3 * r + rows.row[r]));
    }
    if (!machine.GRUPOS.empty())
        for (size_t k = 0; k < t.groupPays.size(); ++k) t.groupPays[k] = pay(machine.GRUPOS[0].PREMIOS, int(k));
    t.quickLines = machine.ANY_COM_WIN == 0 && machine.featureMode != FeatureMode::COLOR &&
                   machine.featureMode != FeatureMode::DOBLE;
    const int n = std::min({machine.N_SYMBOL, int(machine.SYMBOLOS.size()), MAX_SYMBOLS});
    for (int id = 0; id < n; ++id) {
        if (machine.SYMBOLOS[size_t(id)].ID != id) t.quickLines = false; // a quiet line compares cell ids
        const SYMBOL& s = machine.SYMBOLOS[size_t(id)];
        t.cells[size_t(id + 1)] = {s.MODO, false, s.MULTIPLICADOR_FIJO, s.ID, s.MULTIPLICADOR};
        t.kindBits[size_t(id + 1)] = uint16_t(1u << unsigned(s.MODO));
        for (size_t k = 0; k < t.runPays[0].size(); ++k) t.runPays[size_t(id)][k] = pay(s.PREMIOS, int(k));
        t.wildIds |= uint16_t((s.MODO == KIND::WILD) << id);
        t.scatterGlobalIds |= uint16_t((s.MODO == KIND::SCATTER_GLOBAL) << id);
    }
    if (machine.N_REELS != 5 && t.quickLines) {
        std::array<int, 5> S{BLANK, BLANK, BLANK, BLANK, BLANK};
        for (S[0] = BLANK; S[0] < n; ++S[0])
            for (S[1] = BLANK; S[1] < n; ++S[1])
                for (S[2] = BLANK; S[2] < n; ++S[2])
                    if (runsPayNothing<3>(t, S))
                        t.quietTriples[tripleIndex(S) / 64] |= uint64_t(1) << tripleIndex(S) % 64;
    }
    return t;
}

void evaluateSpin(const MachineData& machine, const Cells& cells, const EvalInput& input, ModeState& state,
                  SpinRecords& records) {
    evaluateSpin(machine, evalTables(machine), cells, input, state, records);
}

void evaluateSpin(const MachineData& machine, const EvalTables& tables, const Cells& cells, const EvalInput& input,
                  ModeState& state, SpinRecords& records) {
    records.reset();
    Evaluator e(machine, tables, input, state, records);
    if (machine.isWays())
        e.REVISAR_REEL_VERTICAL(cells);
    else
        e.lines(cells);
}

} // namespace slots
