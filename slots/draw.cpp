// The draw of one spin. Uniform a..b (inclusive) below is random.range(a, b + 1).
#include "slots/draw.h"

#include <climits>
#include <string>

#include "engine/log.h"

namespace slots {
namespace {

// Blank pattern of drum reels 1 to 3 by reel and MODOHUECO: true = symbol, blank, symbol ("S-S"),
// false = blank, symbol, blank ("-S-"); [blank mode on, blank mode off].
constexpr bool PATTERN[3][3][2] = {
    {{true, false}, {false, true}, {false, false}},
    {{true, false}, {true, true}, {false, true}},
    {{false, false}, {true, true}, {true, false}},
};

constexpr int INCO_RETRIGGER = 6; // the ladder's symbol on reel 3
constexpr int INCO_LAST = 7;      // shown on the last free spin
constexpr int INCO_TOP = 5;       // the ladder's last step

class Drawer {
public:
    Drawer(const MachineData& m, const DrawTables& t, ModeState& st, eng::Random& rng, SpinChoices& ch)
        : m_(m), t_(t), st_(st), rng_(rng), ch_(ch) {}

    void choose(int jackpotForceOdds);
    void reels(Cells& cells);

private:
    int uniform(int a, int b) { return rng_.range(a, b + 1); }
    bool onePerReel(int symbol) const { return m_.SYMBOLOS[symbol].APARECE_ONE_FOR_REEL; }
    void draw(int n, Cells& cells) {
        DEFINIR_ID_MULTI(n, cells.reels[n - 1]);
        ch_.drawnReels[n - 1] = true;
    }
    // The cells are drawn top to bottom, in the order the random numbers are taken.
    void DEFINIR_ID_MULTI(int n, std::array<int, 3>& reel);
    void pattern(int n, bool symbolBlankSymbol, std::array<int, 3>& reel) {
        if (symbolBlankSymbol) {
            reel[0] = IMPONER_SYMBOLO(n);
            reel[1] = BLANK;
            reel[2] = IMPONER_SYMBOLO(n);
            return;
        }
        reel[0] = BLANK;
        reel[1] = IMPONER_SYMBOLO(n);
        reel[2] = BLANK;
    }
    int IMPONER_SYMBOLO(int n);
    int withoutOnePerReel(const WeightRow& row, int start, int n);
    int IMPONER_MULTI();
    int steer(int middle);
    int failed(int b, int n) {
        eng::log::error("ERROR IMPONER " + std::to_string(b) + " // " + std::to_string(t_.reels[n - 1].total) +
                        " //reel " + std::to_string(n));
        return BLANK;
    }

