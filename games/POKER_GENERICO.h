// `POKER_GENERICO`: the multi-hand video-poker machine on "DATA_MACHINE", in the variants "JACK", "WILD" and
// "ULTIMATE". The lobby makes it from its template when the player sits down and destroys it when the player
// leaves. It reads its own taps, changes the bet and the number of hands, charges the deal, deals the main
// hand, mirrors the holds into the extra hands, draws every hand from its own deck, has every hand evaluated
// (games/CS_MANO.h) and pays the round with its banner, statistics and missions.
// While a round runs its child "BLOCK" is active: the lobby's back key does not leave then.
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
#include "games/poker_hands.h"

struct DENOM;
struct VALUES;
struct CARTELES_HUB;
struct ANI_MONEDAS;
struct CARTEL_INGAME;
struct SONIDO;
struct CS_MANO_PRINCIPAL;
struct CS_MANO_SECUNDARIA;

struct POKER_GENERICO : eng::Component {
    // Button pictures by index (BOTONES), and the colliders pressed for them.
    enum BOTON { B_INFO, B_HANDMAS, B_HANDMENOS, B_BETMAX, B_BETMENOS, B_DEAL, B_DRAW, B_HOLD_HINT, B_GLOW, BOTONES_N };
    // Round states of POSICION_MANO.
    static constexpr int IDLE = 0, BUSY = -1, HOLDING = 1;

    // Set by the template.
    std::string MODO; // "JACK", "WILD" or "ULTIMATE"
    eng::Handle<eng::TextBox> TEXT_WIN, TEXT_BET, TEXT_HAND;
    eng::Handle<eng::Object> PAYTABLE;
    eng::Handle<eng::Object> BLOCK;
    eng::Handle<eng::Object> AVISO;
    std::string PREF_HAND; // template of a created extra hand
    eng::Handle<CS_MANO_PRINCIPAL> MANO_PRINCIPAL;
    std::vector<eng::Handle<CS_MANO_SECUNDARIA>> MANOS_SECUNDARIAS; // placed by the "ULTIMATE" template
    eng::Handle<eng::Camera> C_SLOT;                                // "HUB_CAMERA"'s when left empty
    std::string REVERSO;
    std::vector<std::string> FIGURAS, PALOS, NUMEROS, MULTI_ULTIMATE;
    std::vector<eng::Material> COLOR_WINNER;
    std::array<eng::Handle<eng::Object>, BOTONES_N> BOTONES;

    // Services, found by name before the first frame.
    eng::Handle<::DENOM> DENOM;
    eng::Handle<::VALUES> VALUES;
    eng::Handle<::CARTELES_HUB> CARTELES_HUB;
    eng::Handle<::ANI_MONEDAS> ANI_MONEDAS;
    eng::Handle<::CARTEL_INGAME> CARTEL_INGAME;
    eng::Handle<::SONIDO> SONIDO;

    // Round.
    games::Deck A_CARTAS;                  // dealt to the main hand
    std::vector<games::Deck> A_CARTAS_ALL; // per hand (row 0 the main hand), drawn for it this round
    int SELECIONADAS = 0;
    int carta_random = 0;
    int POSICION_MANO = IDLE;
    int N_HAND = 1;
    float GANANDO = 0; // credits of the round over every hand, in bets per hand
    int PULSADO = -1;
    int64_t MIDENOM = 0;

    void awake() override;
    void start() override;
    void update() override;

    // The variant of MODO ("JACK" when the template names none).
    games::PokerVariant variant() const;
    int maxHands() const { return int(MANOS_SECUNDARIAS.size()) + 1; }

    // A hand's pay in credits.
    void GANAS(float credits);
    std::string FIGURA(int index) const;
    std::string PALO(int index) const;
    std::string NUMERO(int index) const;
    std::string MULTI(int value) const;
    const eng::Material* COLOR(int index) const;

    // Bet step change and hands change (only when idle).
    void CARGAR_NEW_DENOM(int cambio, int hand);
    void CARGAR_NEW_HAND(int hand);
    void DEAL();
    void CHECK_WINNER();
    // "CAMBIAR": every carried multiplier back to 1.
    void CAMBIAR();
    void REICINIAR_VALORES();

private:
    void findServices();
    void makeExtraHands();
    eng::Object* hitAt(eng::Vec2 screen) const;
    void press(std::string_view name);
    void release(std::string_view name);
    void pressLook(int button);
    void toggleHold(int position);
    void showHands(int hands);
    int wrapHands(int hands) const;
    bool multipliersCarried() const;
    void show(int button, bool on);
    void sonar(int effect);
    int32_t bet() const;
    eng::Routine REPARTE_MANO();
    eng::Routine REPARTE_SEGUNDA_MANO();
    eng::Routine PAY_ROUND();
    eng::Routine GLOW();
    void drawExtraHand(int k);
};
