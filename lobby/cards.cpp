// Cards and the pop-up of the lobby controller (see HUB.h and cards.h): one card at a time, later requests
// polling until it has gone; the one pop-up, replaced when opened again; what closing each pays or starts.
#include "lobby/cards.h"

#include "economy/CARTELES_HUB.h"
#include "economy/VALUES.h"
#include "economy/datetime.h"
#include "economy/index_keys.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/ADS_MEDIA.h"
#include "lobby/HUB.h"
#include "lobby/holds.h"
#include "slots/MECANIC_SLOT.h"

namespace lobby {

int64_t prizeWithVip(int64_t prize, int percent) {
    if (prize <= 0) return 0;
    // prize * (100 + pct) can pass int64 only for prizes near its top; held there, as coins are everywhere.
    const int64_t raised = economy::saturatingMultiply(prize, 100 + percent);
    // Adding 50 before the division rounds half up: 10 at 25% gives 1250, then 1300 / 100 = 13. A
    // held product skips the 50, which would overflow INT64_MAX.
    return raised == INT64_MAX ? INT64_MAX / 100 : (raised + 50) / 100;
}

int placeBadge(int place) { return place >= 1 && place <= 3 ? place : 0; }

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

std::string jackpotName(std::string_view firstName) {
    const std::string name = upperAscii(firstName);
    // Length is counted in code points, so a cut never splits a multi-byte letter. Escaping comes
    // after the cut, or the cut could fall inside an escape sequence. Names of 16 to 18 stay
    // whole; one of 19 drops to 15.
    return economy::escapeMarkup(economy::codePointCount(name) > 18 ? economy::firstCodePoints(name, 15) : name);
}

std::string headerLine(std::string_view firstName, int level) {
    const std::string name = upperAscii(firstName);
    const bool cut = economy::codePointCount(name) > 18;
    return economy::escapeMarkup(cut ? economy::firstCodePoints(name, 15) : name) +
           (cut ? "... - Level " : " - Level ") + std::to_string(level) + "]";
}

} // namespace lobby

namespace {

constexpr int SLIDE_EFFECT = 10;
constexpr int TOURNAMENT_EFFECT = 24;
constexpr float FULL_ALPHA = 0.8f;
// The two heights are 14 apart, the same 14 that popIn() and popOut() multiply the curve by.
// Change one and the others must follow.
constexpr eng::Vec3 POP_SHOWN{-2.8f, -23, 0}, POP_HIDDEN{-2.8f, -37, 0};
// The thank-you text in rateOk() spells this amount out as "2,500"; keep both equal.
constexpr int64_t RATE_REWARD = 2500;
constexpr int64_t LOGIN_GIFT = 10000;

// The card object of each mode.
struct CardRow {
    std::string_view mode;
    // A pointer to the member, so the table can be constant and prepareCard() reads the handle
    // from the controller at hand.
    eng::Handle<eng::Object> HUB::*card;
};
constexpr std::array CARDS{
    CardRow{"AVISO", &HUB::AVISO_FULL},     CardRow{"FACEBOOK", &HUB::FACEBOOK_FULL},
    CardRow{"WELCOME", &HUB::WELCOME_FULL}, CardRow{"VIP", &HUB::VIP_FULL},
    CardRow{"RATE", &HUB::RATE_FULL},       CardRow{"JACKPOT", &HUB::JACKPOT_FULL},
    CardRow{"TORNEO", &HUB::TORNEO_FULL},   CardRow{"XL", &HUB::XL_FULL},
    CardRow{"OUTCOIN", &HUB::OUT_FULL},     CardRow{"NEWAPP", &HUB::NEWAPP_FULL},
};

void setAlpha(const eng::Handle<eng::SpriteRenderer>& sprite, float a) {
    // The colour is set to black each time, and the clamp lets the slide loops pass values a
    // little outside 0 to 1.
    if (auto* s = sprite.get()) s->color = {0, 0, 0, economy::clamp01(a)};
}

void place(const eng::Handle<eng::Object>& o, eng::Vec3 at) {
    if (auto* obj = o.get()) obj->transform.position = at;
}

void show(const eng::Handle<eng::Object>& o, bool on) {
    if (auto* obj = o.get()) obj->setActive(on);
}

void write(const eng::Handle<eng::TextBox>& box, std::string_view style, std::string_view markup) {
    if (auto* b = box.get()) economy::MI_SetText(*b, style, markup);
}

void picture(const eng::Handle<eng::SpriteRenderer>& sprite, const std::vector<std::string>& list, int level) {
    if (auto* s = sprite.get(); s && level < int(list.size())) s->sprite = list[std::size_t(level)];
}

// These are the modes popAction() pays however the pop-up is closed. CARGAR_POP relies on this
// list to settle a replaced pop-up, so a new paying mode belongs in both.
bool paysOnClose(std::string_view mode) { return mode == "WIN_COINS" || mode == "REGALO_FACE" || mode == "REGALO"; }

} // namespace

