// Drag: the turning stage of the lobby (the lobby controller holds it as LOBBY_MOVE). Each frame it clamps the
// stage angle between its limits, turns the stage, streams the rooms (the one in view and, between two rooms,
// the next one in the direction of travel), coasts with inertia and reads the player's swipes. Its timed
// routines (elevator.cpp) jump to a room behind the doors, centre a room, turn a cabinet to face the camera,
// run the first-session tour, show and take away the spotlight hints and reveal a newly unlocked machine.
//
// Room k faces the camera at stage angle k * 180 - 180; even rooms stand in the 0 slot, odd ones in the 180
// slot (turned half round). Swiping and the tap blocker are read from one set of holds (holds.h).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "lobby/holds.h"

struct SONIDO;
struct TIMEAPP;

namespace lobby {

// The world yaw of an object in degrees, (-180, 180], read from its world rotation.
float worldYaw(const eng::Object& o);
// The turn that brings an object of world yaw `yaw` to face the camera (yaw 180): 180 - yaw, wrapped into
// (-180, 180] so the stage takes the short way.
float turnToFace(float yaw);
// The room in view at stage angle `y`: (round(y / 180) + 1) rem `rooms`, halves to even.
int roomInView(float y, int rooms);
// The quarter-turn index at stage angle `y`: (round(y / 90) + 2) rem (2 * `rooms`), halves to even.
int quarterTurn(float y, int rooms);

// A game whose end the first-session tour waits for (the daily and the hourly wheel): ESPERAR_FIN ends once
// the wheel has been played.
struct TourWheel {
    virtual ~TourWheel() = default;
    virtual eng::RoutineHandle ESPERAR_FIN() = 0;
};

} // namespace lobby

struct Drag : eng::Component {
public:
    // Scene data.
    std::vector<std::string> MODULOS; // room templates in stage order
    eng::Handle<eng::Object> PARENT_MODULOS, ESCENARIO, CONO_GO, USTED_ESTA, BLOQUEADOR;
    eng::Handle<eng::MeshRenderer> FONDO_PISO; // the floor, scrolled with the turn
    eng::Handle<eng::Camera> mainCamera;       // turns finger travel into degrees (the 2D interface camera)
    float VELOCIDAD = 1;
    int min = 10, max = -10; // window of the drag point's x in which readings apply
    float FRENO_STATIC = 0.02f;
    eng::Curve INERCIA_CURVA = eng::Curve::linear();
    // The doors, hint and reveal (elevator.cpp).
    std::array<eng::Handle<eng::Object>, 2> GO_PUERTA;
    eng::Handle<eng::SpriteRenderer> FADE_PUERTA, CONO_MAT;
    eng::Curve CURVAPUERTA = eng::Curve::easeInOut(), CURVAFOCUS = eng::Curve::easeInOut();
    std::array<eng::Handle<eng::Object>, 2> CONO_GO_TIPO;
    std::array<eng::Handle<eng::Object>, 4> TX_CONO;
    eng::Handle<eng::Object> TX_CONO_GO;

    // State.
    eng::Handle<eng::Object> TEMP_MODULO_0, TEMP_MODULO_180;
    bool EN_PANTALLA_0 = false, EN_PANTALLA_180 = false;
    eng::Vec3 ANGULO_MIO;
    int GIRO_MIN = -230, GIRO_MAX = 0, TOTAL_ROOM = 0;
    int POSICION_REAL = 0, POSE = 0, POSE_OLD = 0;
    bool CHANGE = true; // streaming suspended; until the first jump too
    bool bloquear_move = false, drag_m = false, pasando = false, PARAR = false;
    eng::Vec3 _offset, _curPosition, _curPosition_OLD, _curScreenPoint, ANGULO_MIO_DOWN, _velocity, _velocity_static;
    bool _underInertia = false;
    float _time = 0, FRENO = 0, FRENO_FINAL = 0;
    float estado = 0;
    bool MOSTRANDO_CONO = false;
    // The wheels' rooms, looked up again whenever the room was rebuilt.
    eng::Handle<eng::Object> RULETA_GO, XL_GO;
    eng::Handle<eng::Component> RULETA_C, XL_C;

    // Holds: only the owner of a hold releases it.
    void hold(StageHold h);
    void release(StageHold h);
    bool held(StageHold h) const { return holds_.held(h); }
    bool anyHold() const { return holds_.any(); }
    // Swiping and the elevator allowed.
    bool MOVER() const { return holds_.letsMove(); }
    // A full-screen card is up.
    bool FULL() const { return holds_.held(StageHold::Card); }

    void awake() override;
    void start() override;
    void update() override;

    // Opens the start room ("RULETA", "XL", "NORMAL", "NORMAL2"; the tour's room while "TUTO" is below 3).
    void CARGAR_MODULO_INICIAL(std::string_view INICIO);
    // Fills (borrar false) or empties the slot at `angulo` (0 or 180) with room `ID_MODULO`.
    void CARGAR_MODULOS(bool borrar, int ID_MODULO, int angulo);

    // Jump to room `pase`; one at a time: a call while a jump runs is ignored (the handle reads done).
    eng::RoutineHandle FOCUS_ATAJO(bool ascensor, int pase);
    // Turns the stage until an object of world yaw GO_MAQ faces the camera.
    eng::RoutineHandle IRA(float GO_MAQ, const eng::Curve& ZOOM);
    // Centres the room in view.
    eng::RoutineHandle FOCUSSALA(const eng::Curve& ZOOM);
    eng::RoutineHandle MOSTRAR_CONO(int MODO, int cono);
    eng::RoutineHandle QUITAR_CONO(bool veloc);
    // Reveals a machine the player's level has unlocked since the last reveal.
    eng::RoutineHandle VOLVIENDO_AL_LOBBY();

    bool jumping() const { return !jump_.done(); }
    // The first start-room jump has finished (the doors have opened once).
    bool doorsOpened() const { return doorsOpened_; }
    // The room in a slot, for tests and the benchmark.
    const eng::Object* roomAt(int angulo) const;

private:
    void setLimits();
    void applyAngle();
    void stream();
    void streamStep(int from, int to);
    void inertiaStep();
    void readTouch();
    void press(float x);
    void dragReading(float x);
    void releaseTouch();
    bool swipeBlocked() const;
    eng::Vec3 dragPoint(float x) const;
    void placeAngle(float y);
    void scrollFloor(float dy);
    void showBlocker();
    TIMEAPP* timeApp() const;
    float step(float size) const; // size x multiplicador
    void sonar(int id) const;

    eng::Routine jumpRoutine(bool ascensor, int pase);
    eng::Routine PUERTAS(bool entrar);
    eng::Routine centreRoutine(eng::Curve ZOOM);
    eng::Routine faceRoutine(float GO_MAQ, eng::Curve ZOOM);
    eng::Routine ANIMAR_TUTO();
    eng::Routine pan(float from, float to, float size);
    eng::Routine ESPERANDO_RULETA();
    eng::Routine ESPERANDO_XL();
    eng::Routine awaitWheel(const char* room, const char* object, eng::Handle<eng::Object>& go,
                            eng::Handle<eng::Component>& c);
    eng::Routine hintRoutine(int MODO, int cono);
    eng::Routine hintAwayRoutine(bool veloc);
    eng::Routine revealRoutine();

    StageHolds holds_;
    eng::RoutineHandle jump_;
    bool doorsOpened_ = false;
    eng::Handle<SONIDO> sonido_;
    eng::Handle<TIMEAPP> timeApp_;
};
