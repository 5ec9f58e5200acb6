// The stage's timed routines: the jump behind the doors, centring a room, facing a cabinet, the first-session
// tour, the spotlight hints and the new-machine reveal (see LOBBY_MOVE.h). Every routine steps a curve
// position by a size times the frame-time factor every 0.01 s.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "economy/SONIDO.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/LOBBY_MOVE.h"

namespace {

// The clamp keeps every move between its two end poses, even when a curve overshoots or a position
// runs past 1, as it does in the loops that go on to 1.1.
float eased(const eng::Curve& curve, float a) { return std::clamp(curve.evaluate(a), 0.0f, 1.0f); }

// Releases a hold when the routine ends, however it ends (finished or cancelled with its owner).
class HoldGuard {
public:
    HoldGuard(Drag& stage, StageHold h) : stage_(&stage), hold_(h) { stage.hold(h); }
    // A copy would release the same hold a second time, and too early.
    HoldGuard(const HoldGuard&) = delete;
    // hintRoutine may already have released Tour or Jump by the time a guard ends, so release()
    // has to bear a second call for the same hold. The stage is kept as a handle because it may be
    // gone when a cancelled routine is torn down.
    ~HoldGuard() {
        if (Drag* s = stage_.get()) s->release(hold_);
    }

private:
    eng::Handle<Drag> stage_;
    StageHold hold_;
};

// The slide between these two is the 6.57 that hintRoutine adds: -10 + 6.57 = -3.43.
constexpr float HINT_OUT_X = -10, HINT_IN_X = -3.43f;

} // namespace

// A refused jump returns an empty handle and leaves the stage as it was; `pase` must be an index
// into MODULOS.
eng::RoutineHandle Drag::FOCUS_ATAJO(bool ascensor, int pase) {
    if (jumping()) {
        eng::log::info("FOCUS_ATAJO " + std::to_string(pase) + " ignored: a jump runs");
        return {};
    }
    if (pase < 0 || pase >= int(MODULOS.size())) {
        eng::log::warn("FOCUS_ATAJO: no room " + std::to_string(pase) + " on the stage");
        return {};
    }
    jump_ = startRoutine(jumpRoutine(ascensor, pase));
    return jump_;
}

eng::Routine Drag::jumpRoutine(bool ascensor, int pase) {
    CHANGE = true;
    HoldGuard guard(*this, StageHold::Jump);
    // The room asked for is already the current one and in view, so it is only centred, with no
    // doors and no reloading.
    if (pase == POSICION_REAL && (EN_PANTALLA_0 || EN_PANTALLA_180)) {
        co_await centreRoutine(CURVAFOCUS);
        co_await eng::wait(0.1);
    } else {
        // The closing doors are started but not awaited; the one-second wait gives them time to
        // shut before the modules behind them are exchanged.
        if (ascensor) {
            startRoutine(PUERTAS(true));
            co_await eng::wait(1);
            CARGAR_MODULOS(true, 0, 0);
            CARGAR_MODULOS(true, 0, 180);
        }
        // Rooms lie 180 degrees apart: room 0 at -180, room 1 at 0, room 2 at 180. Angle and
        // modules are set before the doors open, so the player first sees the finished room.
        placeAngle(float(pase * 180 - 180));
        CARGAR_MODULOS(false, pase, pase % 2 != 0 ? 180 : 0);
        applyAngle();
        co_await PUERTAS(false);
        co_await eng::wait(0.1);
    }
    if (store().getInt("TUTO") != 3) co_await ANIMAR_TUTO();
    // Room and pose are worked out from the angle and not from `pase`, because the tour may have
    // panned to another room. The max keeps the room count passed on at 1 or more.
    POSICION_REAL = lobby::roomInView(ANGULO_MIO.y, std::max(TOTAL_ROOM, 1));
    POSE = lobby::quarterTurn(ANGULO_MIO.y, std::max(TOTAL_ROOM, 1));
    POSE_OLD = POSE;
    CHANGE = false;
    doorsOpened_ = true;
    // The guard releases the jump's hold (blocker hidden, swiping allowed unless another hold is set).
}

