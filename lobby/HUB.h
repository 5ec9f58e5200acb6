// `HUB` on "SCRIPT": the lobby's controller. It reads the back key and every tap of the lobby and of the panels
// over it (2D interface first, then the 3D lobby), opens and closes the cards and the one pop-up, seats the
// player at a machine and stands them up again, runs the cashier overlay's navigation and refreshes the header.
// The games, the economy, the slot controller and the back-end link steer the lobby through its operations.
//
// Files: HUB.cpp (start, frame step, tap dispatch, cashier navigation), HUB_taps (the tap table, pure),
// HUB_back (the back key's decision, pure), cards.cpp (cards and pop-up), enter.cpp (entering and leaving
// machines), hooks.cpp (jackpot, tournament result, spinner and login hooks), reminders.cpp (push reminders). The stage hooks (start room,
// room blocks, hints, reveal, elevator buttons) are defined with the stage, in start_room.cpp.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/lobby_host.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "lobby/HUB_taps.h"
#include "lobby/cards.h"

struct VALUES;
struct SONIDO;
struct CARTELES_HUB;
struct CARTEL_INGAME;
struct MECANIC_SLOT;
struct CARTELERIA;
struct CREATE_MAQ;
struct Drag;
struct CONECT_BD;
struct TOURNAMENT;
struct ADS_MEDIA;
struct TIMEAPP;
struct KENO_CS;
struct BONUS_XL;
struct RULETA_CS;
enum class StageHold : uint8_t;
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

struct HUB : eng::Component, economy::LobbyHost {
    // Scene references, bound when the component wakes (so taps before START_HUB find them).
    eng::Handle<::VALUES> VALUES;
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::CARTELES_HUB> CARTELES_HUB;
    eng::Handle<::CARTEL_INGAME> CARTEL_INGAME;
    eng::Handle<::MECANIC_SLOT> MECANIC_SLOT;
    eng::Handle<::CARTELERIA> CARTELERIA;
    eng::Handle<::CREATE_MAQ> CREATE_MAQ;
    eng::Handle<::CONECT_BD> CONECT_BD;
    eng::Handle<::TOURNAMENT> TOURNAMENT;
    eng::Handle<::ADS_MEDIA> ADS_MEDIA;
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

    // The VIP table by level 0..8 (filled at the first START_HUB).
    std::vector<int32_t> VIP_PUNTOS;
    std::vector<std::string> VIP_NAME;
    std::vector<int> VIP_CREDITOS, VIP_BONUS, VIP_TORNEOS;

    // Cashier pages: VIP, statistics, settings marks (0 music, 2 sound effects) and the piggy bank.
    eng::Handle<eng::Object> BARRA_VIP;
    std::array<eng::Handle<eng::TextBox>, 10> TX_VIP_ARR;
    eng::Handle<eng::TextBox> TX_STATS, TX_CERDITO, TX_CERDITO_OFFERT;
    std::array<eng::Handle<eng::Object>, 4> CHECK_ON;

    // Cards (scene objects by mode, see cards.h) and what they show.
    eng::Handle<eng::Object> CARTEL_TEMP; // the card on screen or sliding
    bool ESTANDO_EN_FULL = false;
    bool SACANDO_FULL = false;
    eng::Handle<eng::Object> BLOQUEADOR_FULL;
    eng::Handle<eng::SpriteRenderer> FONDO_FULL;
    eng::Curve CURVA_FULL = eng::Curve::easeInOut(), CURVA_FULL2 = eng::Curve::easeInOut();
    eng::Handle<eng::Object> AVISO_FULL, FACEBOOK_FULL, WELCOME_FULL, VIP_FULL, RATE_FULL, JACKPOT_FULL, TORNEO_FULL,
        XL_FULL, OUT_FULL, NEWAPP_FULL;
    eng::Handle<eng::TextBox> TX_VIP_FULL;
    eng::Handle<eng::SpriteRenderer> SR_VIP_FULL, VIP_MENU, TARJETA;
    std::vector<std::string> S_VIP, T_VIP; // pictures by VIP level
    std::array<eng::Handle<eng::Object>, 4> sprite_torneos;
    eng::Handle<eng::TextBox> TX_POS_FULL, TX_COIN_FULL, TX_COIN_FULL2;
    eng::Handle<eng::TextBox> TX_JACKPOT_FECHA_FULL, TX_JACKPOT_NAME_FULL, TX_JACKPOT_COIN_FULL;
    int64_t TORNEO_COIN_PENDIENTE_CONVIP = 0;

    // The pop-up.
    eng::Handle<eng::Object> POP_GO, POP_GO_BACK, POP_GO_SOMBRA;
    eng::Handle<eng::TextBox> POP_TX_TITULO, POP_TX_MSG, POP_TX_BOTON;
    std::string MODO_POP = "null";
    bool UNCLIK = false; // the open pop-up has paid
    int64_t WIN_VIDEO_PENDIENTE = 0;

    // The games in rooms that come and go: weak, looked up again once their room was rebuilt.
    eng::Handle<::KENO_CS> KENO_C;
    eng::Handle<::BONUS_XL> BONUS_XL_C;
    eng::Handle<::RULETA_CS> RULETA_C;
    eng::Handle<eng::Object> RULETA_GO;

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
    void UPDATE_HEADER() override;
    void REFRESCARMENU() override;
    void CARGARVIP();
    void CARGARSTAST();
    void CARGARMENU();
    // Shows the piggy-bank amount; returns its growth in percent.
    float CERDITO();
    void CARGARCERDO();
    // Coins a rewarded video pays by level.
    int64_t RECOMPENSA_NIVEL(int nivel) const;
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

