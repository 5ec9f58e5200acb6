// `HUB` on "SCRIPT": the lobby's controller. It reads the back key and every tap of the lobby and of the panels
// over it (2D interface first, then the 3D lobby), opens and closes the cards and the one pop-up, seats the
// player at a machine and stands them up again, runs the cashier overlay's navigation and refreshes the header.
// The games, the economy, the slot controller and the back-end link steer the lobby through its operations.
//
// Files: HUB.cpp (start, frame step, tap dispatch, cashier navigation), HUB_taps (the tap table, pure),
// HUB_back (the back key's decision, pure), cards.cpp (cards and pop-up), enter.cpp (entering and leaving
// machines), hooks.cpp (jackpot, tournament result, spinner and login hooks). The stage hooks (start room,
// room blocks, hints, reveal, elevator buttons) are defined with the stage, in start_room.cpp.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

struct VALUES;
struct SONIDO;
struct CARTELES_HUB;
struct CARTEL_INGAME;
struct MECANIC_SLOT;
struct CARTELERIA;
struct CREATE_MAQ;
struct Drag;
struct CONECT_BD;
namespace eng {
class Object;
}

namespace lobby {

// Layers the lobby's cameras see and cast taps on.
struct LAYERS {
    static constexpr int LOBBY_3D = 0;   // rooms, cabinets, lock signs over cabinets (C_3D)
    static constexpr int UI = 5;         // the 2D interface (C_HUB)
    static constexpr int SLOT = 8;       // the slot machine's buttons (C_SLOT)
    static constexpr int LOCK_SIGN = 10; // level-lock signs over other objects: seen, never tapped
};

// Slot machine `id` is locked at `level` while it is not machine 1 and the level is below 5 x id - 5.
bool machineLocked(int id, int level);

} // namespace lobby

struct HUB : eng::Component {
    // Scene references, bound when the component wakes (so taps before START_HUB find them).
    eng::Handle<::VALUES> VALUES;
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::CARTELES_HUB> CARTELES_HUB;
    eng::Handle<::CARTEL_INGAME> CARTEL_INGAME;
    eng::Handle<::MECANIC_SLOT> MECANIC_SLOT;
    eng::Handle<::CARTELERIA> CARTELERIA;
    eng::Handle<::CREATE_MAQ> CREATE_MAQ;
    eng::Handle<::CONECT_BD> CONECT_BD;
    eng::Handle<Drag> LOBBY_MOVE;
    eng::Handle<eng::Camera> C_HUB, C_3D, C_3D2;
    eng::Handle<eng::Object> GO_3D, LOBBY_G, LOBBY_HUB, BOTTON, MAQ_G;
    eng::Handle<eng::Object> BLOQUEADOR, GIRO_LOADING, BOTONERA_ASCENSOR;
    eng::Curve ZOOM_IN = eng::Curve::easeInOut();

    // Tap detection.
    int pos_x = 0;
    double temps = 0;
    bool MOVIDO = false;

    // Panels.
    eng::Handle<eng::Object> PANEL_ACTUAL; // the cashier panel shown; empty while the overlay is closed
    bool back_st = false;
    bool BLOCK_MENUS = false;
    eng::Handle<eng::Object> PANEL_INICIAL, PANEL_MENU, PANEL_VIP, PANEL_VIPINFO, PANEL_LOGROS, PANEL_FREE,
        PANEL_COUPON, PANEL_AVATAR, PANEL_MARCO, PANEL_CONECTAR, PANEL_ACTIVO;

    // Machines.
    bool MAQ = false;   // a machine is open or being entered
    bool POKER = false; // the open machine is the video-poker machine
    float MIVIEW_3D = 7;

    // Cards and the pop-up.
    eng::Handle<eng::Object> CARTEL_TEMP; // the card on screen or sliding
    bool ESTANDO_EN_FULL = false;
    bool SACANDO_FULL = false;
    bool UNCLIK = false;
    std::string MODO_POP = "null";
    int64_t WIN_VIDEO_PENDIENTE = 0;

    // Room blocks and the tournament result.
    bool ENKENO = false;
    int TORNEO_ULTIMO_ID = 0;
    int pos_temp = 0;
    int64_t TORNEO_COIN_PENDIENTE = 0;

    void awake() override;
    void update() override;

    // The lobby becomes usable; the first call fills the VIP table and starts the HUD signs, every call
    // shows the elevator buttons once the tour is over.
    void START_HUB();
    bool started() const { return started_; }
    // The tap dispatch, "SHORT" or "LONG".
    void C_CLICK(std::string_view modo);
    void MOSTRARBACK(bool bo);
    eng::RoutineHandle resetando_pantalla();
    void UPDATE_HEADER();
    void REFRESCARMENU();
    // Machine n is locked while n is not 1 and "LEVEL" < 5n - 5.
    bool BLOQUEADOS(int ID) const;

    // Stage hooks, defined with the stage (start_room.cpp).
    void abrir_puertas();
    void BLOCK_RULETA();
    void BLOCK_SPINXL();
    void BLOCK_KENO();
    void DESBLOCK_SALA();
    void CONO_RULETA(bool modo);
    void CONO_XL(bool modo);
    void MAQUINASNUEVAS();
    eng::RoutineHandle MOSTARASCENSOR(bool inicio);

private:
    bool started_ = false;
};
