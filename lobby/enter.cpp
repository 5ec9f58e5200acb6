// Sitting down at a machine and standing up again (see HUB.h): the turn to the cabinet, the zoom, the ticket
// fade to black, the hand-over ("MAQ" and the one "DATA_MACHINE") and the way back.
#include "economy/CARTELES_HUB.h"
#include "economy/SONIDO.h"
#include "economy/numbers.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "lobby/enter_create_maq.h"
#include "lobby/header.h"
#include "slots/MECANIC_SLOT.h"

namespace {

constexpr float ZOOMED_FIELD_OF_VIEW = 7;
// The zooms write the rig's whole position, so its fixed height and depth are repeated here; only
// x changes.
constexpr float RIG_Y = 20, RIG_Z = -10;
// Stored as "MAQ" for every poker machine, whatever its `idpoker`, so it must not be used as a
// slot number.
constexpr int POKER_MAQ = 99;
constexpr int POKER_MUSIC = 2;

void setFieldOfView(const eng::Handle<eng::Camera>& camera, float fov) {
    if (auto* c = camera.get()) c->fieldOfView = fov;
}

} // namespace

eng::RoutineHandle HUB::entraramaq(int maq, eng::Object* go_maq) { return startRoutine(enterSlot(maq, go_maq)); }

eng::RoutineHandle HUB::entrarapoker(int nv, eng::Object* go_maq, int idpoker) {
    return startRoutine(enterPoker(nv, go_maq, idpoker));
}

eng::RoutineHandle HUB::saliramaq() { return startRoutine(leave()); }

// The order matters: turn to the cabinet, zoom while the ticket closes, exchange lobby and machine
// behind it, then open the ticket. The hold and `transitioning_` span all of it and are cleared
// together at the end.
eng::Routine HUB::enterSlot(int maq, eng::Handle<eng::Object> cabinet) {
    // A machine open or being entered, or a transition running: this tap does nothing at all.
    if (MAQ || transitioning_) co_return;
    // The level in the text follows the rule of Drag::revealRoutine: machine 3 gives 5 * 3 - 5 =
    // 10.
    if (BLOQUEADOS(maq)) {
        // A cabinet without a lock sign over it (the first of a room) must not open a locked machine.
        CARGAR_POP("MAQBLOCK", "LOCKED MACHINE", "THIS MACHINE UNLOCKS AT LEVEL " + std::to_string(5 * maq - 5),
                   "CLOSE", true, false);
        co_return;
    }
    if (!MOVIDO && cabinet) {
        transitioning_ = true;
        holdStage(StageHold::Transition);
        // Remembers the lobby's field of view, which the zooms start from and HACERDESZOOM returns
        // to; with no camera the earlier value stays.
        MIVIEW_3D = C_3D ? C_3D->fieldOfView : MIVIEW_3D;
        // Set before the first wait, so that a second tap during the turn is turned away at the
        // top.
        MAQ = true;
        if (LOBBY_MOVE) co_await LOBBY_MOVE->IRA(lobby::worldYaw(*cabinet), ZOOM_IN);
        // Not awaited: the zoom runs while the ticket closes.
        startRoutine(HACERZOOM());
        if (CARTELERIA) co_await CARTELERIA->CARGAR_C_TICKET(false, true);
        // The number is stored before the machine is made and loaded, so whatever reads "MAQ" in
        // those calls finds the new one.
        store().setInt("MAQ", maq);
        showMachineGroups(true, true);
        if (CREATE_MAQ) CREATE_MAQ->CREARMAQUINA(maq);
        if (MECANIC_SLOT) MECANIC_SLOT->CARGAR_NUEVA_MAQUINA();
        if (CARTELES_HUB) CARTELES_HUB->ENTRANDO();
        if (CARTELERIA) co_await CARTELERIA->CARGAR_C_TICKET(true, false);
        setFieldOfView(C_3D, MIVIEW_3D);
        if (GO_3D) GO_3D->transform.rotation = {};
        releaseStage(StageHold::Transition);
        transitioning_ = false;
    }
    // Also reached when the entry above was skipped because of MOVIDO or a missing cabinet. Values
    // up to 2 mean the tour is not finished; it counts as done at 3.
    if (store().getInt("TUTO") <= 2) CARGAR_FULL("WELCOME", true);
}

