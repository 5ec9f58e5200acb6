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
// each only in the phase of the game that takes it. The offer game is the offer engine's (slots/offer_board.h),
// whose fields the other variants reuse: `billetes_GO` holds the intro picture, door stage and hydra stage (12)
// or the rung lights (15), `botones_GO` the rung markers (15), `PANTALLA_LED` the "choose" sign (11) or is
// blanked (12), the side lights are the game-over lights (11), `TX_CURRENT` the title faded out at the start
// (12), `STOP` pauses the marker blink (15). Files: bonus_10.cpp (hand-over, taps, payment), bonus_ladder.cpp
// (the door ladder), bonus_hydra.cpp (the doors and hydra), bonus_streak.cpp (the streak ladder).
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
#include "slots/offer_board.h"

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

struct bonus_10 : slots::OfferBoard {
    eng::Curve curvared; // opacity of the red game-over light along its fade (11)
    int MAQUINA = 10;
    slots::HostRef<slots::BonusHost> MECANIC_SLOT;               // found when the board starts (object "MAQ")
    eng::Handle<eng::Object> GO_TODO;                            // everything the board shows
    int TIRADA = 0;                                              // rung of the streak ladder (15)
    bool CAMBIANDO = false;                                      // 15: the marker is in its blink's hidden half
    int SELECT = 0;                                              // door chosen, 1..5; 0 for none
    bool ESPERAR = false;                                        // a door was chosen, or a sword strike runs (12)
    bool GAMEOVER = false;                                       // the game has reached its end (11, 12)
    int CREDITOS = 0;                                            // credits won so far (11, 12)
    int PICKER = 0;                                              // levels dealt (11); strikes left (12)
    std::vector<eng::Handle<eng::Object>> PUERTAS;               // 11: the opened-door pictures
    std::vector<eng::Handle<eng::SpriteRenderer>> GAMEOVER_11;   // 11: end marks; 12: the three door pictures
    std::vector<eng::Handle<eng::SpriteRenderer>> PREMIO_11;     // 11: prize marks
    std::vector<eng::Handle<eng::TextBox>> TX_PUERTAS;           // one per door
    eng::Handle<eng::TextBox> TX_WINER_11;                       // the running win in coins (11, 12)
    eng::Handle<eng::TextBox> TX_PICK;                           // 12: strikes left
    std::array<int, 5> PREMIOS_11{};                             // credits behind each door of the level (11, 12)
    std::array<int64_t, slots::HydraGame::HEADS> bonus_premio{}; // 12: credits of each head
    int NIVEL = 0;                                               // 11: the current level
    // 12: the sword (its group, picture and prize text), the heads by number, and the coins won this game.
    eng::Handle<eng::Object> GO_TODO_ESPADA, GO_ESPADA;
    eng::Handle<eng::SpriteRenderer> SR_ESPADA;
    eng::Handle<eng::TextBox> TX_ESPADA;
    eng::Handle<eng::ParticleSystem> SANGRE;    // the blood of a struck head
    eng::Curve curva = eng::Curve::constant(1); // the sword's opacity along its swing, its prize text's along u / 2
    std::vector<eng::Handle<eng::Object>> heads;
    int64_t ganado = 0;

    bonus_10() : OfferBoard(slots::OFFER_GAME) {}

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
    std::optional<int> wantedStreak; // 15: the latest streak asked for while the ladder moves
    eng::RoutineHandle ladderMove;
    Phase phase = Phase::None;
    slots::DoorLadder ladder;
    slots::HydraGame hydra;
    bool hydraOver = false; // the last strike has ended the hydra stage

    void bind();
    eng::RoutineHandle begin(int variant, int bet);
    void offerPaid(float credits) override { payBack(credits); }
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
