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

// The spin's whole numbers: from a local copy of the generator, put back when the spin is drawn, unless the
// source holds scripted values (they come first, then the source's own generator).
class Numbers {
public:
    explicit Numbers(eng::Random& random)
        : random_(random), generator_(random.generator()), scripted_(random.hasScriptedInts()) {}
    Numbers(const Numbers&) = delete;
    Numbers& operator=(const Numbers&) = delete;
    ~Numbers() {
        if (!scripted_) random_.generator() = generator_;
    }
    // Forced inline here and in the Drawer's drawing members: the copy stays in registers only while no call
    // outside drawSpin can reach it, and the compiler would not inline these many call sites on its own.
    [[gnu::always_inline]] int range(int lo, int hi) {
        return scripted_ ? random_.range(lo, hi) : generator_.range(lo, hi);
    }

private:
    eng::Random& random_;
    eng::Generator generator_;
    bool scripted_;
};

int failed(int b, const WeightRow& row, int n) {
    eng::log::error("ERROR IMPONER " + std::to_string(b) + " // " + std::to_string(row.total) + " //reel " +
                    std::to_string(n));
    return BLANK;
}

// The weight of the entries in [start, total) whose symbol may show more than once on the reel, and the
// symbol at `b` within that weight: the redraw after a second one-per-reel symbol draws straight from them
// (the same odds as drawing again until one comes up, and it ends when there is none).
int otherShare(const WeightRow& row, int start, int k) {
    const int upto = row.upto[k], previous = k > 0 ? row.upto[k - 1] : 0;
    return (row.onceMask >> k & 1) || upto <= start ? 0 : upto - std::max(previous, start);
}
int otherWeight(const WeightRow& row, int start) {
    int weight = 0;
    for (int k = 0; k < row.count; ++k) weight += otherShare(row, start, k);
    return weight;
}
int otherSymbol(const WeightRow& row, int start, int b) {
    for (int k = 0; k < row.count; ++k) {
        if (b < otherShare(row, start, k)) return row.symbol[k];
        b -= otherShare(row, start, k);
    }
    return BLANK;
}

// Everything that draws a number is inline in drawSpin, so the generator's copy stays in registers for the spin.
class Drawer {
public:
    Drawer(const MachineData& m, const DrawTables& t, ModeState& st, eng::Random& rng, SpinChoices& ch)
        : m_(m), t_(t), st_(st), rng_(rng), ch_(ch) {}