// Like enterSlot, but the level needed comes in as `nv`, and a locked machine is still turned to
// before it is refused.
eng::Routine HUB::enterPoker(int nv, eng::Handle<eng::Object> cabinet, int idpoker) {
    if (MAQ || transitioning_ || !cabinet) co_return;
    if (store().getInt("LEVEL") < nv) {
        // Turned to face the player, then refused; the pop-up holds the stage until it is closed.
        transitioning_ = true;
        holdStage(StageHold::Transition);
        if (LOBBY_MOVE) co_await LOBBY_MOVE->IRA(lobby::worldYaw(*cabinet), ZOOM_IN);
        CARGAR_POP("MAQBLOCK", "LOCKED MACHINE", "THIS MACHINE UNLOCKS AT LEVEL " + std::to_string(nv), "CLOSE", true,
                   false);
        releaseStage(StageHold::Transition);
        transitioning_ = false;
        co_return;
    }
    if (MOVIDO) co_return;
    // Checked before any state changes, so a missing template leaves the player in the lobby with
    // nothing to undo.
    if (!CREATE_MAQ || !CREATE_MAQ->hasPoker(idpoker)) {
        notBuilt("the video-poker machine (entry)");
        co_return;
    }
    transitioning_ = true;
    holdStage(StageHold::Transition);
    POKER = true;
    MIVIEW_3D = C_3D ? C_3D->fieldOfView : MIVIEW_3D;
    MAQ = true;
    if (LOBBY_MOVE) co_await LOBBY_MOVE->IRA(lobby::worldYaw(*cabinet), ZOOM_IN);
    // HACERZOOM2 counts from 0, so poker machine 1 gets no sideways shift.
    startRoutine(HACERZOOM2(idpoker - 1));
    if (CARTELERIA) co_await CARTELERIA->CARGAR_C_TICKET(false, true);
    store().setInt("MAQ", POKER_MAQ);
    showMachineGroups(true, false);
    CREATE_MAQ->CREARPOKER(idpoker);
    if (CARTELES_HUB) CARTELES_HUB->ENTRANDO();
    if (CARTELERIA) co_await CARTELERIA->CARGAR_C_TICKET(true, false);
    if (SONIDO) SONIDO->CHANGE_MUSIC(POKER_MUSIC);
    setFieldOfView(C_3D, MIVIEW_3D);
    if (GO_3D) GO_3D->transform.rotation = {};
    releaseStage(StageHold::Transition);
    transitioning_ = false;
}

// Does nothing in the lobby or during another transition, so a second tap on the exit cannot start
// the way back twice.
eng::Routine HUB::leave() {
    if (!MAQ || transitioning_) co_return;
    transitioning_ = true;
    holdStage(StageHold::Transition);
    if (SONIDO) SONIDO->CHANGE_MUSIC(-1);
    // Awaited, so the machine is destroyed only after this ticket move has ended.
    if (CARTELERIA) co_await CARTELERIA->CARGAR_C_TICKET(true, true);
    store().setInt("MAQ", 0);
    MAQ = POKER = false;
    // Entering put this camera back to the lobby's view for play; it has to be zoomed again,
    // because HACERDESZOOM starts from the zoomed value.
    setFieldOfView(C_3D, ZOOMED_FIELD_OF_VIEW);
    if (CREATE_MAQ) CREATE_MAQ->BORRARMAQUINA();
    if (CARTELES_HUB) CARTELES_HUB->SALIENDO();
    showMachineGroups(false, false);
    // Not awaited, unlike the ticket moves before it, so the camera draws back at the same time.
    if (CARTELERIA) CARTELERIA->CARGAR_C_TICKET(false, false);
    co_await HACERDESZOOM();
    releaseStage(StageHold::Transition);
    transitioning_ = false;
}