    const MachineData& m_;
    const DrawTables& t_;
    ModeState& st_;
    eng::Random& rng_;
    SpinChoices& ch_;
    bool APARECER_MAX = false;
};

void Drawer::choose(int jackpotForceOdds) {
    const int a = uniform(0, 99);
    if (m_.N_LINES > 1) {
        ch_.MODOHUECO = uniform(1, 3);
        ch_.CAEHUECO = a <= m_.HUECO;
    } else if (a > m_.HUECO) {
        ch_.CAEHUECO = false;
        ch_.MODOHUECO = 1;
    } else {
        ch_.MODOHUECO = uniform(1, 3);
        ch_.CAEHUECO = true;
    }
    if (m_.featureMode == FeatureMode::JACKPOT && uniform(1, jackpotForceOdds) == 1)
        ch_.forced = ch_.forcedByJackpot = true;
    if (m_.BONUS_PORCENTAJE * 10 > float(uniform(0, 999))) ch_.forced = true;
    if (ch_.forced) ch_.CAEHUECO = false;
    ch_.RANDOM_MOSTRAR = {uniform(0, 1), uniform(2, 3)};
}

void Drawer::reels(Cells& cells) {
    if (ch_.forced && !st_.RESPIN_BOOL) {
        for (int r = 0; r < 3; ++r) {
            cells.reels[r] = {BLANK, m_.N_SYMBOL - 1, BLANK};
            ch_.drawnReels[r] = true;
        }
        return; // reels 4 and 5 keep the previous spin's cells
    }
    if (m_.featureMode == FeatureMode::RESPIN && st_.RESPIN_BOOL) {
        for (int r = 0; r < 3; ++r)
            if (st_.RESPIN[r]) draw(r + 1, cells);
        return;
    }
    draw(1, cells);
    if (!(m_.featureMode == FeatureMode::MANTENER && st_.GIROSFREE > 0)) draw(2, cells); // else reel 2 is held
    draw(3, cells);
    if (m_.N_REELS >= 4) draw(4, cells);
    if (m_.N_REELS == 5) draw(5, cells);
}

void Drawer::DEFINIR_ID_MULTI(int n, std::array<int, 3>& reel) {
    APARECER_MAX = false;
    if (m_.isDigital()) {
        // The longer a free-spin run, the likelier a reel loses its one-per-reel allowance.
        if (n != ch_.RANDOM_MOSTRAR[0] && n != ch_.RANDOM_MOSTRAR[1] &&
            uniform(0, m_.LIMITFREESPIN - 1) < int64_t(st_.GIROSFREE) + st_.JUGADOSFREE)
            APARECER_MAX = true;
        for (int& cell : reel) cell = IMPONER_SYMBOLO(n);
        return;
    }
    if (m_.featureMode == FeatureMode::INCOGNITA && st_.GIROSFREE >= 0) {
        // A drum shows a symbol only in every second row: the middle, with gaps above and below.
        const int middle = IMPONER_SYMBOLO(n);
        reel = {BLANK, n == 3 ? steer(middle) : middle, BLANK};
        return;
    }
    if (m_.N_LINES == 5) return pattern(n, uniform(0, 1) == 0, reel);
    if (n == 4) {
        reel = {BLANK, IMPONER_MULTI(), BLANK};
        return;
    }
    pattern(n, PATTERN[n - 1][ch_.MODOHUECO - 1][ch_.CAEHUECO ? 0 : 1], reel);
}

int Drawer::IMPONER_SYMBOLO(int n) {
    const int r = n - 1;
    const int start = st_.GIROSFREE > 0 ? m_.RATE_FREE[r] : 0; // skips the symbols hidden in free spins
    const WeightRow& row = t_.reels[r];
    if (start >= row.total) return failed(start, n);
    const int b = rng_.range(start, row.total);
    const int k = weightedEntry(row, b);
    if (k >= row.count) return failed(b, n);
    const int symbol = row.symbol[k];
    if (!(row.onceMask >> k & 1)) return symbol;
    if (APARECER_MAX) return withoutOnePerReel(row, start, n);
    APARECER_MAX = true;
    return symbol;
}

// The redraw after a second one-per-reel symbol, drawn straight from the other symbols in the range (the same
// odds as drawing again until one comes up, and it ends when there is none).
int Drawer::withoutOnePerReel(const WeightRow& row, int start, int n) {
    auto share = [&](int k) {
        const int upto = row.upto[k], previous = k > 0 ? row.upto[k - 1] : 0;
        return onePerReel(row.symbol[k]) || upto <= start ? 0 : upto - std::max(previous, start);
    };
    int weight = 0;
    for (int k = 0; k < row.count; ++k) weight += share(k);
    if (weight == 0) return failed(start, n);
    int b = rng_.range(0, weight);
    for (int k = 0; k < row.count; ++k) {
        if (b < share(k)) return row.symbol[k];
        b -= share(k);
    }
    return failed(start, n);
}

int Drawer::IMPONER_MULTI() { return weightedSymbol(t_.reels[3], uniform(0, t_.reels[3].total - 1)); }

// "INCOGNITA" free spins: reel 3's middle climbs the ladder, the last spin shows its end symbol.
int Drawer::steer(int middle) {
    int& m = st_.MULTIPLICADOR_INCO;
    const int g = st_.GIROSFREE;
    if (g == 1) {
        m = 0;
        middle = INCO_LAST;
    } else if ((g == 2 || g == 3) && m <= 4) {
        const int t = m == 0 ? 1 : uniform(1, m * (m + 2) - 1);
        middle = t <= 1 ? INCO_RETRIGGER : IMPONER_SYMBOLO(3);
    } else if (g >= 4 && m <= 4) {
        middle = IMPONER_SYMBOLO(3);
    }
    if (m == INCO_TOP && middle == INCO_RETRIGGER) {
        eng::log::debug("desquitando");
        middle = 0;
    }
    return middle;
}

} // namespace

DrawTables CARGARSIMBOLOS(const MachineData& machine) {
    DrawTables t;
    for (int r = 0; r < machine.N_REELS; ++r) {
        WeightRow& row = t.reels[r];
        row.upto.fill(INT_MAX);
        for (const SYMBOL& s : machine.SYMBOLOS) {
            if (!s.APARECE[r] || s.FRECUENCIA[r] <= 0) continue; // never drawn: no entry
            row.total += s.FRECUENCIA[r];
            row.upto[row.count] = row.total;
            if (s.APARECE_ONE_FOR_REEL) row.onceMask |= uint32_t(1) << row.count;
            row.symbol[row.count++] = int8_t(s.ID);
        }
    }
    return t;
}

Cells restCells(const MachineData& machine) {
    Cells cells;
    if (machine.N_REELS == 5) return cells;
    size_t start = 0;
    for (int r = 0; r < machine.N_REELS; ++r) {
        const size_t end = machine.SIMBOLOS_DEFINIDOS.find('-', start);
        const std::string id = machine.SIMBOLOS_DEFINIDOS.substr(start, end - start);
        if (!id.empty()) cells.reels[r][1] = std::stoi(id); // checked at load
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return cells;
}

SpinChoices drawSpin(const MachineData& machine, const DrawTables& tables, ModeState& state, eng::Random& random,
                     Cells& cells, int jackpotForceOdds) {
    SpinChoices choices;
    Drawer drawer(machine, tables, state, random, choices);
    drawer.choose(jackpotForceOdds);
    drawer.reels(cells);
    return choices;
}

} // namespace slots