// --- Cards ------------------------------------------------------------------------------------------------------

eng::RoutineHandle HUB::CARGAR_FULL(std::string MODO, bool IN) {
    // The tournament fields are copied at the moment of the call. A request may wait a long time
    // behind another card, and the fields can hold a newer result by then.
    if (IN) return startRoutine(cardIn({std::move(MODO), {TORNEO_ULTIMO_ID, pos_temp, TORNEO_COIN_PENDIENTE}}));
    return startRoutine(cardOut(std::move(MODO)));
}

eng::Routine HUB::cardIn(lobby::CardRequest request) {
    if (request.mode == "SALE") request.mode = "OUTCOIN"; // the out-of-coins request of the games
    while (ESTANDO_EN_FULL) co_await eng::wait(0.1);
    // Nothing waits between the last test of ESTANDO_EN_FULL and this line, so only one of several
    // polling requests gets through. SACANDO_FULL also keeps cardOut() from starting until the
    // card is in place.
    ESTANDO_EN_FULL = SACANDO_FULL = true;
    holdStage(StageHold::Card);
    while (CARTEL_TEMP) co_await eng::wait(0.1);
    show(BLOQUEADOR_FULL, true);
    // Texts and pictures are filled in while the card is still inactive, so old contents are not
    // seen sliding in.
    eng::Object* card = prepareCard(request);
    if (!card) {
        // Nothing to show: leave the way free for the next card.
        show(BLOQUEADOR_FULL, false);
        releaseStage(StageHold::Card);
        // Both flags must fall here, because no cardOut() will follow to clear them and later
        // requests would poll forever.
        SACANDO_FULL = ESTANDO_EN_FULL = false;
        co_return;
    }
    sonar(SLIDE_EFFECT);
    card->setActive(true);
    CARTEL_TEMP = card;
    cardMode_ = request.mode;
    // Payment is tracked per card: claim() and rateOk() set this flag, and each new card starts
    // unpaid.
    cardPaid_ = false;
    if (request.mode == "TORNEO") shownResult_ = request.result;
    // SACANDO_FULL is true during both slides; this flag tells cardOut() that the card is
    // arriving, not leaving.
    slidingIn_ = true;
    // At a multiplier of 1 this takes about 50 steps. The sum of steps need not land on 1, so the
    // final place and alpha are written after the loop.
    for (float f = 0; f <= 1; f += 0.02f * multiplicador()) {
        place(CARTEL_TEMP, {CURVA_FULL.evaluate(f), 0, 0});
        setAlpha(FONDO_FULL, FULL_ALPHA * f);
        co_await eng::wait(0.01);
    }
    slidingIn_ = false;
    setAlpha(FONDO_FULL, FULL_ALPHA);
    place(CARTEL_TEMP, {0, 0, 0});
    // Must be cleared before the kept take-away is started, since cardOut() gives up while it is
    // set.
    SACANDO_FULL = false;
    // A take-away that came during the slide-in runs now, or the card would stay up for good.
    if (keptTakeAway_) {
        std::string mode = std::move(*keptTakeAway_);
        keptTakeAway_.reset();
        CARGAR_FULL(std::move(mode), false);
    }
}

