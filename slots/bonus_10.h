// `bonus_10`: the bonus board of a machine, made by the machine record from the template "BONUS_10" and
// destroyed with the machine, as the slot controller hands over to it. The variant `MAQUINA` picks the
// game: 10 the offer game of machine 10, 11 the door ladder of machine 11, 12 the doors and hydra of
// machine 13, 15 the streak ladder of machine 15 (which never takes the machine over).
//
// Hand-over: the controller blocks the machine, shows the board (`MOSTRAR`), starts its game with the bet in
// coins (`ANIMAR_BONUS_PASO_1`, `EMPEZAR_11`, `EMPEZAR_12`) and polls `ENBONUS` every 0.5 s. A game sets
// `ENBONUS` in its first step (which runs inside the start call), pays by the payment protocol (`payBack`:
// the controller's coin payout as a routine of the board, then the tournament points) and clears it.
//
// The games' rules are the pure state of bonus_games.h; this component animates them and reads the taps,
// each only in the phase of the game that takes it. Files: bonus_10.cpp (hand-over, taps, payment),
// bonus_offer.cpp (the offer game), bonus_ladder.cpp (the door ladder), bonus_hydra.cpp (the doors and hydra),
// bonus_streak.cpp (the streak ladder).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "slots/bonus_games.h"
#include "slots/host_ref.h"
#include "slots/machine_data.h"

struct SONIDO;

namespace slots {

// The slot controller as a bonus board sees it.
struct BonusHost {
    virtual ~BonusHost() = default;
    // `ANIMARMARCADOR_REAL`: the coin payout of a win in credits, banners before the balance; the board
    // starts it as a routine of its own.
    virtual eng::Routine ANIMARMARCADOR_REAL(float credits) = 0;
    // `SUMARPUNTOSTORNEO`: the tournament points of `credits` at the current bet step.
    virtual float SUMARPUNTOSTORNEO(float credits) = 0;
    // Adds to `PUNTOS_TORNEO`, the tournament points not yet sent.
    virtual void addTournamentPoints(float points) = 0;
    // `AUTOPLAY_M`: autoplay off.
    virtual void AUTOPLAY_M() = 0;
    // The object a press at `screen` lands on through the machine's camera; nullptr for none.
    virtual eng::Object* hitAt(eng::Vec2 screen) const = 0;
};

// Credits a board game is worth when it is not played: 17.5 (the offer game), 11 (the door ladder), 18 (the
// doors and hydra); 0 for a board without a game. The statistics mode credits these.
float bonusCredits(BoardKind board);

// The head index of a tap target named "HYDRACABEZA_<n>", n in 0..13; -1 for any other name or a bad number.
int hydraHeadOf(std::string_view name);

// The board's variant `MAQUINA`: 10 the offer game, 11 the door ladder, 12 the doors and hydra, 15 the streak
// ladder; 0 for none. And back: an unknown variant is no board.
int boardVariant(BoardKind board);
BoardKind boardOfVariant(int variant);

} // namespace slots

struct bonus_10 : eng::Component {
    eng::Curve curvared; // opacity of the red game-over light along its fade (11)
    int MAQUINA = 10;
    slots::HostRef<slots::BonusHost> MECANIC_SLOT;                   // found when the board starts (object "MAQ")
    eng::Handle<eng::Object> GO_TODO;                                // everything the board shows
    std::vector<eng::Handle<eng::Object>> billetes_GO;               // 12: intro picture, door stage, hydra stage
    std::vector<eng::Handle<eng::Object>> botones_GO;                // 10: the offer buttons (their pictures blink)
    std::vector<std::string> S_LED;                                  // 10: the LED screen's pictures
    bool STOP = false;                                               // 10: ends the offer's waiting blink
    bool ENBONUS = false;                                            // a game runs; the controller polls it
    int64_t DEMON = 0;                                               // coins per credit: the bet when the game started
    eng::Handle<eng::TextBox> TX_CURRENT;                            // 12: the title faded out at the start
    eng::Handle<eng::TextBox> TX_LEFT, TX_FINAL;                     // 10: tries left, the amount taken
    int PASO = 0;                                                    // 10: bills revealed in the draw (raises the tone)
    bool ESPERANDO = false;                                          // 10: an offer waits for the player
    int OFERTA = 0;                                                  // 10: the current draw, 0..3
    int64_t multi_bet = 0;                                           // 10: credits of the current draw
    int multi_num = 0;                                               // 10: tries left
    eng::Handle<eng::Object> ANIMA_DOLAR;                            // 10: shown during the intro
    eng::Handle<::SONIDO> SONIDO;                                    // found when the board starts (object "SONIDO")
    int TIRADA = 0;                                                  // rung of the streak ladder (15)
    bool CAMBIANDO = false;                                          // 15: the marker is in its blink's hidden half
    eng::Handle<eng::SpriteRenderer> PANTALLA_LED;                   // 11: the "choose" sign; 12: blanked
    eng::Handle<eng::SpriteRenderer> PANTALLA_LED_R, PANTALLA_LED_L; // 11: the game-over lights
    int SELECT = 0;                                                  // door chosen, 1..5; 0 for none
    bool ESPERAR = false;                                            // a door was chosen, or a sword strike runs (12)
    bool GAMEOVER = false;                                           // the game has reached its end (11, 12)
    int CREDITOS = 0;                                                // credits won so far (11, 12)
    int PICKER = 0;                                                  // levels dealt (11); strikes left (12)
    std::vector<eng::Handle<eng::Object>> PUERTAS;                   // 11: the opened-door pictures
    std::vector<eng::Handle<eng::SpriteRenderer>> GAMEOVER_11;       // 11: end marks; 12: the three door pictures
    std::vector<eng::Handle<eng::SpriteRenderer>> PREMIO_11;         // 11: prize marks
    std::vector<eng::Handle<eng::TextBox>> TX_PUERTAS;               // one per door
    eng::Handle<eng::TextBox> TX_WINER_11;                           // the running win in coins (11, 12)
    eng::Handle<eng::TextBox> TX_PICK;                               // 12: strikes left
    std::array<int, 5> PREMIOS_11{};                                 // credits behind each door of the level (11, 12)
    std::array<int64_t, slots::HydraGame::HEADS> bonus_premio{};     // 12: credits of each head
    int NIVEL = 0;                                                   // 11: the current level
    // 12: the sword (its group, picture and prize text), the heads by number, and the coins won this game.
    eng::Handle<eng::Object> GO_TODO_ESPADA, GO_ESPADA;
    eng::Handle<eng::SpriteRenderer> SR_ESPADA;
    eng::Handle<eng::TextBox> TX_ESPADA;
    eng::Handle<eng::ParticleSystem> SANGRE;    // the blood of a struck head
    eng::Curve curva = eng::Curve::constant(1); // the sword's opacity along its swing, its prize text's along u / 2
    std::vector<eng::Handle<eng::Object>> heads;
    int64_t ganado = 0;

