// The draw of one spin. Uniform a..b (inclusive) below is random.range(a, b + 1).
#include "slots/draw.h"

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

    void choose();
    void reels(Cells& cells);

private:
    int uniform(int a, int b) { return rng_.range(a, b + 1); }
    bool onePerReel(int symbol) const { return m_.SYMBOLOS[symbol].APARECE_ONE_FOR_REEL; }
    void draw(int n, Cells& cells) {
        cells.reels[n - 1] = DEFINIR_ID_MULTI(n);
        ch_.drawnReels[n - 1] = true;
    }
    std::array<int, 3> DEFINIR_ID_MULTI(int n);
    std::array<int, 3> pattern(int n, bool symbolBlankSymbol) {
        if (symbolBlankSymbol) {
            const int top = IMPONER_SYMBOLO(n);
            return {top, BLANK, IMPONER_SYMBOLO(n)};
        }
        return {BLANK, IMPONER_SYMBOLO(n), BLANK};
    }
    int IMPONER_SYMBOLO(int n);
    int withoutOnePerReel(int r, int start);
    int IMPONER_MULTI();
    int steer(int middle);
    int failed(int b, int n) {
        eng::log::error("ERROR IMPONER " + std::to_string(b) + " // " + std::to_string(t_.FRECUENCIA[n - 1]) +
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

void Drawer::choose() {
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
    if (m_.featureMode == FeatureMode::JACKPOT && uniform(1, 99999) == 1) ch_.forced = ch_.forcedByJackpot = true;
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

std::array<int, 3> Drawer::DEFINIR_ID_MULTI(int n) {
    APARECER_MAX = false;
    if (m_.isDigital()) {
        // The longer a free-spin run, the likelier a reel loses its one-per-reel allowance.
        if (n != ch_.RANDOM_MOSTRAR[0] && n != ch_.RANDOM_MOSTRAR[1] &&
            uniform(0, m_.LIMITFREESPIN - 1) < int64_t(st_.GIROSFREE) + st_.JUGADOSFREE)
            APARECER_MAX = true;
        const int top = IMPONER_SYMBOLO(n);
        const int middle = IMPONER_SYMBOLO(n);
        return {top, middle, IMPONER_SYMBOLO(n)};
    }
    if (m_.featureMode == FeatureMode::INCOGNITA && st_.GIROSFREE >= 0) {
        // A drum shows a symbol only in every second row: the middle, with gaps above and below.
        const int middle = IMPONER_SYMBOLO(n);
        return {BLANK, n == 3 ? steer(middle) : middle, BLANK};
    }
    if (m_.N_LINES == 5) return pattern(n, uniform(0, 1) == 0);
    if (n == 4) return {BLANK, IMPONER_MULTI(), BLANK};
    return pattern(n, PATTERN[n - 1][ch_.MODOHUECO - 1][ch_.CAEHUECO ? 0 : 1]);
}

int Drawer::IMPONER_SYMBOLO(int n) {
    const int r = n - 1;
    const int start = st_.GIROSFREE > 0 ? m_.RATE_FREE[r] : 0; // skips the symbols hidden in free spins
    const int total = t_.FRECUENCIA[r];
    if (start >= total) return failed(start, n);
    const int b = rng_.range(start, total);
    for (int p = 0; p < t_.width; ++p) {
        if (b >= t_.RATE[r][p]) continue;
        const int symbol = t_.symbolOf[r][p];
        if (!onePerReel(symbol)) return symbol;
        if (APARECER_MAX) return withoutOnePerReel(r, start);
        APARECER_MAX = true;
        return symbol;
    }
    return failed(b, n);
}

// The redraw after a second one-per-reel symbol, drawn straight from the other symbols in the range (the same
// odds as drawing again until one comes up, and it ends when there is none).
int Drawer::withoutOnePerReel(int r, int start) {
    int weight = 0, previous = 0;
    for (int p = 0; p < t_.width; ++p) {
        const int upto = t_.RATE[r][p];
        if (upto <= previous) continue; // not on the reel, or weight 0
        if (!onePerReel(t_.symbolOf[r][p]) && upto > start) weight += upto - std::max(previous, start);
        previous = upto;
    }
    if (weight == 0) return failed(start, r + 1);
    int b = rng_.range(0, weight);
    previous = 0;
    for (int p = 0; p < t_.width; ++p) {
        const int upto = t_.RATE[r][p];
        if (upto <= previous) continue;
        const int share = onePerReel(t_.symbolOf[r][p]) || upto <= start ? 0 : upto - std::max(previous, start);
        if (b < share) return t_.symbolOf[r][p];
        b -= share;
        previous = upto;
    }
    return failed(start, r + 1);
}

int Drawer::IMPONER_MULTI() {
    const int b = uniform(0, t_.FRECUENCIA[3] - 1);
    for (int p = 0; p < t_.N_SYMBOL[3]; ++p)
        if (b < t_.RATE[3][p]) return t_.symbolOf[3][p];
    return BLANK;
}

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
    t.width = machine.N_SYMBOL;
    for (auto& row : t.symbolOf) row.fill(-1);
    for (const SYMBOL& s : machine.SYMBOLOS) {
        for (int r = 0; r < machine.N_REELS; ++r) {
            if (!s.APARECE[r]) continue;
            t.FRECUENCIA[r] += s.FRECUENCIA[r];
            const int p = r < 3 ? s.ID : t.N_SYMBOL[r]; // reels 4 and 5 are packed
            t.RATE[r][p] = t.FRECUENCIA[r];
            t.symbolOf[r][p] = int8_t(s.ID);
            t.N_SYMBOL[r] += 1;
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
                     Cells& cells) {
    SpinChoices choices;
    Drawer drawer(machine, tables, state, random, choices);
    drawer.choose();
    drawer.reels(cells);
    return choices;
}

} // namespace slots
