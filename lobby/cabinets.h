// The cabinets of a machine room and the level-lock signs. CARGAR_SALA_MAQ places a room's five cabinets when
// the room is built and puts a lock sign BOQUEADOR over each cabinet but the first whose machine the player's
// level does not open yet; a sign shows the opening level, keeps taps from reaching its cabinet and removes
// itself when it is re-enabled after that level was reached. BLOQUEO_NIVEL puts such a sign, on the layer taps
// skip, over any other object that needs a level.
//
// Cabinets stand on a ring round the stage's axis, 33 degrees apart, the room's first cabinet at its centre,
// so that the new-machine reveal's stage angles (33 n + 147, +15 past machine 5) bring machine n into view.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace lobby {

// Cabinet ring: radius, height and turn between cabinets (degrees) in the room's frame.
inline constexpr float CABINET_RING_RADIUS = 12;
inline constexpr float CABINET_RING_HEIGHT = 18;
inline constexpr float CABINET_STEP = 33;

struct CabinetPose {
    eng::Vec3 position, rotation;
};
// Where cabinet `index` of a room stands, in the room's frame.
CabinetPose cabinetPose(int index);
// The machine id of a cabinet template or instance: the integer before the first "_" ("07_MAQUINA" -> 7); 0
// when there is none.
int cabinetMachine(std::string_view name);

} // namespace lobby

struct CARGAR_SALA_MAQ : eng::Component {
    std::array<std::string, 5> MAQUINAS_PREFABS; // cabinet templates, named "NN_..."
    std::string BLOQUEADOR_PREFABS;              // the lock-sign template (carries a BOQUEADOR)
    eng::Handle<eng::Object> PARENT;
    std::array<eng::Vec3, 5> POS{}, ANGLE{};

    void start() override;
    bool BLOQUEADOS(int ID) const;
};

struct BOQUEADOR : eng::Component {
    int ID = 0;
    eng::Handle<eng::TextBox> text;

    void onEnable() override;
    void start() override;
    bool BLOQUEADOS(int id) const;
};

struct BLOQUEO_NIVEL : eng::Component {
    int NIVEL = 0;
    std::string PF_BLOQUEO;

    void start() override;
};
