// The offer game of machine 10 on the bonus board: up to four draws of bills; after each of the first three
// the player takes the offer or tries again, the fourth is paid as it falls.
#include <initializer_list>

#include "economy/SONIDO.h"
#include "economy/numbers.h"
#include "engine/world.h"
#include "slots/bonus_10.h"
#include "slots/bonus_show.h"

namespace {
using namespace slots::board;

// LED pictures of the offer game, by their meaning.
enum LED {
    LED_CHASE = 0,
    LED_FINAL_BILLS = 1,
    LED_DRAW_A = 2,
    LED_DRAW_B = 3,
    // The first of four pictures in a row, one for each draw: ANIMAR_BONUS_PASO_3 adds k = 0..3,
    // which uses 4 to 7.
    LED_DRAW_0 = 4,
    LED_OFFER = 8,
    LED_SIDE = 9,
    LED_WAITING = 10,
    LED_TAKEN = 11,
    LED_IDLE = 12,
    LED_INTRO = 13
};

// Bills to hide and then to show in one step, as indexes into billetes_GO.
struct ChaseStep {
    std::initializer_list<int> off, on;
};
// One cycle of the intro's chase over the bills.
const ChaseStep CHASE[] = {{{3}, {8}}, {{}, {5}},   {{8}, {2, 7}}, {{5, 7}, {4, 9}}, {{2, 4, 9}, {0, 1, 6}},
                           {{1}, {3}}, {{6, 0}, {}}};
// The build-up that lights every bill, a group a step.
const std::initializer_list<int> BUILD_UP[] = {{8}, {5}, {2, 7}, {4, 9}, {0, 1, 6}, {3}};

std::string dollars(int64_t coins) { return "$" + economy::formatN0(coins); }

} // namespace

void bonus_10::led(int picture) {
    if (!PANTALLA_LED) return;
    // A number outside S_LED gives an empty sprite name instead of an access past the list;
    // sideLights relies on the same check when it is passed -1.
    PANTALLA_LED->sprite = picture >= 0 && picture < int(S_LED.size()) ? S_LED[size_t(picture)] : "";
}

void bonus_10::sideLights(int picture) {
    for (eng::SpriteRenderer* light : {PANTALLA_LED_R.get(), PANTALLA_LED_L.get()})
        if (light) light->sprite = picture >= 0 && picture < int(S_LED.size()) ? S_LED[size_t(picture)] : "";
}

void bonus_10::showBills(bool shown) {
    for (const eng::Handle<eng::Object>& bill : billetes_GO) show(bill.get(), shown);
}

// The buttons keep their tap targets while they blink: only their pictures go.
void bonus_10::showButtons(bool shown) {
    // Works on the children, so the button object itself stays active.
    for (const eng::Handle<eng::Object>& button : botones_GO)
        if (button)
            for (eng::Object* picture : button->children()) picture->setActive(shown);
}

eng::Routine bonus_10::ledAlternate(int a, int b, float every, int times) {
    // Takes 2 * every * times seconds and leaves picture b showing.
    for (int k = 0; k < times; ++k) {
        led(a);
        co_await eng::wait(every);
        led(b);
        co_await eng::wait(every);
    }
}

eng::Routine bonus_10::buildUp(float step, float last) {
    for (size_t k = 0; k < std::size(BUILD_UP); ++k) {
        for (int bill : BUILD_UP[k]) show(at(billetes_GO, bill), true);
        // The last group can stay longer than the others: with 0.03 and 0.15 the six groups take 5
        // * 0.03 + 0.15 = 0.3 s.
        co_await eng::wait(k + 1 == std::size(BUILD_UP) ? last : step);
    }
}

eng::Routine bonus_10::offerGame(int bet) {
    ENBONUS = true;
    if (SONIDO) SONIDO->CHANGE_MUSIC2(1, 4);
    show(ANIMA_DOLAR.get(), true);
    DEMON = bet;
    // Puts OFERTA back to -1, so that the first next() makes draw 0.
    offer = {};
    // Runs beside the chase: 6 * 2 * 0.2 = 2.4 s of pictures against 8 * 7 * 0.05 = 2.8 s of
    // bills, so it is over before the next alternation starts.
    startRoutine(ledAlternate(LED_CHASE, LED_INTRO, 0.2f, 6));
    showBills(false);
    // Each cycle ends with bill 3 still lit, and the first step of the next one hides it, so the
    // cycles join without a gap.
    for (int cycle = 0; cycle < 8; ++cycle)
        for (const ChaseStep& step : CHASE) {
            for (int bill : step.off) show(at(billetes_GO, bill), false);
            for (int bill : step.on) show(at(billetes_GO, bill), true);
            co_await eng::wait(0.05);
        }
    co_await buildUp(0.05f, 0.05f);
    showBills(true);
    co_await eng::wait(0.1);
    show(ANIMA_DOLAR.get(), false);
    startRoutine(ledAlternate(LED_DRAW_A, LED_DRAW_B, 0.15f, 5));
    for (int k = 0;; ++k) {
        co_await ANIMAR_BONUS_PASO_3(k);
        // Tested before the offer is made, so the fourth draw is never offered but goes straight
        // to payment. On either exit multi_bet holds the credits of the draw on show.
        if (offer.lastDraw()) break;
        co_await ANIMAR_BONUS_PASO_4();
        if (offerTaken) break;
    }
    write(TX_LEFT.get(), "", "BONUS_10");
    write(TX_CURRENT.get(), "", "BONUS_10");
    co_await ANIMAR_BONUS_PASO_5();
}