// Closing slides the doors from 12 and -12 to 5 and -5 while the fade rises to 0.8; opening runs
// the same way back.
eng::Routine Drag::PUERTAS(bool entrar) {
    eng::Object* d0 = GO_PUERTA[0].get();
    eng::Object* d1 = GO_PUERTA[1].get();
    if (entrar) {
        if (d0) d0->setActive(true);
        if (d1) d1->setActive(true);
        sonar(0);
    } else {
        sonar(14);
    }
    // Going on to 1.1 gives a pass at or beyond 1 as long as a step is no bigger than 0.1. The
    // doors are fetched from their handles on each pass, as they may be destroyed during a wait.
    for (float a = 0; a < 1.1f; a += step(0.03f)) {
        const float c = eased(CURVAPUERTA, a);
        if (FADE_PUERTA) FADE_PUERTA->color = {0, 0, 0, entrar ? 0.8f * c : 0.8f - 0.8f * c};
        if (eng::Object* o = GO_PUERTA[0].get()) o->transform.position = {entrar ? 12 - 7 * c : 5 + 7 * c, 0, 0};
        if (eng::Object* o = GO_PUERTA[1].get()) o->transform.position = {entrar ? 7 * c - 12 : -5 - 7 * c, 0, 0};
        co_await eng::wait(0.01);
    }
    co_await eng::wait(0.01);
    // Closed doors stay active, since they must hide the stage until the opening run switches them
    // off.
    if (!entrar) {
        if (eng::Object* o = GO_PUERTA[0].get()) o->setActive(false);
        if (eng::Object* o = GO_PUERTA[1].get()) o->setActive(false);
    }
}

eng::RoutineHandle Drag::FOCUSSALA(const eng::Curve& ZOOM) { return startRoutine(centreRoutine(ZOOM)); }

// The curve is taken by value: the routine outlives the call to FOCUSSALA, whose argument is only
// a reference.
eng::Routine Drag::centreRoutine(eng::Curve ZOOM) {
    const float start = ANGULO_MIO.y, target = float(POSICION_REAL * 180 - 180);
    if (start != target) {
        for (float a = 0; a <= 1; a += step(0.05f)) {
            placeAngle(start + (target - start) * eased(ZOOM, a));
            co_await eng::wait(0.01);
        }
    }
    // Leftover inertia is dropped before the last placement, also when the stage was already
    // centred and no slide ran.
    _underInertia = false;
    _time = 0;
    co_await eng::wait(0.01);
    // The slide can end short of the curve's end, so the exact angle is set once more.
    placeAngle(target);
}

eng::RoutineHandle Drag::IRA(float GO_MAQ, const eng::Curve& ZOOM) { return startRoutine(faceRoutine(GO_MAQ, ZOOM)); }

// The target is relative: turnToFace gives the turn to add to the present angle. A turn under 5
// degrees takes steps eight times as big, so a cabinet already nearly faced costs hardly any
// waiting.
eng::Routine Drag::faceRoutine(float GO_MAQ, eng::Curve ZOOM) {
    const float start = ANGULO_MIO.y, target = start + lobby::turnToFace(GO_MAQ);
    const float size = std::fabs(start - target) < 5 ? 0.4f : 0.05f;
    for (float a = 0; a < 1.1f; a += step(size)) {
        placeAngle(start + (target - start) * eased(ZOOM, a));
        co_await eng::wait(0.01);
    }
}

eng::Routine Drag::pan(float from, float to, float size) {
    for (float a = 0; a < 1.1f; a += step(size)) {
        placeAngle(from + (to - from) * eased(CURVAFOCUS, a));
        co_await eng::wait(0.01);
    }
}