// The groups the lobby and a machine show, the interface camera's depth and the stage's hold while inside.
void HUB::showMachineGroups(bool inMachine, bool slot) {
    auto set = [](const eng::Handle<eng::Object>& o, bool on) {
        if (auto* obj = o.get()) obj->setActive(on);
    };
    set(LOBBY_G, !inMachine);
    set(LOBBY_HUB, inMachine);
    set(BOTTON, !inMachine);
    // Entering poker leaves MAQ_G as it is; leaving switches it off for both kinds of machine.
    if (slot || !inMachine) set(MAQ_G, inMachine);
    if (auto* camera = C_HUB.get()) camera->depth = inMachine ? -1 : 1;
    // A hold separate from Transition, so the stage stays still after the entry has released its
    // own.
    if (inMachine)
        holdStage(StageHold::Machine);
    else
        releaseStage(StageHold::Machine);
}

// --- Camera moves -----------------------------------------------------------------------------------------------

eng::Routine HUB::HACERZOOM() {
    // The quick removal is started and not awaited, so a hint does not delay the zoom.
    if (LOBBY_MOVE) LOBBY_MOVE->QUITAR_CONO(true);
    for (float a = 0; a < 1.1f; a += 0.05f * multiplicador()) {
        const float k = economy::clamp01(ZOOM_IN.evaluate(a));
        // From a field of view of 60, halfway along the curve gives 60 + (7 - 60) * 0.5 = 33.5.
        setFieldOfView(C_3D, MIVIEW_3D + (ZOOMED_FIELD_OF_VIEW - MIVIEW_3D) * k);
        setFieldOfView(C_3D2, MIVIEW_3D + (ZOOMED_FIELD_OF_VIEW - MIVIEW_3D) * k);
        if (GO_3D) GO_3D->transform.rotation = {2.8f * k, -1.5f * k, 0};
        co_await eng::wait(0.01);
    }
}

eng::Routine HUB::HACERZOOM2(int id) {
    if (LOBBY_MOVE) LOBBY_MOVE->QUITAR_CONO(true);
    for (float a = 0; a < 1.1f; a += 0.05f * multiplicador()) {
        const float k = economy::clamp01(ZOOM_IN.evaluate(a));
        setFieldOfView(C_3D, MIVIEW_3D + (ZOOMED_FIELD_OF_VIEW - MIVIEW_3D) * k);
        setFieldOfView(C_3D2, MIVIEW_3D + (ZOOMED_FIELD_OF_VIEW - MIVIEW_3D) * k);
        if (GO_3D) {
            // Moves the rig 2.5 sideways for each machine after the first: `id` 2 ends at x = 5.
            GO_3D->transform.position = {2.5f * float(id) * k, RIG_Y, RIG_Z};
            GO_3D->transform.rotation = {1.5f * k, -0.4f * k, 0};
        }
        co_await eng::wait(0.01);
    }
}

eng::Routine HUB::HACERDESZOOM() {
    // Entering resets the rig's rotation but not its position, so x still holds the poker shift.
    // From 5, halfway back is 5 * (1 - 0.5) = 2.5.
    const float x0 = GO_3D ? GO_3D->transform.position.x : 0;
    auto pose = [&](float k) {
        setFieldOfView(C_3D, (MIVIEW_3D - ZOOMED_FIELD_OF_VIEW) * k + ZOOMED_FIELD_OF_VIEW);
        setFieldOfView(C_3D2, (MIVIEW_3D - ZOOMED_FIELD_OF_VIEW) * k + ZOOMED_FIELD_OF_VIEW);
        if (GO_3D) {
            GO_3D->transform.position = {x0 * (1 - k), RIG_Y, RIG_Z};
            GO_3D->transform.rotation = {2.8f - 2.8f * k, 1.5f * k - 1.5f, 0};
        }
    };
    for (float a = 0; a < 1.1f; a += 0.05f * multiplicador()) {
        pose(economy::clamp01(ZOOM_IN.evaluate(a)));
        co_await eng::wait(0.01);
    }
    // Long frames can step past the curve's end: the lobby view is always restored whole.
    pose(1);
    // Called once the lobby view is whole again, while leave() still holds the stage.
    MAQUINASNUEVAS();
}
