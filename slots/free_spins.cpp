// Free-spin run bookkeeping.
#include "slots/free_spins.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace slots {
namespace {

// Awards are bounded by the record check, but a run that keeps retriggering must not wrap its count.
int addSpins(int left, int spins) { return int(std::min<int64_t>(int64_t(left) + spins, INT32_MAX)); }

float spinFactor(FeatureMode mode, const ModeState& st, bool start) {
    if (mode == FeatureMode::INCREMENTO) return start ? 1.0f : float(st.JUGADOSFREE); // the k-th free spin pays k times
    if (mode != FeatureMode::INCOGNITA) return 1;
    const int step = st.MULTIPLICADOR_INCO;
    return step >= 0 && step < int(ARRAY_INCO.size()) ? float(ARRAY_INCO[step]) : 0.0f;
}

} // namespace

FreeStep freeSpinStep(const MachineData& machine, ModeState& st, int spins, eng::Random& random) {
    assert(machine.featureMode != FeatureMode::RESPIN);
    const FeatureMode mode = machine.featureMode;
    FreeStep step;
    step.started = st.GIROSFREE == -1;
    step.factor = spinFactor(mode, st, step.started);
    if (step.started) {
        if (mode == FeatureMode::INCOGNITA) {
            st.GIROSFREE = random.range(4, 6); // the run's length is not shown
            st.MULTIPLICADOR_INCO = 0;
        } else {
            st.GIROSFREE = spins;
        }
    } else if (spins != 0 && mode != FeatureMode::MANTENER) { // "MANTENER" runs are never extended
        step.retriggered = true;
        if (mode == FeatureMode::INCOGNITA) {
            const int m = st.MULTIPLICADOR_INCO < 3 ? 2 : 3;
            st.GIROSFREE = addSpins(st.GIROSFREE, random.range(m, m + 2));
            st.MULTIPLICADOR_INCO += 1;
        } else {
            st.GIROSFREE = addSpins(st.GIROSFREE, spins);
        }
    }
    st.JUGADOSFREE += 1;
    if (st.GIROSFREE <= 0) {
        step.over = true;
        st.GIROSFREE = -1;
        st.JUGADOSFREE = 0;
    }
    return step;
}

} // namespace slots
