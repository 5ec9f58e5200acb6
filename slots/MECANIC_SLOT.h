// `MECANIC_SLOT` on "MAQ": the one slot controller of all fifteen machines. The lobby makes the machine object
// "DATA_MACHINE" (whose record `DATA` builds the reels) and calls CARGAR_NUEVA_MAQUINA; from then on the
// controller reads the taps on its five buttons, changes the bet within the machine's offered steps, runs
// the spin road (charge, draw, reels, evaluation, payout with banners before the balance, win show), the
// free-spin runs and respins, and hands the machine over to its bonus board. The draw, the evaluation and the
// free-spin bookkeeping are the pure cores of slots/; this is the shell of routines, taps and display data.
//
// It is what the reels (slots::ReelListener), the payline show (slots::LinesHost) and the bonus board
// (slots::BonusHost) call back on "MAQ". Other subsystems read the flags GIRANDO, BLOCK_SPIN, BLOCK_MAQ,
// MOSTRANDO_CARTEL (leaving is allowed only while all four are false), AUTOPLAY, PUNTOS_TORNEO and DATOS_MAQ.
//
// Files: MECANIC_SLOT.cpp (start, loading, taps, bet, info view, lights, paytable sign, services),
// MECANIC_SLOT_spin.cpp (play routine, spin, quick stop, reel callbacks, evaluation),
// MECANIC_SLOT_pay.cpp (payout hand-off, coin payout, count-up, win statistics, win show),
// MECANIC_SLOT_free.cpp (free spins, respins, bonus hand-over).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "slots/CREATE_LINESPAY.h"
#include "slots/bonus_10.h"
#include "slots/controller_policy.h"
#include "slots/draw.h"
#include "slots/evaluate.h"
#include "slots/mecanic_rules.h"
#include "slots/reel_stepper.h"
#include "slots/spin_state.h"

struct SONIDO;
struct CARTEL_INGAME;
struct CARTELES_HUB;
struct ANI_MONEDAS;
struct DENOM;
struct TIMEAPP;
struct VALUES;
struct DEBUG_SLOT;
struct REEL_EFECT;
struct DATA;
struct HUB;
namespace eng {
class Object;
}

struct MECANIC_SLOT : eng::Component, slots::ReelListener, slots::LinesHost, slots::BonusHost {
    // Where a spin's cells come from: the weighted draw, or a script of outcomes in tests and tools.
    using DRAW = std::function<slots::SpinChoices(const slots::MachineData&, const slots::DrawTables&,
                                                  slots::ModeState&, eng::Random&, slots::Cells&)>;
    // The buttons in the order of BOTONES_PRES and BOTONES_LUZ.
    enum BOTON { B_SPIN, B_MAX, B_MAS, B_MENOS, B_INFO, BOTONES };
    // The objects a tap presses, by BOTON.
    static constexpr std::array<const char*, BOTONES> BUTTON_NAMES{"SLOT_BET_SPIN", "SLOT_BET_MAX", "SLOT_BET_MAS",
                                                                   "SLOT_BET_MENOS", "SLOT_INFO"};
    // The info view moves the machine down by this much, bringing what stands above it into view.
    static constexpr float INFO_DROP = 9.18f;

