// Cabinets and lock signs (see cabinets.h).
#include "lobby/cabinets.h"

#include <charconv>

#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace lobby {

// Turns the point (0, 18, -12) about the vertical axis only, so each cabinet keeps height 18.
// Index 2 gives a yaw of -66, used both for the place and the cabinet's own rotation.
CabinetPose cabinetPose(int index) {
    const float yaw = -CABINET_STEP * float(index);
    const eng::Vec3 at = eng::Quat::euler({0, yaw, 0}).rotate({0, CABINET_RING_HEIGHT, -CABINET_RING_RADIUS});
    return {at, {0, yaw, 0}};
}

int cabinetMachine(std::string_view name) {
    const std::string_view digits = name.substr(0, name.find('_'));
    int id = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole part before "_" must be a number: "7A_X" gives 0, as do an empty part and a number
    // too large for int. A name without "_" is read whole, so "07" gives 7.
    return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

} // namespace lobby

void CARGAR_SALA_MAQ::start() {
    for (std::size_t i = 0; i < POS.size(); ++i) {
        const lobby::CabinetPose pose = lobby::cabinetPose(int(i));
        POS[i] = pose.position;
        ANGLE[i] = pose.rotation;
    }
    for (std::size_t i = 0; i < MAQUINAS_PREFABS.size(); ++i) {
        eng::Object* cabinet = world().instantiate(MAQUINAS_PREFABS[i], PARENT ? PARENT.get() : &object());
        // A template that fails leaves its place empty; the others keep theirs, since the pose
        // follows the index.
        if (!cabinet) continue;
        cabinet->transform = {POS[i], ANGLE[i], {1, 1, 1}};
        const int id = lobby::cabinetMachine(MAQUINAS_PREFABS[i]);
        // The room's first cabinet never carries a sign; a locked one is refused when tapped.
        if (i == 0 || !BLOQUEADOS(id)) continue;
        if (eng::Object* sign = world().instantiate(BLOQUEADOR_PREFABS, cabinet))
            if (auto* lock = sign->get<BOQUEADOR>()) lock->ID = id;
    }
}

bool CARGAR_SALA_MAQ::BLOQUEADOS(int ID) const { return lobby::machineLocked(ID, store().getInt("LEVEL")); }

bool BOQUEADOR::BLOQUEADOS(int id) const { return lobby::machineLocked(id, store().getInt("LEVEL")); }

void BOQUEADOR::start() {
    // Machine 3 shows 3 * 5 - 5 = 10.
    if (text) economy::MI_SetText(*text, "TITULO", std::to_string(ID * 5 - 5));
}

void BOQUEADOR::onEnable() {
    // ID 0 means the machine has not been set yet, so the sign stays.
    if (ID != 0 && !BLOQUEADOS(ID)) world().destroy(&object());
}

void BLOQUEO_NIVEL::start() {
    if (store().getInt("LEVEL") >= NIVEL) return;
    eng::Object* sign = world().instantiate(PF_BLOQUEO, &object());
    if (!sign) return;
    // Seen by the lobby camera, skipped by its taps: the object under the sign keeps its own level test.
    sign->layer = lobby::LAYERS::LOCK_SIGN;
    for (eng::Object* c : sign->children()) c->layer = lobby::LAYERS::LOCK_SIGN;
    // Inverse of the sign's own text: NIVEL 20 gives ID 5, which BOQUEADOR::start() writes as 20.
    if (auto* lock = sign->get<BOQUEADOR>()) lock->ID = (NIVEL + 5) / 5;
}
