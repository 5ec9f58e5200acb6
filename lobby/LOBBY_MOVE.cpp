// The stage's frame step: clamp, turn, stream rooms, inertia and swipes (see LOBBY_MOVE.h).
#include "lobby/LOBBY_MOVE.h"

#include <algorithm>
#include <cmath>

#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"

namespace lobby {
namespace {

constexpr float DEG = 57.2957795f;

// Remainder with the sign of the dividend, as the room and index wraps use it.
int rem(int a, int b) { return b == 0 ? 0 : a % b; }
int roundEven(float v) { return int(std::nearbyint(v)); }

} // namespace

float worldYaw(const eng::Object& o) {
    // Turns the forward axis by the world rotation and measures its heading on the floor plane, so
    // the parents' turns are included.
    const eng::Vec3 f = o.worldRotation().rotate({0, 0, 1});
    float yaw = std::atan2(f.x, f.z) * DEG;
    // atan2 can return -180 when x is a negative zero; it is folded onto 180 to keep one value for
    // that heading.
    return yaw <= -180 ? yaw + 360 : yaw;
}

float turnToFace(float yaw) {
    // fmod keeps the sign of its dividend, so both wraps below are needed. Yaw -90 gives 270, then
    // -90: a quarter turn back instead of three quarters forward.
    float t = std::fmod(180 - yaw, 360.0f);
    if (t > 180) t -= 360;
    if (t <= -180) t += 360;
    return t;
}

int roomInView(float y, int rooms) { return rem(roundEven(y / 180) + 1, rooms); }
// Room k has index 2k, and odd indices lie halfway between rooms: angle 180 gives 4, which is room
// 2, and angle 270 gives 5.
int quarterTurn(float y, int rooms) { return rem(roundEven(y / 90) + 2, 2 * rooms); }

} // namespace lobby

void Drag::hold(StageHold h) {
    holds_.hold(h);
    showBlocker();
}

void Drag::release(StageHold h) {
    holds_.release(h);
    showBlocker();
}

// The blocker's state is worked out from the whole set of holds, so releasing one does not uncover
// the stage while another still blocks it.
void Drag::showBlocker() {
    if (eng::Object* b = BLOQUEADOR.get()) b->setActive(holds_.blocks());
}

void Drag::awake() {
    // Swiping waits for the start room's jump.
    holds_.hold(StageHold::Jump);
    if (!BLOQUEADOR) BLOQUEADOR.reset(world().findAny("BLOQUEADOR"));
    if (!mainCamera) mainCamera.reset(world().findComponent<eng::Camera>("HUB_CAMERA"));
    sonido_.reset(world().findComponent<SONIDO>("SONIDO"));
    timeApp_.reset(world().findComponent<TIMEAPP>("TIMESCALE"));
    // The hold above was taken before BLOQUEADOR was looked up, so the blocker is brought into
    // line here.
    showBlocker();
    // Also here: the start room may be asked for before the first frame.
    setLimits();
}

void Drag::start() {
    drag_m = bloquear_move = false;
    setLimits();
}

void Drag::setLimits() {
    TOTAL_ROOM = int(MODULOS.size());
    GIRO_MIN = -230;
    // Both limits let the stage run 50 degrees past the end rooms. With four rooms the last one
    // faces at 360 and the limit is 410; room 0 faces at -180 and the limit is -230.
    GIRO_MAX = TOTAL_ROOM * 180 - 310;
}

void Drag::update() {
    // Without rooms GIRO_MAX would be -310, below GIRO_MIN, and the clamps in stream would end at
    // a negative index.
    if (TOTAL_ROOM == 0) return;
    // The angle is clamped before the room indices are taken from it. Inertia and touch run last,
    // so what they add is clamped and shown on the next update.
    applyAngle();
    POSICION_REAL = lobby::roomInView(ANGULO_MIO.y, TOTAL_ROOM);
    POSE = lobby::quarterTurn(ANGULO_MIO.y, TOTAL_ROOM);
    if (!CHANGE) stream();
    if (eng::Object* marker = USTED_ESTA.get()) marker->transform.position = {0, 2.0f * POSICION_REAL, 0};
    inertiaStep();
    readTouch();
}

void Drag::applyAngle() {
    if (ANGULO_MIO.y < GIRO_MIN) ANGULO_MIO = {0, float(GIRO_MIN), 0};
    if (ANGULO_MIO.y > GIRO_MAX) ANGULO_MIO = {0, float(GIRO_MAX), 0};
    if (eng::Object* stage = ESCENARIO.get()) stage->transform.rotation = ANGULO_MIO;
}