    // Scene references; one left empty is looked up by its object's name when first needed.
    std::string PFJACKPOT; // template of the in-machine jackpot display `JACKPOT_IN`
    eng::Handle<::SONIDO> SONIDO;
    eng::Handle<::CARTEL_INGAME> CARTEL_INGAME;
    eng::Handle<::CARTELES_HUB> CARTELES_HUB;
    eng::Handle<::ANI_MONEDAS> ANI_MONEDAS;
    eng::Handle<::CREATE_LINESPAY> CREATE_LINESPAY;
    eng::Handle<::DENOM> DENOM;
    eng::Handle<::TIMEAPP> TIMEAPP;
    eng::Handle<::DEBUG_SLOT> DEBUG_SLOT;
    eng::Handle<::VALUES> VALUES;
    // Scene data.
    eng::Handle<eng::Camera> C_SLOT;                   // taps are cast through it
    eng::Curve CURVA_CARTEL = eng::Curve::easeInOut(); // the info view's and the paytable sign's easing
    eng::Curve curva_luz, curva_luz_2;                 // alpha and brightness of a blinking winning cell
    std::array<eng::Handle<eng::SpriteRenderer>, BOTONES> BOTONES_PRES; // released pictures; hidden = pressed
    std::array<eng::Handle<eng::SpriteRenderer>, BOTONES> BOTONES_LUZ;  // one light per button
    eng::Handle<eng::Object> HUB_FREE, HUB_NORMAL;                      // free-spin panel, normal panel
    std::array<eng::Handle<eng::TextBox>, 5> CARTEL_HUB_CARTEL;         // 0 counter, 2 multiplier, 3 run, 4 last spin
    eng::Handle<eng::TextBox> CARTEL_TX;                                // the run's total
    eng::Handle<eng::Object> INFO_PAYTABLE;                             // the paytable sign
    std::vector<std::string> SILUETAS_LUZ;       // silhouette pictures of winning cells, by `SILUETA`
    eng::Handle<eng::MeshRenderer> TINTE_TORNEO; // takes the machine's tournament colour
    DRAW spinDrawer;                             // empty: the weighted draw, at the policy's jackpot odds
    // Where this controller differs from the second one (`MECANIC_SLOT1`).
    slots::ControllerPolicy policy = slots::FIRST_CONTROLLER;

    // The loaded machine, bound by CARGAR_NUEVA_MAQUINA.
    eng::Handle<DATA> DATOS_MAQ;
    eng::Handle<eng::TextBox> TX_DENOM, TX_WIN;
    eng::Handle<REEL_EFECT> EFECT;
    slots::ReelList REELS;
    int MIREELS = 0;
    int LINES = 0; // 243 on the ways machine
    slots::DrawTables drawTables;
    slots::EvalTables evalTables;

    // Flags other subsystems read.
    bool GIRANDO = false;          // a spin runs
    bool BLOCK_SPIN = false;       // a bonus game: no paid spin, no bet change
    bool BLOCK_MAQ = false;        // leaving is blocked (spin, autoplay, bonus)
    bool MOSTRANDO_CARTEL = false; // a banner of the machine (or a free-spin run being paid) is up
    bool AUTOPLAY = false;
    float PUNTOS_TORNEO = 0;  // tournament points not yet sent
    bool static_rate = false; // the rating card was offered since the game started

    // Spin state: free spins (GIROSFREE -1 outside a run), respins, the ladder and the streak carry from spin
    // to spin; the cells, choices and records are the last spin's.
    slots::ModeState ESTADO;
    slots::Cells spinCells;
    slots::SpinChoices spinChoices;
    slots::SpinRecords spinRecords;
    bool START_SPIN = false;                // the first half second of a spin
    bool MODOFREE = false;                  // the free-spin mode is shown
    bool DETENERATOPE = false;              // the player stopped the reels
    bool SUBIENDO = false;                  // the win display counts up
    bool ENMOVE = false, EN_PAYOUT = false; // the info view moves; is open
    int PASO_LINE = 0;                      // steps of the win show; a new one ends the old blinking
    int SONAR_CONTINUO = 0;                 // chain of middle-row stop sounds
    int ENTENSION = 0;                      // anticipation symbols seen
    int64_t GANADOBONUS = 0;                // the run's coins
    float GANADOBONUS_CREDITOS = 0;
    int PROGRES_CONTINUA = 0, PROGRES_DENOM = 0; // the parked win streak and its bet step
    // Input.
    bool PULSADO = false, PULSADO2 = false, PULSADO3 = false; // a press is down; the hold timer runs; a button is down
    double temps = 0;                                         // time of the last press
    int segundos_local = 0;

    void start() override;
    void update() override;

    // Machine hand-over and the buttons' operations.
    void CARGAR_NUEVA_MAQUINA();
    void AUTOPLAY_M() override;
    void CARGAR_NEW_DENOM(int change); // slots::BET_UP, BET_DOWN, BET_MAX, BET_CHECK
    void MOSTRARPAYLINE(int mostrar = 0);
    void Debug_SLOT(bool debug);
    void ANIMAR_LUZ_BOTONES_WIN();

    // The spin road.
    eng::Routine PLAY_METODO();
    eng::Routine spin();
    void SPINLOG();
    void SONAR_SIMBOLOS_3(int REEL) override;
    void SONAR_SIMBOLOS(int REEL) override;
    void TENSIONAR2(int REEL) override;

