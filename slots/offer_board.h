// The offer game's engine, one for both games that play it: the machine-10 bonus board (`bonus_10`, variant
// 10) and the older self-contained offer game (`BONUS_9`). Up to four draws of bills; after each of the first
// three the player takes the offer or tries again, the fourth is paid as it falls. `slots::OfferBoard` holds
// the scene fields the game animates and its timed steps; an `OfferStyle` says how one game differs from the
// other, and the two hooks (`playLoop`, `offerPaid`) let each add what only it does.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "slots/bills.h"
#include "slots/bonus_games.h"

struct SONIDO;

namespace slots {

struct OfferStyle {
    BillTable bills;
    std::string_view takeTap, retryTap; // the buttons that take the offer and try again
    float introWait = 0;                // before the intro does anything
    float finalWait = 3;                // the amount taken stays this long
    // The machine's own game: sets `ENBONUS`, switches the music, plays its tones, writes its texts and side
    // lights, and pays the credits taken through `offerPaid`.
    bool machineBoard = true;
    bool logsBills = false; // "abriendo billete" + the bill, for every bill a draw chooses
};

inline const OfferStyle OFFER_GAME{OFFER_BILLS, "TAKE_OFFER", "TRY_AGAIN", 0, 3, true, false};
inline const OfferStyle OLDER_OFFER_GAME{OLDER_OFFER_BILLS, "BOTON_OK", "BOTON_NEXT", 1.4f, 4, false, true};

// The fields both games declare, filled from the scene; the bill tables (`multiplicador`, `int_rand`,
// `int_orden`) come from the style, and are filled again when the game's component starts.
struct OfferBoard : eng::Component, BillTable {
    std::vector<eng::Handle<eng::Object>> billetes_GO;               // the ten bills
    std::vector<eng::Handle<eng::Object>> botones_GO;                // the two offer buttons (their pictures blink)
    std::vector<std::string> S_LED;                                  // the LED screen's pictures
    bool STOP = false;                                               // ends the offer's waiting blink
    bool ENBONUS = false;                                            // a game runs; the controller polls it
    int64_t DEMON = 0;                                               // coins per credit: the bet when the game started
    eng::Handle<eng::TextBox> TX_CURRENT, TX_LEFT, TX_FINAL;         // the offer, tries left, the amount taken
    int PASO = 0;                                                    // bills revealed in the draw (raises the tone)
    bool ESPERANDO = false;                                          // an offer waits for the player
    int OFERTA = 0;                                                  // the current draw, 0..3
    int64_t multi_bet = 0;                                           // credits of the current draw
    int multi_num = 0;                                               // tries left
    eng::Handle<eng::Object> ANIMA_DOLAR;                            // shown during the intro
    eng::Handle<::SONIDO> SONIDO;                                    // the sound manager, where the game has one
    eng::Handle<eng::SpriteRenderer> PANTALLA_LED;                   // the LED screen
    eng::Handle<eng::SpriteRenderer> PANTALLA_LED_R, PANTALLA_LED_L; // the side lights

    // A tap on the button named `name`: taken only while an offer waits. True when it was an offer button.
    bool offerTap(std::string_view name);
    const OfferStyle& offerStyle() const { return *style_; }

protected:
    explicit OfferBoard(const OfferStyle& style) : BillTable(style.bills), style_(&style) {}

    // The tables and the idle picture, when the game's component starts.
    void fillOfferTables();
    // The whole game with the bet in coins: intro, draws and offers, final.
    eng::Routine offerGame(int bet);
    // The older game's loop clips: 0 while the bills are drawn and revealed, 1 while an offer waits; -1 stops.
    virtual void playLoop(int clip) { (void)clip; }
    // The credits taken, at the end of the machine's own game.
    virtual void offerPaid(float credits) { (void)credits; }

    void sonar(int id);
    void music(int id);
    void led(int picture);
    void sideLights(int picture);
    void showBills(bool shown);
    void showButtons(bool shown);

private:
    const OfferStyle* style_;
    OfferGame offer;
    bool offerTaken = false;

    eng::Routine ledAlternate(int a, int b, float every, int times);
    eng::Routine buildUp(float step, float last);
    eng::Routine ANIMAR_BONUS_PASO_3(int k);
    eng::Routine ANIMAR_BONUS_PASO_4();
    eng::Routine ANIMAR_BONUS_PASO_5();
};

} // namespace slots