// Each leg reads "TUTO" afresh, so the next one follows in the same run once the value has moved
// on during the wait for a wheel. Nothing in this routine writes it; if it has not changed, the
// later legs are skipped.
eng::Routine Drag::ANIMAR_TUTO() {
    HoldGuard guard(*this, StageHold::Tour);
    // The index is the quarter turn where the pan starts, (angle + 180) / 90: 180 gives 4, -180
    // gives 0 and 0 gives 2. It also lowers the CHANGE flag that jumpRoutine raised.
    auto streamFrom = [this](int index) {
        POSE = POSE_OLD = index;
        CHANGE = false;
    };
    if (store().getInt("TUTO") == 0) {
        streamFrom(4);
        co_await pan(180, -180, 0.003f);
        co_await ESPERANDO_RULETA();
    }
    if (store().getInt("TUTO") == 1) {
        streamFrom(0);
        co_await pan(-180, 0, 0.01f);
        co_await ESPERANDO_XL();
    }
    if (store().getInt("TUTO") == 2) {
        streamFrom(2);
        co_await pan(0, 180, 0.01f);
        // Not awaited: the tour ends while the hint slides in under its own Cone hold.
        MOSTRAR_CONO(0, 0);
    }
}

eng::Routine Drag::ESPERANDO_RULETA() { co_await awaitWheel("ROOM_RULETA(Clone)", "RULETA", RULETA_GO, RULETA_C); }
eng::Routine Drag::ESPERANDO_XL() { co_await awaitWheel("ROOM_XL(Clone)", "ROOM_XL(Clone)", XL_GO, XL_C); }

eng::Routine Drag::awaitWheel(const char* room, const char* object, eng::Handle<eng::Object>& go,
                              eng::Handle<eng::Component>& c) {
    // Looked up again whenever the room was rebuilt: the handles read empty once it was destroyed.
    if (!go) go.reset(world().find(room));
    if (!c)
        if (eng::Object* o = world().find(object))
            if (auto* wheel = o->get<lobby::TourWheel>()) c.reset(dynamic_cast<eng::Component*>(wheel));
    auto* wheel = c ? dynamic_cast<lobby::TourWheel*>(c.get()) : nullptr;
    // Without a wheel the tour goes on instead of waiting forever, and the next run looks it up
    // again.
    if (!wheel) {
        eng::log::warn(std::string("the tour cannot wait for the wheel on \"") + object + "\": it is not built yet");
        co_return;
    }
    co_await wheel->ESPERAR_FIN();
}

eng::RoutineHandle Drag::MOSTRAR_CONO(int MODO, int cono) { return startRoutine(hintRoutine(MODO, cono)); }

// `MODO` picks the text and, for 2 and 3, the place of the second cone; `cono` picks which of the
// two cones shows. A `MODO` outside TX_CONO shows no text.
eng::Routine Drag::hintRoutine(int MODO, int cono) {
    if (eng::Object* s = CONO_GO_TIPO[0].get()) s->setActive(cono == 0);
    if (eng::Object* s = CONO_GO_TIPO[1].get()) {
        s->setActive(cono == 1);
        if (MODO == 3) s->transform.position = {0, 21.68f, 4};
        if (MODO == 2) s->transform.position = {0, 20, 3.3f};
    }
    hold(StageHold::Cone);
    // hintAwayRoutine waits for this flag to fall; otherwise this loop would go on moving a hint
    // that is being removed.
    MOSTRANDO_CONO = true;
    if (TX_CONO_GO) TX_CONO_GO->transform.position = {HINT_OUT_X, 0, -1};
    if (MODO >= 0 && MODO < int(TX_CONO.size()))
        if (eng::Object* t = TX_CONO[std::size_t(MODO)].get()) t->setActive(true);
    if (CONO_MAT) CONO_MAT->color = {0, 0, 0, 0};
    if (CONO_GO) CONO_GO->setActive(true);
    for (float a = 0; a < 1; a += step(0.05f)) {
        if (TX_CONO_GO) TX_CONO_GO->transform.position = {HINT_OUT_X + 6.57f * eased(CURVAFOCUS, a), 0, -1};
        if (CONO_MAT) CONO_MAT->color = {0, 0, 0, std::clamp(0.9f * a, 0.0f, 1.0f)};
        co_await eng::wait(0.01);
    }
    // The faded-in hint takes the stage's blocker away, the tour's and its jump's too: the player must be able to
    // tap the hinted wheel while the tour waits for it (the room's own hold keeps the stage still).
    for (StageHold h : {StageHold::Reveal, StageHold::Tour, StageHold::Jump}) release(h);
    // The loop stops before `a` reaches 1, so the text is put on its final place here.
    if (TX_CONO_GO) TX_CONO_GO->transform.position = {HINT_IN_X, 0, -1};
    MOSTRANDO_CONO = false;
}