eng::Object* HUB::prepareCard(const lobby::CardRequest& request) {
    std::string_view mode = request.mode;
    // The out-of-coins card offers nothing but a rewarded video: with none loaded it does not come.
    if (mode == "OUTCOIN" && !videoReady()) return nullptr;
    for (const CardRow& row : CARDS) {
        if (row.mode != mode) continue;
        if (mode == "VIP") prepareVip();
        if (mode == "TORNEO") prepareTorneo(request.result);
        if (mode == "XL") BLOCK_SPINXL();
        // An empty handle also returns null here, and cardIn() treats it like an unknown mode.
        return (this->*row.card).get();
    }
    eng::log::warn("CARGAR_FULL: no card \"" + request.mode + "\"");
    return nullptr;
}

void HUB::prepareVip() {
    const int level = economy::readIndexKey(store(), "VIP");
    // The level indexes VIP_ROWS directly, so it has to lie in 0 to 8. The picture lists may be
    // shorter: picture() then leaves the sprite as it was.
    write(TX_VIP_FULL, "GENERAL3", lobby::VIP_ROWS[std::size_t(level)].name);
    picture(SR_VIP_FULL, S_VIP, level);
    picture(VIP_MENU, S_VIP, level);
    picture(TARJETA, T_VIP, level);
}

void HUB::prepareTorneo(const lobby::TournamentResult& result) {
    const int badge = lobby::placeBadge(result.place);
    // Exactly the badge's object is switched on and the rest off. Place 2 shows entry 2, while
    // place 7 has badge 0 and shows entry 0.
    for (int b = 0; b < int(sprite_torneos.size()); ++b) show(sprite_torneos[std::size_t(b)], b == badge);
    const int vip = economy::readIndexKey(store(), "VIP");
    const int percent = lobby::VIP_ROWS[std::size_t(vip)].torneos;
    const int64_t prize = std::max<int64_t>(result.prize, 0);
    write(TX_POS_FULL, "GENERAL3", "#" + std::to_string(result.place));
    write(TX_COIN_FULL, "GENERAL3",
          economy::formatN0(prize) + "<ICON>A</ICON> + " + std::to_string(percent) + "% <ICON>" +
              std::to_string(vip + 1) + "</ICON>");
    // Kept for claim(), which pays this very amount: a prize of 1000 at GOLD (50%) makes 1500.
    TORNEO_COIN_PENDIENTE_CONVIP = lobby::prizeWithVip(prize, percent);
    write(TX_COIN_FULL2, "GENERAL3", economy::formatN0(TORNEO_COIN_PENDIENTE_CONVIP) + "<ICON>A</ICON>");
    eng::Store& s = store();
    // The event asks for a place at or above a limit: with EVENT_PARAM1_L 3, place 2 counts and
    // place 4 does not. The progress is added when the card is prepared, not when it is claimed.
    if (s.getString("EVENT_TIPO") == "TOUR" && s.getLong("EVENT_PARAM1_L") >= result.place)
        s.setLong("EVENT_ACTUAL", economy::saturatingAdd(s.getLong("EVENT_ACTUAL"), 1));
    sonar(TOURNAMENT_EFFECT);
}

