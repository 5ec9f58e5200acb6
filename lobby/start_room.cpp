// The start room and the lobby controller's stage hooks: room blocks for the wheels and the keno table, their
// spotlight hints, the new-machine reveal and the elevator buttons (declared in HUB.h).
#include "lobby/start_room.h"

#include <algorithm>

#include "economy/TIMEAPP.h"
#include "economy/datetime.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/LOBBY_MOVE.h"

namespace lobby {
namespace {

bool due(std::string_view time, std::string_view now) {
    const auto left = economy::secondsBetween(now, time);
    return !left || *left < 0;
}

} // namespace

std::string_view startRoom(int tuto, std::string_view timeDiary, std::string_view timeBonus, std::string_view now) {
    if (tuto == 0) return "NORMAL";
    if (due(timeDiary, now)) return "RULETA";
    if (due(timeBonus, now)) return "XL";
    return "NORMAL";
}

} // namespace lobby

namespace {

Drag* stageOf(HUB& hub) {
    if (!hub.LOBBY_MOVE) hub.LOBBY_MOVE = hub.world().lookup<Drag>("LOBBY_MOVE", "Drag");
    return hub.LOBBY_MOVE.get();
}

void storeNullIfEmpty(eng::Store& store, std::string_view key) {
    if (store.getString(key).empty()) store.setString(key, economy::NULL_TIME);
}

void holdRoom(HUB& hub) {
    if (Drag* stage = stageOf(hub)) {
        stage->hold(StageHold::Room);
        stage->FOCUSSALA(hub.ZOOM_IN);
    }
}

// A wheel's spotlight hint with text `text` in or out.
void wheelHint(HUB& hub, bool modo, int text) {
    Drag* stage = stageOf(hub);
    if (!stage) return;
    if (modo) {
        stage->MOSTRAR_CONO(text, 1);
    } else {
        stage->MOSTRANDO_CONO = false;
        stage->QUITAR_CONO(false);
    }
}

constexpr float ELEVATOR_X = -8.45f, ELEVATOR_UP = 1.45f, ELEVATOR_DOWN = -1.46f;

eng::Routine slideElevator(eng::Handle<eng::Object> buttons, eng::Handle<TIMEAPP> time, eng::Curve zoom, float from,
                           float to) {
    for (float a = 0; a < 1.1f; a += 0.05f * (time ? time->multiplicador : 1.0f)) {
        const float k = std::clamp(zoom.evaluate(a), 0.0f, 1.0f);
        if (eng::Object* b = buttons.get()) b->transform.position = {ELEVATOR_X, from + (to - from) * k, 0};
        co_await eng::wait(0.01);
    }
}

eng::Routine placeElevator(eng::Handle<eng::Object> buttons, float y) {
    if (eng::Object* b = buttons.get()) b->transform.position = {ELEVATOR_X, y, 0};
    co_await eng::wait(0.01);
}

} // namespace

void HUB::abrir_puertas() {
    Drag* stage = stageOf(*this);
    if (!stage) return;
    // Every clock reply calls this again; after the first opening it must not turn the stage away from a
    // machine, a game holding its room, a card or a jump.
    if (stage->doorsOpened() && (MAQ || stage->anyHold() || stage->jumping())) {
        eng::log::info("abrir_puertas ignored: the lobby is busy");
        return;
    }
    eng::Store& s = store();
    const int tuto = s.getInt("TUTO");
    if (tuto != 0) {
        storeNullIfEmpty(s, "TIME_BONUS");
        storeNullIfEmpty(s, "TIME_DIARY");
    }
    stage->CARGAR_MODULO_INICIAL(
        lobby::startRoom(tuto, s.getString("TIME_DIARY"), s.getString("TIME_BONUS"), s.getString("HOY_TIME")));
}

void HUB::BLOCK_RULETA() { holdRoom(*this); }

void HUB::BLOCK_SPINXL() { holdRoom(*this); }

void HUB::BLOCK_KENO() {
    ENKENO = true;
    holdRoom(*this);
}

void HUB::DESBLOCK_SALA() {
    ENKENO = false;
    if (Drag* stage = stageOf(*this)) stage->release(StageHold::Room);
}

void HUB::CONO_RULETA(bool modo) { wheelHint(*this, modo, 2); }

void HUB::CONO_XL(bool modo) { wheelHint(*this, modo, 3); }

void HUB::MAQUINASNUEVAS() {
    if (Drag* stage = stageOf(*this)) stage->VOLVIENDO_AL_LOBBY();
}

eng::RoutineHandle HUB::MOSTARASCENSOR(bool inicio) {
    eng::Store& s = store();
    const bool up = s.getBool("MENU_ASCENSOR");
    if (!inicio) return startRoutine(placeElevator(BOTONERA_ASCENSOR, up ? ELEVATOR_UP : ELEVATOR_DOWN));
    s.setBool("MENU_ASCENSOR", !up);
    return startRoutine(slideElevator(BOTONERA_ASCENSOR, world().findComponent<TIMEAPP>("TIMESCALE"), ZOOM_IN,
                                      up ? ELEVATOR_UP : ELEVATOR_DOWN, up ? ELEVATOR_DOWN : ELEVATOR_UP));
}