void Drag::stream() {
    // The overshoot at the limits rounds to indices outside the rooms: with four rooms -230 gives
    // -1 and 410 gives 7. They are pulled back to 0 and 6, so no room is built beyond either end.
    if (POSE < 0) POSE = 0;
    if (POSE >= 2 * TOTAL_ROOM - 2) POSE = 2 * TOTAL_ROOM - 2;
    // One step per index passed: a frame that moves two quarter turns still builds the room it passes.
    while (POSE_OLD != POSE) {
        const int next = POSE_OLD + (POSE > POSE_OLD ? 1 : -1);
        streamStep(POSE_OLD, next);
        POSE_OLD = next;
    }
}

// Expects p and n to be neighbours. Going 2 to 3 puts room 2 in the 0 slot; going on to 4 empties
// the 180 slot, which held room 1. Turning back from 3 to 2 empties the 0 slot instead.
void Drag::streamStep(int p, int n) {
    const bool up = n > p, lowGroup = p % 4 < 2;
    if (n % 2 != 0) {
        // Between two rooms: the room in view is the one being left.
        const int inView = up ? (n - 1) / 2 : (n + 1) / 2;
        const int room = up ? inView + 1 : inView - 1;
        CARGAR_MODULOS(false, room, lowGroup ? 180 : 0);
    } else {
        CARGAR_MODULOS(true, 0, lowGroup == up ? 0 : 180);
    }
}

void Drag::CARGAR_MODULOS(bool borrar, int ID_MODULO, int angulo) {
    if (angulo != 0 && angulo != 180) return;
    eng::Handle<eng::Object>& slot = angulo == 0 ? TEMP_MODULO_0 : TEMP_MODULO_180;
    bool& filled = angulo == 0 ? EN_PANTALLA_0 : EN_PANTALLA_180;
    if (borrar) {
        filled = false;
        if (eng::Object* room = slot.get()) world().destroy(room);
        slot.reset();
        return;
    }
    if (TOTAL_ROOM == 0) return;
    while (ID_MODULO < 0) ID_MODULO += TOTAL_ROOM;
    // The slot's previous room is destroyed before the new one is made, so a slot never holds two
    // rooms.
    if (eng::Object* room = slot.get()) world().destroy(room);
    filled = true;
    eng::Object* room = world().instantiate(MODULOS[std::size_t(ID_MODULO % TOTAL_ROOM)], PARENT_MODULOS.get());
    slot.reset(room);
    if (!room) return;
    room->transform.position = {0, 0, 0};
    room->transform.rotation = {0, float(angulo), 0};
}

const eng::Object* Drag::roomAt(int angulo) const { return (angulo == 0 ? TEMP_MODULO_0 : TEMP_MODULO_180).get(); }

void Drag::CARGAR_MODULO_INICIAL(std::string_view INICIO) {
    const int tuto = store().getInt("TUTO");
    eng::log::info("CARGAR_MODULO_INICIAL " + std::to_string(tuto));
    // While "TUTO" is below 3 it overrides INICIO: 0 opens room 2, 1 opens room 0 and 2 opens room
    // 1. After that an unknown name leaves -1 and no jump starts.
    int room = -1;
    if (tuto < 3) {
        room = tuto <= 0 ? 2 : tuto == 1 ? 0 : 1;
    } else if (INICIO == "RULETA") {
        room = 0;
    } else if (INICIO == "XL") {
        room = 1;
    } else if (INICIO == "NORMAL") {
        room = 2;
    } else if (INICIO == "NORMAL2") {
        room = 3;
    }
    if (room >= 0) FOCUS_ATAJO(false, room);
}

void Drag::inertiaStep() {
    if (!_underInertia || _time > 1) {
        _underInertia = false;
        _time = 0;
        return;
    }
    // The clamp keeps the speed between its starting value and zero, so a curve that overshoots
    // cannot reverse the coast. At c = 0.5 the stage moves at half its release speed.
    const float c = std::clamp(INERCIA_CURVA.evaluate(_time), 0.0f, 1.0f);
    FRENO = FRENO_FINAL + (FRENO_STATIC - FRENO_FINAL) * c;
    _velocity = _velocity_static * (1 - c);
    ANGULO_MIO = ANGULO_MIO + _velocity;
    scrollFloor(_velocity.y);
    _time += FRENO;
}

void Drag::scrollFloor(float dy) {
    estado += dy / 5000;
    if (FONDO_PISO) FONDO_PISO->material().textureOffsets["_MainTex"] = {estado, 0};
}