// Takes away whichever card is up. The mode does not select one; it is only passed on when the
// take-away is kept for later, so "NOSE" works as well as the card's own mode.
eng::Routine HUB::cardOut(std::string mode) {
    if (SACANDO_FULL) {
        // During the slide-in the request is kept, the latest replacing an earlier one, and
        // cardIn() runs it at the end. During the slide-out it is dropped, as the card is already
        // leaving.
        if (slidingIn_) keptTakeAway_ = std::move(mode);
        co_return;
    }
    SACANDO_FULL = true;
    releaseStage(StageHold::Card);
    if (CARTEL_TEMP) {
        sonar(SLIDE_EFFECT);
        for (float f = 0; f <= 1; f += 0.02f * multiplicador()) {
            place(CARTEL_TEMP, {0, CURVA_FULL2.evaluate(f), 0});
            setAlpha(FONDO_FULL, FULL_ALPHA - FULL_ALPHA * f);
            co_await eng::wait(0.01);
        }
        setAlpha(FONDO_FULL, 0);
        show(CARTEL_TEMP, false);
        // cardIn() also polls this handle, so it is emptied only after the card has slid out and
        // been switched off.
        CARTEL_TEMP.reset();
        cardMode_.clear();
    }
    SACANDO_FULL = false;
    show(BLOQUEADOR_FULL, false);
    // Cleared last: it opens the way for the next waiting card, which must find the old one gone
    // and the tap blocker already off.
    ESTANDO_EN_FULL = false;
}

// --- Card taps --------------------------------------------------------------------------------------------------

void HUB::tapCard(lobby::Tap tap) {
    eng::Store& s = store();
    switch (tap) {
    case lobby::Tap::ExitFull: CARGAR_FULL("NOSE", false); break;
    case lobby::Tap::AvisoAceptar:
        s.setBool("AVISO", true);
        CARGAR_FULL("AVISO", false);
        break;
    case lobby::Tap::WelcomeFree:
        s.setInt("TUTO", 3);
        // The FREEPLAY keys are stored before CARTELES_HUB->FREEPLAY() is called, so they already
        // hold these values when it runs.
        s.setInt("FREEPLAY_SPIN", 100);
        s.setInt("FREEPLAY_PLAY", 0);
        s.setInt("FREEPLAY_DENOM", 0);
        if (CARTELES_HUB) CARTELES_HUB->FREEPLAY();
        BLOCK_MENUS = false;
        CARGAR_FULL("WELCOME", false);
        break;
    case lobby::Tap::Claim: claim(); break;
    case lobby::Tap::RateOk: rateOk(); break;
    case lobby::Tap::UrlLumaspire:
        if (VALUES) VALUES->URL("LUMASPIRE");
        // The link opens from any place that sends this tap, but only the new-app card is closed
        // by it.
        if (cardMode_ == "NEWAPP") CARGAR_FULL("NOSE", false);
        break;
    // MODO_POP is passed as a copy, because popOut() overwrites the field before it uses the mode.
    case lobby::Tap::PopButton: QUITAR_POP(MODO_POP, true); break;
    case lobby::Tap::PopExit: QUITAR_POP(MODO_POP, false); break;
    default: break;
    }
}

// Pays the result on the card once, whichever card a later reply queued meanwhile.
void HUB::claim() {
    if (cardMode_ != "TORNEO") return;
    if (!cardPaid_) {
        // Set before anything is paid, so a second tap while the card slides out reaches only the
        // take-away below.
        cardPaid_ = true;
        eng::Store& s = store();
        if (VALUES) VALUES->CHANGE_BALANCE(TORNEO_COIN_PENDIENTE_CONVIP);
        // The id comes from the result on the card, not from TORNEO_ULTIMO_ID, which a later reply
        // may have changed.
        s.setInt("ID_ULTIMO_WIN", shownResult_.id);
        s.setInt("TOURNAMENT_1", economy::clampToInt32(int64_t{s.getInt("TOURNAMENT_1")} + 1));
        // The balance gets the prize with its VIP bonus, while this total adds the bare prize, a
        // negative one counting as 0.
        s.setLong("TOURNAMENT_COIN",
                  economy::saturatingAdd(s.getLong("TOURNAMENT_COIN"), std::max<int64_t>(shownResult_.prize, 0)));
        if (MECANIC_SLOT && !s.getBool("RATE") && !MECANIC_SLOT->static_rate) {
            MECANIC_SLOT->static_rate = true;
            // Asked for before the tournament card leaves, yet it does not overlap it: cardIn()
            // polls until cardOut() clears ESTANDO_EN_FULL.
            CARGAR_FULL("RATE", true);
        }
    }
    CARGAR_FULL("TORNEO", false);
}

