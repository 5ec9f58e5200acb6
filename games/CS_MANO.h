// The hands of the video-poker machine: `CS_MANO_PRINCIPAL`, the main hand whose five big cards the player
// holds or discards, and `CS_MANO_SECUNDARIA`, an extra hand that mirrors the main hand's held cards and
// draws its own. Both evaluate their five cards after the draw (games/poker_hands.h), show the winning
// category with its pay and report the pay to the machine; in "ULTIMATE" each carries a multiplier into the
// next round. They find the machine as the `POKER_GENERICO` of "DATA_MACHINE" when created.
#pragma once
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "games/poker_hands.h"

struct POKER_GENERICO;
struct CS_CARTA;

// What both hands share.
struct PokerHand : eng::Component {
    // Set in the template.
    std::string PF_CARTA; // card template
    eng::Handle<eng::TextBox> TEXT_WIN;
    eng::Handle<eng::Object> WIN;
    eng::Handle<eng::MeshRenderer> SR_WIN;
    eng::Handle<eng::SpriteRenderer> TEXT_ULTIMATE, TEXT_ULTIMATE_NEXT, TEXT_ULTIMATE_NEXT_MULTI;

    std::array<eng::Handle<CS_CARTA>, games::HAND_CARDS> CS_ARRAY_CARTA;
    std::array<eng::Handle<eng::Object>, games::HAND_CARDS> GO_ARRAY_CARTA;
    games::Hand CARTA_ID{games::FACE_DOWN, games::FACE_DOWN, games::FACE_DOWN, games::FACE_DOWN, games::FACE_DOWN};

    float TEMP_WIN = 0;      // best pay of this hand in this round
    int TEMP_MULTI = 1;      // "ULTIMATE": multiplier carried into the next round
    bool TEMP_GANAR = false; // "ULTIMATE": a category applied

    eng::Handle<::POKER_GENERICO> MAQUINA;

    void awake() override;

    // Shows card `carta` (-1 face down) at position `id`, making the card object on first use.
    void CREATE_CARTAS(int id, int carta);
    int CARTA(int id) const { return CARTA_ID[std::size_t(id)]; }
    // Evaluates the five cards and pays the best category to the machine.
    void WINNER();
    // Before each round: the label hides; in "ULTIMATE" the multiplier signs are redrawn.
    virtual void REINICIAR();
    void DELETE(int id);

protected:
    // Card object name prefix, local position and scale of position `id`.
    virtual std::string cardName(int id) const = 0;
    virtual eng::Vec3 cardPlace(int id) const = 0;

private:
    void GANAS(const games::PokerPayRow& row);
    void GANAS_ULTIMATE(const games::PokerPayRow& row);
    void showLabel(const games::PokerPayRow& row, const std::string& amounts);
    eng::Routine BLINK_MULTI();
    eng::RoutineHandle blink_;
};

struct CS_MANO_PRINCIPAL : PokerHand {
    std::array<bool, games::HAND_CARDS> CHECK_CARTA{true, true, true, true, true}; // true = to be replaced

    bool ISCHECK(int id) const { return CHECK_CARTA[std::size_t(id)]; }
    // A marked card becomes held (sign shown), a held card marked again (sign hidden).
    void CHECK(int id);
    void SIN_HOLD(int id);

protected:
    std::string cardName(int id) const override { return "MAINCARTA_" + std::to_string(id); }
    eng::Vec3 cardPlace(int id) const override { return {2.5f * float(id) - 5, 0, 0}; }
};

struct CS_MANO_SECUNDARIA : PokerHand {
    eng::Handle<eng::Object> OCULTO; // the cover over a hand not in play

    // Mirrors a hold of the main hand: a face-down position shows `idcarta`, a face-up one turns face down.
    void SHOW_CARTA(int id, int idcarta);
    // Whether position `id` is face down (needs a card at the draw).
    bool MICARTA(int id) const { return CARTA(id) == games::FACE_DOWN; }
    void MOSTRAR();
    void OCULTA();
    void REINICIAR() override;

protected:
    std::string cardName(int id) const override { return "SECUNCARTA_" + std::to_string(id); }
    eng::Vec3 cardPlace(int id) const override { return {1.05f * float(id) - 2.125f, 0, -0.1f * float(id) - 0.1f}; }
};
