// The lobby controller's hooks for the slot controller, the back-end link and the games: the jackpot win, the
// announcements, the tournament result card, the inactive-device page, the loading spinner and the login
// choice (see HUB.h).
#include <cstdio>

#include "backend/CONECT_BD.h"
#include "economy/CARTELES_HUB.h"
#include "economy/CARTEL_INGAME.h"
#include "economy/VALUES.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/object.h"
#include "engine/store.h"
#include "engine/world.h"
#include "games/BONUS_XL.h"
#include "games/KENO_CS.h"
#include "games/RULETA_CS.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"
#include "lobby/header.h"

namespace {

void show(const eng::Handle<eng::Object>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

// The markup goes through the same "GENERAL" style as the header lines; an empty handle is
// skipped.
void write(const eng::Handle<eng::TextBox>& box, std::string_view markup) {
    if (auto* b = box.get()) economy::MI_SetText(*b, "GENERAL", markup);
}

// "MM-dd-yyyy" of the device's date.
std::string cardDate(const eng::CivilTime& t) {
    // Ten characters and the terminator fit in 16 bytes.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
    return buf;
}

} // namespace

// --- The games' rooms ------------------------------------------------------------------------------------------

::KENO_CS* HUB::keno() {
    // The search by name runs only while the handle is empty. The result is null as long as the
    // room does not exist, so callers have to check it.
    if (!KENO_C)
        if (eng::Object* room = world().find("ROOM_KENO(Clone)")) KENO_C = room->getInChildren<::KENO_CS>();
    return KENO_C.get();
}

::BONUS_XL* HUB::hourlyWheel() {
    if (!BONUS_XL_C) BONUS_XL_C = world().findComponent<::BONUS_XL>("ROOM_XL(Clone)");
    return BONUS_XL_C.get();
}

::RULETA_CS* HUB::dailyWheel() {
    // Tries the wheel inside the room first, through its child path, and falls back to an object
    // named "RULETA" anywhere in the world. Whatever is found is kept for later calls.
    if (!RULETA_GO) RULETA_GO = world().find("ROOM_RULETA(Clone)");
    if (!RULETA_C && RULETA_GO)
        if (eng::Object* wheel = RULETA_GO->child("CENTRO/RULETA")) RULETA_C = wheel->get<::RULETA_CS>();
    if (!RULETA_C) RULETA_C = world().findComponent<::RULETA_CS>("RULETA");
    return RULETA_C.get();
}

// --- Jackpot and announcements ------------------------------------------------------------------------------------

void HUB::GANAR_JACKPOT(int64_t ganas) {
    // The win is credited before anything is shown, so the balance does not depend on the cards or
    // the back-end call that follow.
    if (VALUES) {
        VALUES->CHANGE_BALANCE(ganas);
        VALUES->MAJOR_COIN(ganas);
    }
    // Each routine is started on the component it belongs to, not on the hub, so it is that
    // component's routine to run.
    if (CARTEL_INGAME) CARTEL_INGAME->startRoutine(CARTEL_INGAME->M_MEGAWIN(ganas, true));
    if (CONECT_BD) CONECT_BD->startRoutine(CONECT_BD->JACKPOT_GANADOR());
    // The text boxes are filled before CARGAR_FULL brings up the card that shows them.
    write(TX_JACKPOT_FECHA_FULL, cardDate(world().services().deviceClock()));
    write(TX_JACKPOT_NAME_FULL, lobby::jackpotName(store().getString("USER_FB_first_name")));
    write(TX_JACKPOT_COIN_FULL, economy::formatN0(ganas));
    CARGAR_FULL("JACKPOT", true);
}

void HUB::JACKPOT() {
    const eng::Store& s = store();
    // Announces the winner kept in the store; the player's own balance is not touched.
    if (CARTELES_HUB)
        CARTELES_HUB->JACKPOT_WIN(s.getString("JACKPOT_1_GANADOR_NAME"), s.getLong("JACKPOT_1_GANADOR_COIN"),
                                  s.getString("JACKPOT_1_GANADOR_FACEBOOK"), s.getInt("JACKPOT_1_GANADOR_AVATAR"));
}

void HUB::TORNEO() {
    if (CARTELES_HUB) CARTELES_HUB->TOURNAMENT_NEXT();
}

// Position and coins are only parked here. They must be set before CARTEL_TORNEO, which bundles
// them with the id.
void HUB::CARTEL_TORNEO_POS(int pos) { pos_temp = pos; }

void HUB::CARTEL_TORNEO_COIN(int64_t coins) { TORNEO_COIN_PENDIENTE = coins; }

eng::RoutineHandle HUB::CARTEL_TORNEO(int ULTIMO_ID) {
    TORNEO_ULTIMO_ID = ULTIMO_ID;
    // The result travels with its own card: later replies rewrite the fields while this one waits.
    return startRoutine(tournamentCard({ULTIMO_ID, pos_temp, TORNEO_COIN_PENDIENTE}));
}

// `result` is taken by value, so the coroutine keeps its own copy through all its waits.
eng::Routine HUB::tournamentCard(lobby::TournamentResult result) {
    while (ESTANDO_EN_FULL) co_await eng::wait(0.2);
    // Checked after the wait, not before it: a result recorded as the last win in the meantime is
    // dropped instead of being shown twice.
    if (result.id == store().getInt("ID_ULTIMO_WIN")) co_return;
    startRoutine(cardIn({"TORNEO", result}));
}

// `false` closes the overlay and resets the screen; `true` shows the page, in place if the cashier
// is already open.
void HUB::NOACTIVO(bool mostrar) {
    if (!mostrar) {
        if (CARTELERIA) CARTELERIA->OCULTAR_CARTEL("CAJERO");
        resetando_pantalla();
        return;
    }
    if (cashierOpen())
        switchPanel(PANEL_ACTIVO);
    else
        openCashier(PANEL_ACTIVO);
}

void HUB::loading(bool modo) {
    show(GIRO_LOADING, modo);
    // The header is rewritten only when the spinner goes away, so it picks up what the store holds
    // by then.
    if (!modo) UPDATE_HEADER();
}

void HUB::conectar_panel2() {
    show(GIRO_LOADING, false);
    CARGAR_CARTEL_FACEBOOK();
}

void HUB::conectar_panel() {
    show(GIRO_LOADING, false);
    // Works as a toggle: a call while the cashier is open closes it, with the same two steps as
    // NOACTIVO(false).
    if (cashierOpen()) {
        if (CARTELERIA) CARTELERIA->OCULTAR_CARTEL("CAJERO");
        resetando_pantalla();
    } else {
        openCashier(PANEL_CONECTAR);
    }
    // Runs after both branches, whether the cashier was opened or closed.
    if (LOBBY_MOVE) LOBBY_MOVE->CARGAR_MODULO_INICIAL("RULETA");
}