eng::RoutineHandle Drag::QUITAR_CONO(bool veloc) { return startRoutine(hintAwayRoutine(veloc)); }

eng::Routine Drag::hintAwayRoutine(bool veloc) {
    auto textsOff = [this] {
        for (auto& t : TX_CONO)
            if (eng::Object* o = t.get()) o->setActive(false);
    };
    // With no hint up there is no hold to release; only the texts are switched off.
    if (!CONO_GO || !CONO_GO->activeSelf()) {
        co_await eng::wait(0.01);
        textsOff();
        co_return;
    }
    while (MOSTRANDO_CONO) co_await eng::wait(0.2);
    // The quick way moves the text out and frees the stage at once, leaving the cone up for
    // another second. The other way hides the cone first.
    if (veloc) {
        if (TX_CONO_GO) TX_CONO_GO->transform.position = {HINT_OUT_X, 0, -1};
        release(StageHold::Cone);
        co_await eng::wait(1);
        if (CONO_GO) CONO_GO->setActive(false);
        textsOff();
    } else {
        if (CONO_GO) CONO_GO->setActive(false);
        release(StageHold::Cone);
        co_await eng::wait(0.01);
        textsOff();
    }
}

eng::RoutineHandle Drag::VOLVIENDO_AL_LOBBY() { return startRoutine(revealRoutine()); }

eng::Routine Drag::revealRoutine() {
    // ceil((LEVEL + 1) / 5): machine m opens at level 5m - 5; wide enough for any stored level.
    const int64_t level = store().getInt("LEVEL");
    // Level 9 gives 14 / 5 = 2 and level 10 gives 15 / 5 = 3, as machine 3 opens at 10. A negative
    // level gives 0, which reveals nothing.
    const int64_t n = level < 0 ? 0 : (level + 5) / 5;
    const int shown = store().getInt("MAQUINAS_DISPONIBLES");
    if (shown > 10 || shown >= n || n > 10) co_return;
    // No guard here: hintRoutine releases this hold after its slide, so the routine has to end by
    // starting the hint.
    hold(StageHold::Reveal);
    if (CONO_MAT) CONO_MAT->color = {0, 0, 0, 0};
    if (CONO_GO) CONO_GO->setActive(true);
    if (TX_CONO_GO) TX_CONO_GO->transform.position = {HINT_OUT_X, 0, -1};
    // Stored before the pan, so a reveal that is cut short does not run again. After several
    // levels at once only the newest machine is shown: from 2 to 4, the stage turns to 4.
    store().setInt("MAQUINAS_DISPONIBLES", int(n));
    store().setInt("MAQUINAS_DISPONIBLES_CARTEL", int(n));
    // Machines are 33 degrees apart, with 15 more after the fifth: machine 1 is at 180, 5 at 312,
    // 6 at 360.
    const float start = ANGULO_MIO.y, target = float(33 * n + 147 + (n > 5 ? 15 : 0));
    for (float a = 0; a < 1.1f; a += step(0.01f)) {
        placeAngle(start + (target - start) * eased(CURVAFOCUS, a));
        co_await eng::wait(0.01);
    }
    // The hint takes over from the reveal's hold when its slide has ended.
    MOSTRAR_CONO(1, 0);
}