void HUB::rateOk() {
    // The paid flag stops a second tap during the slide-out from adding the reward again.
    if (cardMode_ != "RATE" || cardPaid_) return;
    cardPaid_ = true;
    if (VALUES) {
        VALUES->URL("MARKET");
        VALUES->CHANGE_BALANCE(RATE_REWARD);
    }
    store().setBool("RATE", true);
    CARGAR_FULL("NOSE", false);
    CARGAR_POP("REGALO_RATE", "THANK YOU!", "THANKS FOR RATE US. 2,500 <ICON>A</ICON> WERE ADDED TO YOUR BALANCE!",
               "CLOSE", true, false);
}

// --- The pop-up -------------------------------------------------------------------------------------------------

eng::RoutineHandle HUB::CARGAR_POP(std::string MODO, std::string TITULO, std::string MSG, std::string BOTTON, bool BACK,
                                   bool SOMBRA) {
    // A reward still owed by the pop-up being replaced is paid now; it would be lost with its mode.
    if (paysOnClose(MODO_POP) && !UNCLIK) popAction(MODO_POP, false);
    // popSlide_ holds the slide in either direction, so two routines never move POP_GO against
    // each other. A slide-out cut short loses no reward, since popOut() acts before its first
    // wait.
    stopRoutine(popSlide_);
    popSlide_ =
        startRoutine(popIn(std::move(MODO), std::move(TITULO), std::move(MSG), std::move(BOTTON), BACK, SOMBRA));
    return popSlide_;
}

eng::Routine HUB::popIn(std::string mode, std::string title, std::string msg, std::string button, bool back,
                        bool shadow) {
    // Lets the new pop-up pay once. It has to follow the settling of the old one in CARGAR_POP,
    // which tests the same flag.
    UNCLIK = false;
    sonar(SLIDE_EFFECT);
    holdStage(StageHold::Pop);
    MODO_POP = std::move(mode);
    show(POP_GO, true);
    write(POP_TX_TITULO, "TITULO", title);
    write(POP_TX_MSG, "GENERAL", msg);
    write(POP_TX_BOTON, "GENERAL", button);
    show(POP_GO_BACK, back);
    show(POP_GO_SOMBRA, shadow);
    for (float f = 0; f <= 1; f += 0.02f * multiplicador()) {
        const float k = economy::clamp01(ZOOM_IN.evaluate(f));
        // The curve value 0 gives y = -37, out of view, and 1 gives -37 + 14 = -23. The clamp
        // keeps an overshooting curve from lifting it further.
        place(POP_GO, {POP_SHOWN.x, 14 * k + POP_HIDDEN.y, 0});
        setAlpha(FONDO_FULL, FULL_ALPHA * f);
        co_await eng::wait(0.002);
    }
}

eng::RoutineHandle HUB::QUITAR_POP(std::string MODO, bool BOTON) {
    // Closed already (a second tap during the slide-out): nothing more to do or pay.
    if (MODO_POP == "null") return {};
    stopRoutine(popSlide_);
    popSlide_ = startRoutine(popOut(std::move(MODO), BOTON));
    return popSlide_;
}

