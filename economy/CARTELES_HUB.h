// The heads-up signs on "CARTELES_HUB": the level number and bar with the level-up pop-up and its reward,
// the timed mission panel with its one-second tick (countdown in play time, expiry, reward), the free-play
// counter, another player's jackpot banner, the next-tournament banner and the achievement toast.
// The rules are economy/levels.h and economy/missions.h; this is the shell of texts, slides and payments.
//
// Sections of CARTELES_HUB.cpp: start and tick, levels, missions, signs, slides and calls out.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"

struct SONIDO;
struct TIMEAPP;
struct VALUES;

namespace economy {
struct Mission;
}

struct CARTELES_HUB : eng::Component {
    // Seconds of real time the jackpot banner waits for the winner's picture before it shows without it.
    static constexpr double PICTURE_TIMEOUT = 5;

    // Set by the scene; looked up by name when left empty ("VALUES" again at START_CARTELES).
    eng::Handle<::VALUES> VALUES;
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::TIMEAPP> TIMEAPP;
    eng::Curve CURVA_EVENTOS = eng::Curve::easeInOut(); // easing of every slide here

    // Levels.
    eng::Handle<eng::TextBox> TX_LEVEL;
    eng::Handle<eng::Object> LEVEL_BARRA;
    eng::Handle<eng::Object> GO_LEVEL;
    eng::Handle<eng::TextBox> TX_LEVEL_TITULO, TX_LEVEL_WIN;
    int32_t LEVELUP = 0;              // levels gained in the running sequence
    int64_t RECOMPENSACOINUP = 0;     // and their coins
    int64_t RECOMPENSACOINUP_VIP = 0; // and VIP points
    bool MOSTRANDO_LEVEL = false;     // a level-up sequence runs, until its reward is paid
    // The reward is also owed in the store (economy/owed.h) from the level's write to its payment.

    // Missions.
    eng::Handle<eng::TextBox> TX_EVENT_MSG, TX_EVENT_WIN_CR, TX_EVENT_MINI_POR, TX_EVENT_MINI_TIME;
    eng::Handle<eng::Object> EVENT_BARRA; // scaled in x by the progress
    eng::Handle<eng::Object> GO_EVENTOS;
    eng::Handle<eng::ParticleSystem> MONEDAS_EVENTO;
    bool MOSTRANDO = false; // the mission panel is in
    bool PROCESO = false;   // a panel slide started by EVENTO_SHOW runs
    bool GANANDO = false;   // a mission reward runs (the lobby reads it)
    bool OK_UPDATE = false; // the tick may run (set by START_CARTELES)
    bool INICIO = false;    // first launch: missions held back for about 251 s
    float FRACCION = 1;     // tick accumulator; 1 so the first tick comes at once

    // Signs.
    eng::Handle<eng::Object> GO_FREEPLAY2;
    eng::Handle<eng::TextBox> TX_FREEPLAY;
    eng::Handle<eng::Object> GO_LOGROS, CLAIM_LOGRO;
    eng::Handle<eng::TextBox> TX_LOGROS_TITULO, TX_LOGROS_SUB;
    eng::Handle<eng::Object> GO_JACKPOT;
    eng::Handle<eng::TextBox> TX_JACKPOT_NAME, TX_JACKPOT_COIN;
    eng::Handle<eng::SpriteRenderer> SR_JACKPOT;
    eng::Handle<eng::Object> GO_NEXT;
    eng::Handle<eng::TextBox> TX_NEXT_NAME, TX_TIME_COIN;
    bool MOSTRANDO_NEXT = false; // a next-tournament slide runs
    bool MOSTRADO_NEXT = false;  // the next-tournament banner is in

    void awake() override;
    void update() override;

    // The lobby's start, once: finds "VALUES", fills the mission panel, sets "F_EXP" for the level and shows
    // it, the free-play counter, and lets the tick run from the next frame.
    void START_CARTELES();

