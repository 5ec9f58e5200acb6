// The lobby controller's start, frame step, tap dispatch and cashier navigation (see HUB.h).
#include "lobby/HUB.h"

#include "backend/CONECT_BD.h"
#include "economy/CARTELES_HUB.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/VALUES.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "slots/MECANIC_SLOT.h"

namespace {

template <class T>
void findOnce(const eng::World& world, eng::Handle<T>& handle, std::string_view object, std::string_view type) {
    if (!handle) handle = world.lookup<T>(object, type);
}

} // namespace

namespace lobby {

bool machineLocked(int id, int level) { return id != 1 && level < 5 * id - 5; }

} // namespace lobby

void HUB::awake() {
    const eng::World& w = world();
    findOnce(w, SONIDO, "SONIDO", "SONIDO");
    findOnce(w, CARTELES_HUB, "CARTELES_HUB", "CARTELES_HUB");
    findOnce(w, CARTEL_INGAME, "CARTEL_INGAME", "CARTEL_INGAME");
    findOnce(w, MECANIC_SLOT, "MAQ", "MECANIC_SLOT");
    findOnce(w, CONECT_BD, "SERVER", "CONECT_BD");
}

void HUB::START_HUB() {
    if (!started_) {
        started_ = true;
        VALUES = world().lookup<::VALUES>("VALUES", "VALUES");
        MAQ = false;
        if (CARTELES_HUB) CARTELES_HUB->START_CARTELES();
        if (auto* spinner = GIRO_LOADING.get()) spinner->setActive(false);
        if (VALUES) VALUES->COMPROBAR_XP2();
        if (SONIDO) SONIDO->SONAR(14);
    }
    if (auto* buttons = BOTONERA_ASCENSOR.get(); buttons && store().getInt("TUTO") > 2) buttons->setActive(true);
}

void HUB::update() {}

void HUB::C_CLICK(std::string_view /*modo*/) {}

void HUB::MOSTRARBACK(bool bo) {
    if (SONIDO) SONIDO->SONAR(2);
    back_st = bo;
}

eng::RoutineHandle HUB::resetando_pantalla() { return {}; }

void HUB::UPDATE_HEADER() {}

void HUB::REFRESCARMENU() {}

bool HUB::BLOQUEADOS(int ID) const { return lobby::machineLocked(ID, store().getInt("LEVEL")); }