eng::Routine HUB::popOut(std::string mode, bool button) {
    // Marks the pop-up closed before the action runs, which is what makes QUITAR_POP ignore a
    // second tap. The action works from the local copy.
    MODO_POP = "null";
    popAction(mode, button);
    releaseStage(StageHold::Pop);
    // This pop-up vanishes without a slide, whether it was accepted or dismissed.
    if (mode == "ADS_FOR_COINS") {
        setAlpha(FONDO_FULL, 0);
        place(POP_GO, POP_HIDDEN);
        show(POP_GO, false);
        co_await eng::wait(0.002);
        co_return;
    }
    sonar(SLIDE_EFFECT);
    for (float f = 0;; f += 0.02f * multiplicador()) {
        // Written before the exit test, so the pass beyond 1 still darkens nothing: f = 1.01 gives
        // a value below 0, clamped to 0.
        setAlpha(FONDO_FULL, FULL_ALPHA - FULL_ALPHA * f);
        if (f > 1) break;
        const float k = economy::clamp01(ZOOM_IN.evaluate(f));
        place(POP_GO, {POP_SHOWN.x, POP_SHOWN.y - 14 * k, 0});
        co_await eng::wait(0.002);
    }
    setAlpha(FONDO_FULL, 0);
    // Out of view, and out of reach of taps.
    show(POP_GO, false);
}

// EXIT_APP, ADS_FOR_COINS and INFO act only on the button. WIN_COINS, REGALO_FACE and REGALO pay
// on either way of closing, guarded by UNCLIK.
void HUB::popAction(std::string_view mode, bool button) {
    if (mode == "EXIT_APP" && button) {
        if (auto* platform = world().services().platform) platform->quit();
    } else if (mode == "ADS_FOR_COINS" && button) {
        // Video readiness is asked again here, as it can change while the pop-up is open.
        if (videoReady()) ADS_MEDIA->mostrarvideo("COIN", lobby::freeCoinsVideoReward(store().getInt("LEVEL")));
    } else if (mode == "WIN_COINS") {
        payOnce(WIN_VIDEO_PENDIENTE);
    } else if (mode == "REGALO_FACE") {
        payOnce(LOGIN_GIFT);
    } else if (mode == "INFO" && button) {
        IRAFACEBOOK();
    } else if (mode == "REGALO" && !UNCLIK) {
        UNCLIK = true;
        applyGift();
    }
}

void HUB::payOnce(int64_t coins) {
    if (UNCLIK) return;
    UNCLIK = true;
    if (VALUES) VALUES->CHANGE_BALANCE(coins);
}

// The back-end's gift: coins, or minutes of double experience from the game clock. Experience without a clock
// to count from keeps its keys, so the gift is not lost.
void HUB::applyGift() {
    eng::Store& s = store();
    const std::string kind = s.getString("REGALO_TIPO");
    const int64_t amount = s.getLong("REGALO_VARIABLE");
    if (amount < 0) eng::log::warn("gift \"REGALO_VARIABLE\" " + std::to_string(amount) + " below 0: counted as 0");
    const int64_t value = std::max<int64_t>(amount, 0);
    if (kind == "COIN") {
        if (VALUES) VALUES->CHANGE_BALANCE(value);
    } else if (kind == "XP") {
        const auto now = economy::parseDateTime(s.getString("HOY_TIME"));
        if (!now) {
            eng::log::warn("gift of experience time kept: the game clock \"HOY_TIME\" is not set");
            // Leaves before the keys are deleted, so the gift can be applied at a later close.
            return;
        }
        // Minutes to seconds: 30 gives 1800. A huge amount is held at the int64 limit instead of
        // wrapping.
        const int64_t seconds = economy::saturatingMultiply(value, 60);
        // The end time counts from now and replaces a stored one; remaining time is not added.
        s.setString("TIME_XP2", economy::formatGeneral(economy::addSeconds(*now, seconds)));
    } else {
        eng::log::warn("gift kind \"REGALO_TIPO\" \"" + kind + "\" unknown: nothing applied");
    }
    // Reached by an unknown kind too. Deleting the keys keeps the same gift from being applied
    // twice.
    for (const char* key : {"REGALO_TEXTO", "REGALO_TIPO", "REGALO_VARIABLE", "REGALO_VARIABLE2", "REGALO_OK"})
        s.deleteKey(key);
}
