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
// The games themselves are not here yet: every start plays a stand-in that ends at once, paying the
// machine's fixed bonus credits (bonusCredits), so the hand-over and the payout run end to end.
#pragma once
#include <cstdint>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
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
};

// Credits a board game is worth when it is not played: 17.5 (the offer game), 11 (the door ladder), 18 (the
// doors and hydra); 0 for a board without a game. The statistics mode credits these; the stand-in board pays
// them.
float bonusCredits(BoardKind board);

// The board's variant `MAQUINA`: 10 the offer game, 11 the door ladder, 12 the doors and hydra, 15 the streak
// ladder; 0 for none. And back: an unknown variant is no board.
int boardVariant(BoardKind board);
BoardKind boardOfVariant(int variant);

} // namespace slots

struct bonus_10 : eng::Component {
    int MAQUINA = 10;
    slots::HostRef<slots::BonusHost> MECANIC_SLOT; // found when the board starts (object "MAQ")
    eng::Handle<eng::Object> GO_TODO;              // everything the board shows
    bool ENBONUS = false;                          // a game runs; the controller polls it
    int64_t DEMON = 0;                             // coins per credit: the bet when the game started
    eng::Handle<::SONIDO> SONIDO;                  // found when the board starts (object "SONIDO")
    int TIRADA = 0;                                // rung of the streak ladder (15)

    // Finds the controller and the sound manager and switches autoplay off.
    void start() override;

    // Shows or hides everything the board shows.
    void MOSTRAR(bool mostrar);
    // Start the game of machine 10, 11 and 13 with the bet in coins; each returns the game's routine.
    eng::RoutineHandle ANIMAR_BONUS_PASO_1(int bet);
    eng::RoutineHandle EMPEZAR_11(int bet);
    eng::RoutineHandle EMPEZAR_12(int bet);
    // Machine 15: the streak ladder shows `streak` (at most 5 rungs).
    void MOSTRAR15(int streak);
    // Payment protocol of every game: the controller's payout of `credits` as a routine of the board, the
    // tournament points of `credits`, then `ENBONUS` cleared.
    void payBack(float credits);

private:
    void bind();
    eng::RoutineHandle begin(int variant, int bet);
    eng::Routine standIn(int bet);
};
