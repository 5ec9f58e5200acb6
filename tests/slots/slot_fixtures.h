// Small machines built in the tests, so that a case shows the rule it exercises without the production data.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "backend/profile_catalogue.h"
#include "slots/machine_data.h"
#include "slots/spin_state.h"

namespace slots::test {

// The first-run weights text of machine `id`, as the profile writes it.
inline std::string firstRunWeights(int id) {
    return std::string(backend::findProfileKey("FREQ_" + std::to_string(id))->text);
}

inline SYMBOL symbol(std::string name, KIND kind, std::vector<float> pays, int weight = 10) {
    SYMBOL s;
    s.NOMBRE = std::move(name);
    s.MODO = kind;
    s.PREMIOS = std::move(pays);
    s.FRECUENCIA.fill(weight);
    s.APARECE.fill(true);
    return s;
}

inline SYMBOL with(SYMBOL s, int multiplier, bool fixed = false) {
    s.MULTIPLICADOR = multiplier;
    s.MULTIPLICADOR_FIJO = fixed;
    return s;
}

// A machine of the given shape; symbol ids follow the list, the traits those of the built-in machine `id`,
// everything else at its default.
inline MachineData machine(int id, int reels, int lines, FeatureMode mode, std::vector<SYMBOL> symbols) {
    MachineData m;
    m.ID = id;
    if (id >= 1 && id <= MACHINE_COUNT) m.traits = builtInMachines()[size_t(id - 1)].traits;
    m.NAME = "FIXTURE";
    m.N_REELS = reels;
    m.N_LINES = lines;
    m.featureMode = mode;
    m.SONIDOS_SPIN = "1";
    m.SYMBOLOS = std::move(symbols);
    m.N_SYMBOL = int(m.SYMBOLOS.size());
    for (int i = 0; i < m.N_SYMBOL; ++i) m.SYMBOLOS[i].ID = i;
    if (reels < 5) {
        m.SIMBOLOS_DEFINIDOS = "0";
        for (int r = 1; r < reels; ++r) m.SIMBOLOS_DEFINIDOS += "-0";
    }
    computeRATE_FREE(m);
    return m;
}

// Cells of a three-reel spin from its middle row, blanks above and below.
inline Cells middleRow(int a, int b, int c) {
    Cells cells;
    cells.reels[0][1] = a;
    cells.reels[1][1] = b;
    cells.reels[2][1] = c;
    return cells;
}

// Cells from rows written top row first: rows[row][reel].
inline Cells grid(const std::vector<std::vector<int>>& rows) {
    Cells cells;
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t reel = 0; reel < rows[row].size(); ++reel) cells.reels[reel][row] = rows[row][reel];
    return cells;
}

} // namespace slots::test