    // Cards: `IN` true asks for the card of `MODO` (it waits while another is up), false takes away the card
    // on screen. Ends when the card has slid in or out.
    eng::RoutineHandle CARGAR_FULL(std::string MODO, bool IN) override;
    void CARGAR_CARTEL_FACEBOOK() { CARGAR_FULL("FACEBOOK", true); }
    // Opens the pop-up in `MODO`, replacing one that is open; texts are markup (outside text escaped by the
    // caller).
    eng::RoutineHandle CARGAR_POP(std::string MODO, std::string TITULO, std::string MSG, std::string BOTTON, bool BACK,
                                  bool SOMBRA);
    // Closes it and runs the action of `MODO`: `BOTON` the main button, else the back button or key.
    eng::RoutineHandle QUITAR_POP(std::string MODO, bool BOTON);

    // Machines (enter.cpp).
    eng::RoutineHandle entraramaq(int maq, eng::Object* go_maq);
    eng::RoutineHandle entrarapoker(int nv, eng::Object* go_maq, int idpoker);
    eng::RoutineHandle saliramaq();

    // Hooks for the slot controller, the games and the back-end link (hooks.cpp).
    void GANAR_JACKPOT(int64_t ganas);
    void JACKPOT();
    void TORNEO();
    void CARTEL_TORNEO_POS(int pos);
    void CARTEL_TORNEO_COIN(int64_t coins);
    eng::RoutineHandle CARTEL_TORNEO(int ULTIMO_ID);
    void NOACTIVO(bool mostrar);
    void loading(bool modo);
    void conectar_panel();
    void conectar_panel2();
    void IRAFACEBOOK();
    void CLOSEAPP();
    // The coupon page's result line (coupons.cpp).
    void COUPON_ERROR(const std::string& error);
    // Schedules the reminder "XL" or "RULETA" on the player's own device (reminders.cpp); returns at once,
    // the post's answer is only logged.
    void ONE_NOTIFICATION(std::string_view tipo);

    // The games' components, looked up again when their room was rebuilt; nullptr while it is not built.
    ::KENO_CS* keno();
    ::BONUS_XL* hourlyWheel();
    ::RULETA_CS* dailyWheel();

    // The mode of the card up, empty when none.
    const std::string& cardMode() const { return cardMode_; }

private:
    // HUB.cpp
    void backKey();
    void readPointer();
    void dispatch(const lobby::TapAction& tap, eng::Object& hit, std::string_view modo);
    void dispatchCashier(lobby::Tap tap);
    void tapKeno(const lobby::TapAction& tap, std::string_view modo);
    void openCashier(eng::Handle<eng::Object> panel);
    void switchPanel(eng::Handle<eng::Object> panel);
    void closeCashier();
    bool cashierOpen() const;
    eng::Object* hit2D(eng::Vec2 screen) const;
    eng::Object* hit3D(eng::Vec2 screen) const;
    eng::Routine RESETANDO();
    void sonar(int id) const;
    float multiplicador() const;
    void holdStage(StageHold h);
    void releaseStage(StageHold h);
    bool stageMoves() const;
    bool slotBusy() const;
    void notBuilt(std::string_view call) const;
    // A rewarded video is loaded and may be offered.
    bool videoReady() const;

    // cards.cpp
    eng::Routine cardIn(lobby::CardRequest request);
    eng::Routine cardOut(std::string mode);
    eng::Object* prepareCard(const lobby::CardRequest& request);
    void prepareVip();
    void prepareTorneo(const lobby::TournamentResult& result);
    eng::Routine popIn(std::string mode, std::string title, std::string msg, std::string button, bool back,
                       bool shadow);
    eng::Routine popOut(std::string mode, bool button);
    void popAction(std::string_view mode, bool button);
    void payOnce(int64_t coins);
    void applyGift();
    void tapCard(lobby::Tap tap);
    void tapAds(lobby::Tap tap);
    void claim();
    void rateOk();

    // hooks.cpp
    eng::Routine tournamentCard(lobby::TournamentResult result);

    // enter.cpp
    eng::Routine enterSlot(int maq, eng::Handle<eng::Object> cabinet);
    eng::Routine enterPoker(int nv, eng::Handle<eng::Object> cabinet, int idpoker);
    eng::Routine leave();
    eng::Routine HACERZOOM();
    eng::Routine HACERZOOM2(int id);
    eng::Routine HACERDESZOOM();
    void showMachineGroups(bool inMachine, bool slot);

    bool started_ = false;
    bool transitioning_ = false; // entering or leaving runs
    mutable std::set<std::string, std::less<>> notBuiltLogged_;
    std::string cardMode_;
    std::optional<std::string> keptTakeAway_; // a take-away that came while the card slid in
    bool slidingIn_ = false;
    lobby::TournamentResult shownResult_; // the result on the tournament card
    bool cardPaid_ = false;               // the card on screen has paid
    eng::RoutineHandle popSlide_, resetting_;
    eng::Handle<::TIMEAPP> timeApp_;
};
