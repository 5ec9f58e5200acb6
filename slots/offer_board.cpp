// The offer game's engine (see offer_board.h).
#include "slots/offer_board.h"

#include <initializer_list>

#include "economy/SONIDO.h"
#include "economy/numbers.h"
#include "engine/log.h"
#include "engine/world.h"
#include "slots/bonus_show.h"

namespace slots {
namespace {
using namespace board;

// LED pictures of the offer game, by their meaning.
enum LED {
    LED_CHASE = 0,
    LED_FINAL_BILLS = 1,
    LED_DRAW_A = 2,
    LED_DRAW_B = 3,
    // First of four consecutive pictures, one per draw: ANIMAR_BONUS_PASO_3 adds the draw number 0
    // to 3, so values 4 to 7 must stay reserved for them.
    LED_DRAW_0 = 4,
    LED_OFFER = 8,
    LED_SIDE = 9,
    LED_WAITING = 10,
    LED_TAKEN = 11,
    LED_IDLE = 12,
    LED_INTRO = 13
};

// Indices into billetes_GO, hidden and then shown within one step. CHASE is written to loop: its
// last step leaves only bill 3 lit, and the first step of the next cycle puts that one out.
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

// Clearing ESPERANDO at once makes a second tap on either button count for nothing. STOP ends the
// blinking in ANIMAR_BONUS_PASO_4, after which offerGame reads offerTaken to leave the loop or
// draw again.
bool OfferBoard::offerTap(std::string_view name) {
    if (!ESPERANDO || (name != style_->takeTap && name != style_->retryTap)) return false;
    ESPERANDO = false;
    STOP = true;
    offerTaken = name == style_->takeTap;
    return true;
}

void OfferBoard::fillOfferTables() {
    // Assigns the BillTable base alone; the scene fields of the board keep their values.
    static_cast<BillTable&>(*this) = style_->bills;
    led(LED_IDLE);
}

void OfferBoard::sonar(int id) {
    if (SONIDO) SONIDO->SONAR(id);
}

void OfferBoard::music(int id) {
    if (SONIDO) SONIDO->CHANGE_MUSIC(id);
}

// An index outside S_LED, such as -1, blanks the screen; sideLights uses the same rule to switch
// its lights off.
void OfferBoard::led(int picture) {
    if (!PANTALLA_LED) return;
    PANTALLA_LED->sprite = picture >= 0 && picture < int(S_LED.size()) ? S_LED[size_t(picture)] : "";
}

void OfferBoard::sideLights(int picture) {
    for (eng::SpriteRenderer* light : {PANTALLA_LED_R.get(), PANTALLA_LED_L.get()})
        if (light) light->sprite = picture >= 0 && picture < int(S_LED.size()) ? S_LED[size_t(picture)] : "";
}

void OfferBoard::showBills(bool shown) {
    for (const eng::Handle<eng::Object>& bill : billetes_GO) show(bill.get(), shown);
}

// The buttons keep their tap targets while they blink: only their pictures go.
void OfferBoard::showButtons(bool shown) {
    for (const eng::Handle<eng::Object>& button : botones_GO)
        if (button)
            for (eng::Object* picture : button->children()) picture->setActive(shown);
}

eng::Routine OfferBoard::ledAlternate(int a, int b, float every, int times) {
    for (int k = 0; k < times; ++k) {
        led(a);
        co_await eng::wait(every);
        led(b);
        co_await eng::wait(every);
    }
}

// Adds bills without hiding any first, so those already lit stay lit. The pause after the final
// group is `last`, which lets a caller hold the full set longer.
eng::Routine OfferBoard::buildUp(float step, float last) {
    for (size_t k = 0; k < std::size(BUILD_UP); ++k) {
        for (int bill : BUILD_UP[k]) show(at(billetes_GO, bill), true);
        co_await eng::wait(k + 1 == std::size(BUILD_UP) ? last : step);
    }
}

eng::Routine OfferBoard::offerGame(int bet) {
    if (style_->introWait > 0) co_await eng::wait(style_->introWait);
    if (style_->machineBoard) {
        ENBONUS = true;
        if (SONIDO) SONIDO->CHANGE_MUSIC2(1, 4);
    }
    show(ANIMA_DOLAR.get(), true);
    // Held as 64 bits, so the later product with multi_bet is not computed in int. The amounts
    // shown for the whole game use this one bet.
    DEMON = bet;
    offer = {};
    // Runs beside the chase instead of being awaited. It lasts about 2.4 s (6 times two 0.2 s
    // waits) against roughly 3.2 s of chase and build-up, so it is over before the next
    // alternation starts on the same screen.
    startRoutine(ledAlternate(LED_CHASE, LED_INTRO, 0.2f, 6));
    showBills(false);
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
    // Two ways out: the last draw, which is never offered, or an offer taken. Either way multi_bet
    // still holds the credits of the latest draw, and the final step pays those.
    for (int k = 0;; ++k) {
        co_await ANIMAR_BONUS_PASO_3(k);
        if (offer.lastDraw()) break;
        co_await ANIMAR_BONUS_PASO_4();
        if (offerTaken) break;
    }
    if (style_->machineBoard) {
        write(TX_LEFT.get(), "", "BONUS_10");
        write(TX_CURRENT.get(), "", "BONUS_10");
    }
    co_await ANIMAR_BONUS_PASO_5();
}

eng::Routine OfferBoard::ANIMAR_BONUS_PASO_3(int k) {
    const bool tones = style_->machineBoard;
    OFERTA = k;
    if (k > 0) {
        if (tones) sonar(34);
        showButtons(false);
        sideLights(-1);
        co_await buildUp(0.03f, 0.15f);
    }
    showBills(false);
    led(LED_DRAW_0 + k);
    playLoop(0);
    co_await eng::wait(1);
    // The tap that refused the previous offer left STOP set; without this reset the next offer's
    // waiting loop would end before the player could answer.
    STOP = false;
    multi_num = 3 - k;
    // The whole draw is settled here, before a bill is shown; the loop below only reveals it, one
    // chosen bill every 0.75 s.
    offer.next(*this, world().random());
    multi_bet = offer.draw.credits;
    if (style_->logsBills)
        for (int bill = 0; bill < BILLS; ++bill)
            if (offer.draw.chosen[size_t(bill)]) eng::log::info("abriendo billete" + std::to_string(bill));
    if (tones) {
        sonar(36);
        co_await eng::wait(0.75);
    }
    PASO = 0;
    for (int bill = 0; bill < BILLS; ++bill) {
        if (!offer.draw.chosen[size_t(bill)]) continue;
        // PASO is passed before it is raised, so the first bill sounds with 0 and each later one a
        // step further.
        if (tones && SONIDO) SONIDO->SONAR_TONO(35, 1, PASO, 0.05f);
        PASO += 1;
        show(at(billetes_GO, bill), true);
        co_await eng::wait(0.75);
    }
    co_await eng::wait(0.25);
    playLoop(-1);
    co_await eng::wait(0.4);
}

// The offer waits for the player without a time limit; a tap on one of the buttons sets STOP.
eng::Routine OfferBoard::ANIMAR_BONUS_PASO_4() {
    const bool texts = style_->machineBoard;
    playLoop(1);
    led(LED_OFFER);
    if (texts) {
        write(TX_LEFT.get(), std::to_string(multi_num), "BONUS_10");
        write(TX_CURRENT.get(), dollars(DEMON * multi_bet), "BONUS_10");
    }
    co_await eng::wait(1);
    // Cleared before ESPERANDO opens the offer, so a tap can't be overwritten. Taps during the
    // one-second wait above are refused, because ESPERANDO is still false.
    offerTaken = false;
    ESPERANDO = true;
    for (int blinks = 0; !STOP;) {
        showButtons(false);
        if (texts && blinks >= 7) sideLights(LED_SIDE);
        co_await eng::wait(0.25);
        // A tap may arrive during either half of the blink. Checking here as well keeps the
        // buttons from flashing up once more after the choice.
        if (STOP) break;
        showButtons(true);
        sideLights(-1);
        co_await eng::wait(0.25);
        // Seven blinks of 0.5 s, about 3.5 s, pass before the screen changes to the waiting
        // picture and the texts go. This happens once per offer, while the side lights blink from
        // then on.
        if (++blinks == 7) {
            led(LED_WAITING);
            if (texts) {
                write(TX_LEFT.get(), "", "BONUS_10");
                write(TX_CURRENT.get(), "", "BONUS_10");
            }
        }
    }
    if (texts) {
        write(TX_LEFT.get(), "", "BONUS_10");
        write(TX_CURRENT.get(), "", "BONUS_10");
    }
    showButtons(false);
    sideLights(-1);
    playLoop(-1);
}

eng::Routine OfferBoard::ANIMAR_BONUS_PASO_5() {
    const bool machine = style_->machineBoard;
    led(LED_TAKEN);
    if (machine) {
        sonar(40);
        write(TX_FINAL.get(), dollars(DEMON * multi_bet), "BONUS_10");
    }
    co_await eng::wait(style_->finalWait);
    if (machine) write(TX_FINAL.get(), "", "BONUS_10");
    showBills(true);
    led(LED_FINAL_BILLS);
    // The older game ends here, with all bills lit and no call to offerPaid.
    if (!machine) co_return;
    co_await eng::wait(0.5);
    // Passes credits, while the text above showed coins: with DEMON 50 and 20 credits the screen
    // shows 1000 and the hook receives 20.
    offerPaid(float(multi_bet));
    music(0);
    co_await eng::wait(1);
}

} // namespace slots