void Drag::readTouch() {
    const eng::Input& in = world().input();
    if (!in.pointerHeld() && !in.pointerUp()) return;
    const float x = in.pointerPosition().x;
    if (in.pointerDown()) {
        // press must come before the first reading, because it sets the offset that the reading
        // adds. On the release frame the last reading likewise precedes releaseTouch, which uses
        // its velocity.
        press(x);
        drag_m = true;
        dragReading(x);
    } else if (drag_m) {
        dragReading(x);
    }
    if (in.pointerUp()) {
        drag_m = false;
        releaseTouch();
    }
}

bool Drag::swipeBlocked() const { return !MOVER() || FULL() || (CONO_GO && CONO_GO->activeInHierarchy()); }

eng::Vec3 Drag::dragPoint(float x) const {
    if (!mainCamera) return {};
    // Finger travel along x is passed as the point's y, since the stage turns about y.
    return mainCamera->screenToWorldPoint({0, x * VELOCIDAD});
}

void Drag::press(float x) {
    PARAR = true;
    ANGULO_MIO_DOWN = ANGULO_MIO;
    const eng::Vec3 p = dragPoint(x);
    if (swipeBlocked()) {
        bloquear_move = true;
    } else {
        bloquear_move = pasando = false;
        // Chosen so that p + _offset equals the stage's rotation at the press; travel is then
        // measured from there and the stage does not jump under the finger.
        _offset = (ESCENARIO ? ESCENARIO->transform.rotation : ANGULO_MIO) - p;
        _underInertia = false;
    }
    _curPosition_OLD = p + _offset;
}

void Drag::dragReading(float x) {
    if (store().getInt("TUTO") < 2 || !MOVER() || bloquear_move || (CONO_GO && CONO_GO->activeInHierarchy())) return;
    _curScreenPoint = {0, x * VELOCIDAD, 0};
    const eng::Vec3 previous = _curPosition;
    _curPosition = dragPoint(x) + _offset;
    _velocity = _curPosition - previous;
    // The window's two limits are scene values in either order.
    const float lo = float(std::min(min, max)), hi = float(std::max(min, max));
    if (pasando && _curPosition.x >= lo && _curPosition.x <= hi) {
        // Adds the whole travel since the press to the angle at the press, so per-frame errors do
        // not pile up: pressed at 180 with 30 of travel gives 210.
        const eng::Vec3 candidate = ANGULO_MIO_DOWN + (_curPosition - _curPosition_OLD);
        if (candidate.y < GIRO_MIN || candidate.y > GIRO_MAX) {
            ANGULO_MIO = {0, float(candidate.y < GIRO_MIN ? GIRO_MIN : GIRO_MAX), 0};
            // PARAR lets sound 20 play once on reaching a limit; it is armed again when the drag
            // comes back inside or a new press starts.
            if (PARAR) {
                sonar(20);
                PARAR = false;
            }
        } else {
            ANGULO_MIO = candidate;
            PARAR = true;
            scrollFloor(_velocity.y);
        }
    }
    // The first reading after a press only records the position; the stage follows from the second
    // one on.
    pasando = true;
}

void Drag::releaseTouch() {
    if (store().getInt("TUTO") < 2 || !MOVER() || bloquear_move || (CONO_GO && CONO_GO->activeInHierarchy())) return;
    _time = 0;
    const float v = _velocity.y;
    // Speeds of 3, 7 and 12 give 0.005, 0.05 and 0.1. The coast starts with this step and ends
    // once _time passes 1, so a slow release begins by using up its time in smaller steps.
    const float size = (v > -4 && v < 4) ? 0.005f : (v > 10 || v <= -10) ? 0.1f : 0.05f;
    FRENO = size;
    // A stage resting on a limit does not coast, as dragReading leaves the angle exactly on the
    // limit there.
    if (ANGULO_MIO.y > GIRO_MIN && ANGULO_MIO.y < GIRO_MAX) {
        FRENO_FINAL = size;
        _velocity_static = _velocity;
        _underInertia = true;
    } else {
        _underInertia = false;
    }
}

void Drag::sonar(int id) const {
    if (SONIDO* s = sonido_.get()) s->SONAR(id);
}

TIMEAPP* Drag::timeApp() const { return timeApp_.get(); }

float Drag::step(float size) const {
    const TIMEAPP* t = timeApp();
    return size * (t ? t->multiplicador : 1.0f);
}

// Sets the angle without checking the limits; applyAngle clamps it on the next update.
void Drag::placeAngle(float y) { ANGULO_MIO = {0, y, 0}; }
