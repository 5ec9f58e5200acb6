// `TOURNAMENT` on "TOURNAMENT": the tournament panel. The back-end link writes its data (time left, players,
// the player's place and points, the multiplier, four ranking rows) and switches its state; the panel counts
// the time down once a second, computes the pool and prizes from its table (lobby/tournament_rules.h) and shows
// four ranking rows around the player's own cell, with the rivals' pictures from one cache keyed by player id
// that the social login fills.
//
// The component stays at the root so that the countdown and the data go on while the panel is not shown; the
// panel itself is `PANEL`, and the rows and the state change only while it is shown (`panelActive`).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "backend/Facebook_mio.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/routine.h"

struct NEXTTOURNAMENT;
struct SONIDO;
struct TIMEAPP;

struct TOURNAMENT : eng::Component {
    static constexpr int ROWS = 4;

    // Written by the back-end link.
    int VAR_TIME = 0;   // seconds to the end
    int VAR_PLAYER = 0; // players in the tournament
    int VAR_YO_POS = 0; // the player's place, 1 = first; 0 = none
    int VAR_MULTI = 1;  // 0 or less counts as 1
    std::string VAR_NAME;
    float VAR_YO_PUNTOS = 0;
    float PUNTOS_START = 0; // start progress out of 5
    double TIEMPO_REFRESCO = 0;
    std::array<std::string, ROWS> OTRO_NAME;
    std::array<float, ROWS> OTRO_PUNTOS{};
    std::array<int64_t, ROWS> OTRO_AVATAR{};

    // The panel's own state.
    std::string MI_STATE = "LOADING";
    int64_t PREMIO_POOL = 0;
    int ID_RANGO = 0, TIER_PREMIADOS = 0, OLD_ID_RANGO = 0;
    int aparezco = 0, oldaparezco = -1;
    int oldposicion = 0, cambio = 0;
    bool PRIZE_PANTALLA = false, PRIZE_ANIMADO = false;
    float FRACCION = 1; // 1 so that the first frame ticks
    // Player ids whose pictures were asked for, and the pictures loaded so far by id (the social login
    // fills the cache; a failed load leaves no entry, so a later refresh asks again).
    std::set<int64_t> LONG_FACEBOOK;
    std::shared_ptr<Facebook_mio::PictureCache> SPRITES_FACEBOOK = std::make_shared<Facebook_mio::PictureCache>();

    // Scene data.
    enum Group { DISTRIBUTING, OFFLINE, SERVER_DOWN, NO_INTERNET, LOADING, RANKING, START, INFO, GROUPS };
    struct Cell {
        eng::Handle<eng::Object> go;
        eng::Handle<eng::TextBox> place, name, prize, points;
        eng::Handle<eng::SpriteRenderer> avatar;
    };
    eng::Handle<eng::Object> PANEL;
    std::array<eng::Handle<eng::Object>, GROUPS> GRUPOS;
    std::array<eng::Handle<eng::TextBox>, 5> TX_INFO; // 0 countdown, 1 players, 3 pool, 4 name (2 unused)
    eng::Handle<eng::TextBox> TX_POOL;
    std::array<eng::Handle<eng::TextBox>, 2> TX_START;
    eng::Handle<eng::Object> GAUGE;
    eng::Handle<eng::MeshRenderer> GAUGE_MATERIAL;
    eng::Handle<eng::Object> X2;
    eng::Handle<eng::Animator> X2_ANIMATOR;
    eng::Handle<eng::Object> LINEAS;
    eng::Handle<eng::SpriteRenderer> LINEAS_FONDO;
    eng::Handle<eng::MeshRenderer> LINEAS_MATERIAL;
    Cell YO; // the player's own cell
    eng::Handle<eng::TextBox> YO_VIP;
    eng::Handle<eng::Object> YO_SOMBRA;
    std::array<Cell, ROWS> CELDAS; // rows 1 to 4
    eng::Handle<eng::Object> PRIZE_TABLE, GO_PREMIOS, GO_NEXT;
    std::array<eng::Handle<eng::TextBox>, 6> TX_NEXT; // three names, then three countdowns
    eng::Curve curva_fade = eng::Curve::easeInOut(), curva_rank = eng::Curve::easeInOut(),
               curva_zoom = eng::Curve::easeInOut(), curva_sombra = eng::Curve::easeInOut(),
               curva_PRIZE = eng::Curve::easeInOut();
    eng::Handle<::NEXTTOURNAMENT> NEXTTOURNAMENT;
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::TIMEAPP> TIMEAPP;

    void awake() override;
    void update() override;

    // The panel is shown: the reply dispatcher writes the rows and switches the state only then.
    bool panelActive() const;
    // Switches the state and its groups; nothing when it is the state already.
    void ESTADO(std::string_view STATE);
    // Refreshes the pool, the texts and, while ranking, the rows. `REPEAT` is not used.
    eng::RoutineHandle CARGARRANK(int REPEAT);
    void M_PREMIOS();
    void M_NEXT();
    // Slides the prize table in or out; ignored while a slide runs.
    eng::RoutineHandle mostrar_prize();
    // "END" below 0, else "hh:mm:ss" with the days dropped.
    static std::string TIEMPO(int segundo);

private:
    void panelShown();
    void everySecond();
    void fillNextTexts();
    void refreshPool();
    void fillRows();
    void fillRival(int cell);
    void fillOwn();
    void blankCell(const Cell& cell);
    void showPicture(int cell, int64_t id);
    void placeGauge(float g);
    void showSpeedLines(bool on);
    eng::Routine refresh();
    eng::Routine ANIMARCAMBIO(int change);
    eng::Routine slidePrize();
    eng::Routine loadPicture(int64_t id);
    float multiplicador() const;
    void findServices();

    bool built_ = false, shown_ = false;
    std::array<int64_t, ROWS> shownAvatar_{}; // the picture id each row should show
};
