// `KENO_CS`: the keno table in the keno room ("ROOM_KENO(Clone)"). The player picks exactly ten of the 80
// numbers, pays one bet of the shared ladder and twenty balls are drawn; the pay is the bet times the
// multiplier for the picks drawn. A long press on PLAY keeps playing until the next touch. The lobby
// controller dispatches the board's taps to the operations below and reads ENRONDA and MODO_JUEGO; the
// component itself handles only the buttons' press look and the zoom between the lobby and table views.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "games/keno.h"

struct CARTELES_HUB;
struct ANI_MONEDAS;
struct VALUES;
struct CARTEL_INGAME;
struct SONIDO;
struct TIMEAPP;
struct DENOM;
struct HUB;

struct KENO_CS : eng::Component {
    // Found by object name when the room is made.
    eng::Handle<::CARTELES_HUB> CARTELES_HUB;
    eng::Handle<::ANI_MONEDAS> ANI_MONEDAS;
    eng::Handle<::VALUES> VALUES;
    eng::Handle<::CARTEL_INGAME> CARTEL_INGAME;
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::TIMEAPP> TIMEAPP;
    eng::Handle<::DENOM> DENOM;
    eng::Handle<::HUB> HUB_G;
    eng::Handle<eng::Camera> C_3D;
    eng::Handle<eng::Object> LOBBY_G;

    // Set in the room template.
    eng::Material KENO_OFF, KENO_ON, KENO_WIN, KENO_LOSSER; // cell: not picked, picked, picked and drawn, drawn
    eng::Material BALL_BLANCO, BALL_VERDE;                  // ball circle: a miss, a hit
    eng::Curve CURVA_bola;
    std::array<eng::Handle<eng::MeshRenderer>, games::KENO_NUMBERS> MESH_KENO; // by id - 1
    std::array<eng::Handle<eng::TextBox>, games::KENO_BALLS> BALL_NUMBER;
    std::array<eng::Handle<eng::Object>, games::KENO_BALLS> BALL;
    std::array<eng::Handle<eng::MeshRenderer>, games::KENO_BALLS> BALL_CIRCLE;
    eng::Handle<eng::TextBox> TX_DENOM, TX_HITS, TX_WIN, TX_SELECT;
    eng::Handle<eng::Object> GO_MODOJUEGO_GENERAL, GO_MODOJUEGO_MESA;

    // Run time.
    eng::Handle<eng::Object> TEMPPULSADO; // the board button held down
    std::vector<int> GAME_SELECT;         // picked ids
    std::vector<int> GAME_RANDOM;         // drawn ids: 0 or 20 once a round is over
    int random_d = 0;
    bool ENRONDA = false; // a round is being drawn
    int SELECTION_N = 0;
    int SELECTION_W = 0;
    float OLD_FAR = 1000;
    bool AUTOPLAY = false;
    bool MODO_JUEGO = false; // the table view

    void awake() override;
    void update() override;
    void onDestroy() override;

    // The lobby controller's operations.
    void PLAY(std::string_view MODO); // "SHORT" or "LONG"
    void RESET();
    void RANDOM();
    void CARGADENOM(int cambio); // +1, -1, 0, or 99 for the highest affordable step
    void SELECTION(int id);
    void PASAR_MODO_LOBBY();

    void PAYOUT(int rank);
    void CHECKHITS(int hits);

private:
    void findServices();
    void clearDraw(bool keepPicks);
    void paint(int id, const eng::Material& material);
    bool picked(int id) const;
    void prompt(const std::string& style);
    int64_t bet() const;
    void sonar(int effect);
    float multidelta() const;
    void pushButton(eng::Object* button);
    eng::Object* boardButtonAt(eng::Vec2 screen) const;
    void placeLobbyKeno(eng::Vec3 at);
    void PASAR_MODO_JUEGO();
    eng::Routine RONDA();
    eng::Routine WINNER(int hits);
    eng::Routine PARPADEO(std::string text);
    eng::Routine ANIMARBOLA(int ball, bool aparecer);
    eng::Routine ZOOM(bool entering);
    void applyZoom(float t);
    // Calls into the lobby controller; without it (a miss logged once) the table plays on its own.
    void HUB_BLOCK_KENO();
    void HUB_DESBLOCK_SALA();
    void HUB_MAQUINASNUEVAS();
    void HUB_CARGAR_FULL_SALE();

    std::array<eng::RoutineHandle, games::KENO_BALLS> ballAnimations_;
    eng::RoutineHandle zoom_, blink_;
    bool leaving_ = false;
};