    void choose(int jackpotForceOdds) {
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

    void reels(Cells& cells) {
        if (ch_.forced && !st_.RESPIN_BOOL) {
            for (int r = 0; r < 3; ++r) {
                cells.reels[r] = {BLANK, m_.N_SYMBOL - 1, BLANK};
                ch_.drawnReels[r] = true;
            }
            return; // reels 4 and 5 keep the previous spin's cells
        }
        for (int n = 1; n <= m_.N_REELS; ++n) {
            if (!turns(n)) continue;
            cells.reels[n - 1] = DEFINIR_ID_MULTI(n);
            ch_.drawnReels[n - 1] = true;
        }
    }

private:
    [[gnu::always_inline]] int uniform(int a, int b) { return rng_.range(a, b + 1); }
    // A pending respin turns only its reels; free spins of a holding machine keep reel 2.
    bool turns(int n) const {
        if (m_.featureMode == FeatureMode::RESPIN && st_.RESPIN_BOOL) return n <= 3 && st_.RESPIN[n - 1];
        return !(n == 2 && m_.featureMode == FeatureMode::MANTENER && st_.GIROSFREE > 0);
    }

    // The cells are drawn top to bottom, in the order the random numbers are taken.
    std::array<int, 3> DEFINIR_ID_MULTI(int n) {
        APARECER_MAX = false;
        // A drum shows a symbol in every second row: symbol, blank, symbol or blank, symbol, blank.
        constexpr std::array<bool, 3> ALL{true, true, true}, ENDS{true, false, true}, MIDDLE{false, true, false};
        const bool incognita = !m_.isDigital() && m_.featureMode == FeatureMode::INCOGNITA && st_.GIROSFREE >= 0;
        std::array<bool, 3> shows = MIDDLE;
        if (m_.isDigital()) {
            // The longer a free-spin run, the likelier a reel loses its one-per-reel allowance.
            if (n != ch_.RANDOM_MOSTRAR[0] && n != ch_.RANDOM_MOSTRAR[1] &&
                uniform(0, m_.LIMITFREESPIN - 1) < int64_t(st_.GIROSFREE) + st_.JUGADOSFREE)
                APARECER_MAX = true;
            shows = ALL;
        } else if (incognita) {
            shows = MIDDLE;
        } else if (m_.N_LINES == 5) {
            shows = uniform(0, 1) == 0 ? ENDS : MIDDLE;
        } else if (n == 4) {
            return {BLANK, IMPONER_MULTI(), BLANK};
        } else {
            shows = PATTERN[n - 1][ch_.MODOHUECO - 1][ch_.CAEHUECO ? 0 : 1] ? ENDS : MIDDLE;
        }
        std::array<int, 3> reel;
        for (size_t row = 0; row < 3; ++row) reel[row] = shows[row] ? IMPONER_SYMBOLO(n) : BLANK;
        if (incognita && n == 3) reel[1] = steer(reel[1]);
        return reel;
    }

    [[gnu::always_inline]] int IMPONER_SYMBOLO(int n) {
        const int r = n - 1;
        const int start = st_.GIROSFREE > 0 ? m_.RATE_FREE[r] : 0; // skips the symbols hidden in free spins
        const WeightRow& row = t_.reels[r];
        if (start >= row.total) return failed(start, row, n);
        const int b = rng_.range(start, row.total);
        const int k = weightedEntry(row, b);
        if (k >= row.count) return failed(b, row, n);
        // A one-per-reel symbol takes the reel's allowance; only a second one is drawn again.
        const bool once = row.onceMask >> k & 1;
        if (once && APARECER_MAX) return withoutOnePerReel(row, start, n);
        APARECER_MAX = APARECER_MAX || once;
        return row.symbol[k];
    }
    [[gnu::always_inline]] int withoutOnePerReel(const WeightRow& row, int start, int n) {
        const int weight = otherWeight(row, start);
        if (weight == 0) return failed(start, row, n);
        const int symbol = otherSymbol(row, start, rng_.range(0, weight));
        return symbol == BLANK ? failed(start, row, n) : symbol;
    }
    int IMPONER_MULTI() { return weightedSymbol(t_.reels[3], uniform(0, t_.reels[3].total - 1)); }

    // "INCOGNITA" free spins: reel 3's middle climbs the ladder, the last spin shows its end symbol.
    int steer(int middle) {
        int& m = st_.MULTIPLICADOR_INCO;
        const int g = st_.GIROSFREE;
        bool again = false; // the middle is drawn again
        if (g == 1) {
            m = 0;
            middle = INCO_LAST;
        } else if ((g == 2 || g == 3) && m <= 4) {
            const int t = m == 0 ? 1 : uniform(1, m * (m + 2) - 1);
            if (t <= 1)
                middle = INCO_RETRIGGER;
            else
                again = true;
        } else if (g >= 4 && m <= 4) {
            again = true;
        }
        if (again) middle = IMPONER_SYMBOLO(3);
        if (m == INCO_TOP && middle == INCO_RETRIGGER) {
            eng::log::debug("desquitando");
            middle = 0;
        }
        return middle;
    }

    const MachineData& m_;
    const DrawTables& t_;
    ModeState& st_;
    Numbers rng_;
    SpinChoices& ch_;
    bool APARECER_MAX = false;
};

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
        if (row.total > DIRECT_TOTAL) continue;
        for (int k = 0, b = 0; k < row.count; ++k)
            for (; b < row.upto[k]; ++b) row.entryOf[size_t(b)] = int8_t(k);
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
