// The scene layouts a machine record names: reel positions, scales and column rotations, payline markers,
// frames and separators, as local positions under the machine object.
#pragma once
#include <vector>

#include "engine/math.h"
#include "slots/machine_data.h"

namespace slots {

struct MachineLayout {
    std::vector<eng::Vec3> POS_REEL;
    std::vector<eng::Vec3> ESC_REEL;    // uniform scales
    std::vector<eng::Vec3> ROT_COLUMNA; // Euler angles, degrees, about the vertical axis
    std::vector<eng::Vec3> POS_LINE;    // the five payline markers; y -30 is out of view
    std::vector<eng::Vec3> POS_MARCO;   // the four frames
    std::vector<eng::Vec3> POS_SEPARADOR;
};

MachineLayout layoutFor(LayoutKind kind);

} // namespace slots
