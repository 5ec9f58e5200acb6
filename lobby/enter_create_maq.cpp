// Making and destroying the playable machine (see enter_create_maq.h).
#include "lobby/enter_create_maq.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "lobby/screen_fit.h"

// Slot numbers start at 1 and the list at 0, so `ID` 1 takes the first template. The fit goes to
// this object beforehand, as the machine becomes its child.
eng::Object* CREATE_MAQ::CREARMAQUINA(int ID) {
    if (const ::RESOLUTION_C* fit = screenFit()) fit->Cambiar2(object());
    return make(PREFABS_MAQ, ID - 1, &object());
}

// `id` is the list index itself. The machine has no parent, so it is fitted on its own after it is
// made.
eng::Object* CREATE_MAQ::CREARPOKER(int id) {
    eng::Object* machine = make(PREFABS_POKER, id, nullptr);
    if (const ::RESOLUTION_C* fit = screenFit(); fit && machine) fit->Cambiar(*machine);
    return machine;
}

const RESOLUTION_C* CREATE_MAQ::screenFit() {
    // Looked up again as long as the handle is empty.
    if (!RESOLUTION_C) RESOLUTION_C = world().lookup<::RESOLUTION_C>("RESOLUTION", "RESOLUTION_C");
    return RESOLUTION_C.get();
}

bool CREATE_MAQ::hasPoker(int id) const {
    return id >= 0 && id < int(PREFABS_POKER.size()) && world().hasTemplate(PREFABS_POKER[std::size_t(id)]);
}

eng::Object* CREATE_MAQ::make(const std::vector<std::string>& list, int index, eng::Object* parent) {
    // A bad index returns before place(), so the present machine stays.
    if (index < 0 || index >= int(list.size())) {
        eng::log::warn("CREATE_MAQ: no machine template at index " + std::to_string(index));
        return nullptr;
    }
    return place(list[std::size_t(index)], parent);
}

eng::Object* CREATE_MAQ::place(std::string_view templateName, eng::Object* parent) {
    // The old machine goes first, so there is never a second "DATA_MACHINE" from here; if
    // instantiating fails, none is left.
    BORRARMAQUINA();
    eng::Object* machine = world().instantiate(templateName, parent);
    if (!machine) return nullptr;
    machine->setName("DATA_MACHINE");
    TEMP_MAQ = machine;
    return machine;
}

void CREATE_MAQ::BORRARMAQUINA() {
    // The list of children is copied, because destroying a reel may change it during the loop.
    if (eng::Object* reels = REEL_PADRE.get())
        for (eng::Object* reel : std::vector<eng::Object*>(reels->children())) world().destroy(reel);
    if (eng::Object* machine = TEMP_MAQ.get()) world().destroy(machine);
    TEMP_MAQ.reset();
}