    // Finds the controller and the sound manager and switches autoplay off.
    void start() override;
    // Reads a new press, in the phase that takes it.
    void update() override;

    // Shows or hides everything the board shows.
    void MOSTRAR(bool mostrar);
    // Start the game of machine 10, 11 and 13 with the bet in coins; each returns the game's routine.
    eng::RoutineHandle ANIMAR_BONUS_PASO_1(int bet);
    eng::RoutineHandle EMPEZAR_11(int bet);
    eng::RoutineHandle EMPEZAR_12(int bet);
    // Machine 15: the streak ladder climbs to `streak` (at most 5 rungs). One move at a time: a request made
    // while the ladder moves waits for it, and of those waiting only the latest is played.
    void MOSTRAR15(int streak);
    // Payment protocol of every game: the controller's payout of `credits` as a routine of the board, the
    // tournament points of `credits`, then `ENBONUS` cleared.
    void payBack(float credits);
    // A tap on `target`, as the press handler routes it (doors, heads, offer buttons).
    void TAP(const eng::Object& target);
    // 12: a strike on head `head`; ignored outside the hydra stage, while one runs or with no strike left.
    void ANIMAR_ESPADA(int head);
    // What the game waits for now: a door tap, or strikes on the heads (and none is running).
    bool waitsForDoor() const { return (phase == Phase::LadderDoor || phase == Phase::HydraDoor) && SELECT == 0; }
    bool waitsForStrike() const { return phase == Phase::HydraHeads && !ESPERAR && hydra.PICKER > 0; }

private:
    // Which taps the game takes now: every other tap does nothing.
    enum class Phase { None, LadderDoor, HydraDoor, HydraHeads };
    slots::OfferGame offer;
    bool offerTaken = false;
    std::optional<int> wantedStreak; // 15: the latest streak asked for while the ladder moves
    eng::RoutineHandle ladderMove;
    Phase phase = Phase::None;
    slots::DoorLadder ladder;
    slots::HydraGame hydra;
    bool hydraOver = false; // the last strike has ended the hydra stage

    void bind();
    void sonar(int id);
    void music(int id);
    eng::RoutineHandle begin(int variant, int bet);
    void led(int picture);
    void sideLights(int picture);
    void showBills(bool shown);
    void showButtons(bool shown);
    eng::Routine ledAlternate(int a, int b, float every, int times);
    eng::Routine buildUp(float step, float last);
    eng::Routine offerGame(int bet);
    eng::Routine ANIMAR_BONUS_PASO_3(int k);
    eng::Routine ANIMAR_BONUS_PASO_4();
    eng::Routine ANIMAR_BONUS_PASO_5();
    eng::Routine BUCLE_15();
    eng::Routine moveLadder();
    eng::Routine ladderGame(int bet);
    eng::Routine MOSTRARPUERTA(int door);
    eng::Routine MOSTRARTODOS(int chosen, const std::array<int, 5>& prizes);
    eng::Routine CHOOSEWINDOWS();
    eng::Routine GAMEOVER2();
    eng::Routine hydraGameRun(int bet);
    eng::Routine hydraDoor();
    eng::Routine fadeDoors(bool in);
    eng::Routine strike(int head);
    eng::Routine ESPADAZO(int64_t prize, eng::Handle<eng::Object> head);
};