    // Payout and win show.
    eng::Routine REPARTIR_PREMIOS();
    eng::Routine ANIMARMARCADOR_REAL(float credits) override;
    eng::Routine MARCADOR_INC(int64_t coins);
    void SPINLOG_WIN(float credits);
    eng::Routine MOSTRARLINEASPREMIADAS();
    void ENCENDER_FOCO(int REEL, int row, int SILUETA) override;

    // Free spins, respins and the bonus hand-over.
    eng::Routine SPIN_FREE(int spins, float credits);
    eng::Routine IR_BONUS_10();
    eng::Routine IR_BONUS_11();
    eng::Routine IR_BONUS_12();
    float SUMARPUNTOSTORNEO(float credits) override;
    void addTournamentPoints(float points) override { PUNTOS_TORNEO += points; }

    // What the payline show reads.
    const slots::MachineData* loadedMachine() const override;
    const slots::Cells& drawnCells() const override { return spinCells; }

    // The statistics mode (the switch of the statistics panel) is on.
    bool statisticsMode() const;

protected:
    // Anticipation by the tension sweep at reel `REEL`'s stop, counting the symbols of every row or of the
    // middle one; at the first reel the sweep's path is built anew or the last one is reused.
    void sweepAnticipation(int REEL, bool allRows, bool rebuildPath);

private:
    struct BonusPlan;

    // MECANIC_SLOT.cpp
    void findServices();
    eng::Routine loadingRoutine();
    void bindMachine();
    void placeJackpotDisplays(int machineId);
    void loadReels();
    void press(eng::Vec2 at);
    void release(slots::PRESS kind, eng::Vec2 at);
    eng::Object* hitAt(eng::Vec2 screen) const override;
    bool betButtonsFree() const;
    void startAutoplay();
    void releaseButtons();
    void showPressed(int button, bool pressed);
    void parkStreak();
    void restoreStreak(int step);
    void showStreak(int streak);
    eng::Routine slideInfo(bool opening);
    eng::Routine lightButton(int button);
    eng::Routine loadingLights();
    eng::Routine idleLights();
    eng::Routine paytableSign();
    float multidelta() const;

    // MECANIC_SLOT_spin.cpp
    bool chargeSpin(bool freePlay, int32_t bet);
    bool shortBalance(int32_t bet);
    void startSpinLoop();
    void stopSpinLoop();
    void startReels(bool respin, int giros);
    struct ReelWatch {
        bool respin, held;
        int next = 0; // the next reel expected to rest
    };
    bool watchReels(ReelWatch& watch);
    void showNoWin();
    void stopClick();
    void quickStop();
    void evaluate();
    void afterEvaluation();
    int anticipationSymbols(int reel, bool allRows) const;
    void endAnticipation();

    // MECANIC_SLOT_pay.cpp
    eng::Routine paySpin(float credits);
    eng::Routine coinPayout(float credits, bool owed);
    void oweWin(int64_t coins);
    void payWin(int64_t coins);
    eng::Routine showWinBanner(float credits, int64_t coins, bool payout);
    void startCountUp(int64_t coins);
    eng::Routine INTERMITENTE(eng::Handle<eng::SpriteRenderer> light);
    ::HUB* hub(std::string_view call);

    // MECANIC_SLOT_free.cpp
    eng::Routine respinStart(float credits);
    eng::Routine freeRunStart();
    eng::Routine freeRunEnd(bool mantener);
    void showFreePanel(bool free);
    void writeFreePanel(const std::string& counter, const std::string& factor, int64_t run, int64_t last);
    eng::Routine startFreeSpin();
    eng::Routine handOver(BonusPlan plan);

    // Shared helpers.
    REEL_CS* reel(int index) const;
    void glowReels(bool on, int count = 3);
    bool streakGlows() const { return ESTADO.COMBINACIONES_SEGUIDAS > 3; }
    const slots::SYMBOL* symbolAt(int id) const;
    int step() const;
    int32_t bet() const;
    void sonar(int effect);
    bonus_10* board() const;

    eng::RoutineHandle countUp_;
    std::array<std::array<eng::RoutineHandle, 3>, slots::MAX_REELS> blink_; // one blink per lit cell
    bool noStepLogged_ = false;
    std::set<std::string> hubMissingLogged_;
};