    // After a game added a play's experience to "EXP" (and when a slot machine is loaded): level and bar,
    // and the level-up sequence when "EXP" is above "F_EXP". An "F_EXP" of 0 or less is set from the curve.
    void UPD_EXP();
    // "F_EXP" = what level `nivel` needs.
    void MINIVEL(int32_t nivel);
    static int64_t RECOMPENSA_NIVEL(int32_t nivel);
    static int32_t RECOMPENSA_NIVEL_VIP(int32_t nivel);

    // Writes the mission's keys, progress 0.
    void CREAREVENTO(const economy::Mission& mission);
    // Creates mission `nivel` (nothing for 0 or below) and refreshes the panel, bringing it in.
    void EVENTO_NEW(int32_t nivel);
    // The panel's texts and bar; with `nuevo` it also brings the panel in when it is out.
    void EVENTO_CARGAR(bool nuevo);
    // Panel in or out (the tap "EVENTOS_SHOW"); ignored while a toggled slide runs. `inicio` is not used.
    void EVENTO_SHOW(bool inicio = true);
    // "hh:mm:ss" of a count of seconds, days dropped.
    static std::string TIEMPO(int32_t segundo);

    // The free-play counter: "N Free" while free plays are left for the bet step in use, else empty.
    void CARGAR_FREEPLAY();
    void FREEPLAY() { CARGAR_FREEPLAY(); }
    // The counter's place inside a machine and in the lobby.
    void ENTRANDO();
    void SALIENDO();
    // Another player's jackpot: banner in after the picture (if any) and 2 s, out 6 s later. Not before the
    // first-launch tour is over ("TUTO" 3). `facebook` "0" = no picture; `avatar` is not used.
    eng::RoutineHandle JACKPOT_WIN(std::string NAME, int64_t coin, std::string facebook, int32_t avatar);
    // The next tournament was sent: fill the banner and toggle it (from "TUTO" 3 on).
    void TOURNAMENT_NEXT();
    // Next-tournament banner in or out (the tap "NEXT_SHOW"); ignored while a slide runs.
    eng::RoutineHandle TOURNAMENT_NEXT_M();
    // Achievement toast in (a completed one stays with its claim button, any other leaves 3 s later) or out.
    eng::RoutineHandle LOGROS_SHOW(bool mostrar, std::string titulo, std::string mensaje, bool complete);

    // Waits for a picture load to end, at most PICTURE_TIMEOUT seconds of real time (logged when it gives up).
    eng::Routine waitPicture(eng::RoutineHandle load);

private:
    // The one-second tick's work, and the level and mission sequences.
    void everySecond();
    eng::Routine LEVEL_SHOW(bool mas);
    eng::Routine ANIMAR_LEVEL(bool modo);
    eng::Routine GANAR_EVENTO();
    eng::Routine ANIMAR_EVENTO(bool modo);
    eng::Routine showJackpot(std::string NAME, int64_t coin, std::string facebook);
    eng::Routine slideNext();
    eng::Routine showToast(bool mostrar, std::string titulo, std::string mensaje, bool complete);
    // Moves `target` from `from` to `to` over about half a second, eased by CURVA_EVENTOS; ends at `to`.
    eng::Routine slide(eng::Handle<eng::Object> target, eng::Vec3 from, eng::Vec3 to);

    void payLevelReward();
    int64_t currentNeed();
    void showLevel(int32_t level, const char* style);
    void placeBar(int64_t exp, int64_t need);
    void showPercent(int64_t pct, const char* style = "GENERAL3");
    void refreshNext();
    float multidelta() const;
    void findServices();

    // Calls into later layers; each logs once when skipped for want of its component and then shows nothing.
    // The next tournament's name and countdown (NEXTTOURNAMENT's NEXT_T_NAME1 and TIEMPO(NEXT_T_TIME1)), and
    // the load of a social picture onto SR_JACKPOT (Facebook_mio's CARGARAVATAR_JACPOT, not reached yet).
    struct NextTournament {
        std::string name, countdown;
    };
    std::optional<NextTournament> nextTournament();
    eng::RoutineHandle CARGARAVATAR_JACPOT(const std::string& facebook);
    void skippedOnce(bool& logged, std::string_view line);

    uint64_t okFrame_ = 0;
    bool nextSkipped_ = false, pictureSkipped_ = false;
};
