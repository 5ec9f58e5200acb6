// The scene layout of each machine by id: reel positions, scales and column rotations, payline markers,
// frames and separators, as local positions under the machine object.
#pragma once
#include <vector>

#include "engine/math.h"

namespace slots {

struct MACHINE_LAYOUT {
    std::vector<eng::Vec3> POS_REEL;
    std::vector<eng::Vec3> ESC_REEL;    // uniform scales
    std::vector<eng::Vec3> ROT_COLUMNA; // Euler angles, degrees, about the vertical axis
    std::vector<eng::Vec3> POS_LINE;    // the five payline markers; y -30 is out of view
    std::vector<eng::Vec3> POS_MARCO;   // the four frames
    std::vector<eng::Vec3> POS_SEPARADOR;
};

// The layout of machine `id` (1 to 15); an unknown id gets the three-reel layout of machine 3.
MACHINE_LAYOUT layoutFor(int id);

} // namespace slots