eng::Routine bonus_10::ANIMAR_BONUS_PASO_3(int k) {
    OFERTA = k;
    if (k > 0) {
        sonar(34);
        showButtons(false);
        sideLights(-1);
        co_await buildUp(0.03f, 0.15f);
    }
    showBills(false);
    led(LED_DRAW_0 + k);
    co_await eng::wait(1);
    // The tap that refused the previous offer left this set; without the reset the next offer
    // would end before the player could answer.
    STOP = false;
    // The tries left after this draw: 3 for k = 0, and 0 for k = 3. It agrees with
    // offer.triesLeft() because k and OFERTA advance together.
    multi_num = 3 - k;
    // The whole draw is decided here; the loop below only reveals its bills, in index order.
    offer.next(world().random());
    multi_bet = offer.draw.credits;
    sonar(36);
    co_await eng::wait(0.75);
    PASO = 0;
    for (int bill = 0; bill < slots::BILLS; ++bill) {
        if (!offer.draw.chosen[size_t(bill)]) continue;
        if (SONIDO) SONIDO->SONAR_TONO(35, 1, PASO, 0.05f);
        // Counts the bills shown, not their indexes, so the value passed to the tone rises by one
        // per bill whatever bills are skipped.
        PASO += 1;
        show(at(billetes_GO, bill), true);
        co_await eng::wait(0.75);
    }
    co_await eng::wait(0.25);
    co_await eng::wait(0.4);
}

// The offer waits for the player without a time limit; a tap on one of the buttons sets STOP.
eng::Routine bonus_10::ANIMAR_BONUS_PASO_4() {
    led(LED_OFFER);
    write(TX_LEFT.get(), std::to_string(multi_num), "BONUS_10");
    write(TX_CURRENT.get(), dollars(DEMON * multi_bet), "BONUS_10");
    co_await eng::wait(1);
    // Cleared before ESPERANDO goes up, so that an answer to this offer is not overwritten;
    // offerGame reads it after the wait.
    offerTaken = false;
    ESPERANDO = true;
    // STOP is looked at twice per blink, so a tap is noticed within about 0.25 s.
    for (int blinks = 0; !STOP;) {
        showButtons(false);
        if (blinks >= 7) sideLights(LED_SIDE);
        co_await eng::wait(0.25);
        if (STOP) break;
        showButtons(true);
        sideLights(-1);
        co_await eng::wait(0.25);
        // True once, after 7 blinks of 0.5 s, or 3.5 s. From then on the sign shows the waiting
        // picture without numbers and the side lights flash, but the offer still stands.
        if (++blinks == 7) {
            led(LED_WAITING);
            write(TX_LEFT.get(), "", "BONUS_10");
            write(TX_CURRENT.get(), "", "BONUS_10");
        }
    }
    write(TX_LEFT.get(), "", "BONUS_10");
    write(TX_CURRENT.get(), "", "BONUS_10");
    // The loop can stop in either half of a blink, so pictures and side lights are put out here
    // for both cases.
    showButtons(false);
    sideLights(-1);
}

eng::Routine bonus_10::ANIMAR_BONUS_PASO_5() {
    led(LED_TAKEN);
    sonar(40);
    // Shows coins while payBack below gets credits: 12 credits at a bet of 5 show $60 and pay 12.
    write(TX_FINAL.get(), dollars(DEMON * multi_bet), "BONUS_10");
    co_await eng::wait(3);
    write(TX_FINAL.get(), "", "BONUS_10");
    showBills(true);
    led(LED_FINAL_BILLS);
    co_await eng::wait(0.5);
    payBack(float(multi_bet));
    music(0);
    co_await eng::wait(1);
}
