// Cards and the pop-up of the lobby: one card at a time, a take-away that comes while a card slides in, what
// each pop-up mode pays (once per opening, whatever is tapped how often) and the tournament result's own prize.
#include <gtest/gtest.h>

#include <string>

#include "economy/datetime.h"
#include "engine/object.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/cards.h"
#include "slots/MECANIC_SLOT.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

constexpr double SLIDE = 1.2; // a card's or the dialog's slide, with room to spare

struct CardWorld : LobbyWorld {
    CardWorld() {
        open();
        tw.store.setBool("RATE", true); // no rating card after a claim unless a test asks for it
    }
    int64_t balance() { return tw.store.getLong("BALANCE"); }
    // A card that exists but is switched off counts as not shown, the same as one that is missing.
    bool shown(const char* card) {
        const eng::Object* o = tw.world.findAny(card);
        return o && o->activeSelf();
    }
};

TEST(Cards, TwoRequestsInOneFrameShowOneCardThenTheOther) {
    CardWorld w;
    // No frame runs between the two requests, so the second arrives before the first card has
    // begun to move. It has to wait its turn, neither replacing the first nor getting lost.
    w.hub().CARGAR_FULL("VIP", true);
    w.hub().CARGAR_FULL("NEWAPP", true);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "VIP");
    EXPECT_FALSE(w.shown("NEWAPP_FULL"));
    EXPECT_TRUE(w.stage().FULL());
    w.tw.tap("EXIT_FULL");
    // Two slides: the first card leaves, then the waiting one comes in without a new request.
    w.tw.advance(2 * SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "NEWAPP");
    EXPECT_FALSE(w.shown("VIP_FULL"));
    w.tw.tap("EXIT_FULL");
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "");
    // With the queue empty, the hub's flag and the stage's state must both be released, or the
    // lobby would stay blocked with no card in view.
    EXPECT_FALSE(w.hub().ESTANDO_EN_FULL);
    EXPECT_TRUE(w.stage().MOVER());
    EXPECT_FALSE(w.stage().FULL());
}

TEST(Cards, ATakeAwayDuringTheSlideInRunsWhenTheSlideEnds) {
    // A login choice made at once must not leave its card up for good, nor keep later cards out.
    CardWorld w;
    w.hub().CARGAR_FULL("FACEBOOK", true);
    w.tw.frames(10);
    // Makes sure that the slide is still running after ten frames; otherwise the take-away below
    // would be an ordinary close and the test would prove nothing.
    ASSERT_TRUE(w.hub().SACANDO_FULL);
    w.hub().CARGAR_FULL("FACEBOOK", false);
    // Long enough for the rest of the slide in, the delayed take-away and its slide out.
    w.tw.advance(3 * SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "");
    EXPECT_FALSE(w.shown("FACEBOOK_FULL"));
    EXPECT_FALSE(w.hub().ESTANDO_EN_FULL);
    w.hub().CARGAR_FULL("VIP", true);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "VIP");
}

TEST(Cards, AModeWithNothingToShowLeavesTheWayFree) {
    CardWorld w;
    // "SALE" has no video loaded here and the other name matches no card. Both must undo what the
    // request set up, including the screen blocker, or the next request would wait forever.
    for (const char* mode : {"SALE", "NO_SUCH_CARD"}) {
        w.hub().CARGAR_FULL(mode, true);
        w.tw.advance(0.5);
        EXPECT_FALSE(w.hub().ESTANDO_EN_FULL) << mode;
        EXPECT_FALSE(w.hub().SACANDO_FULL) << mode;
        EXPECT_FALSE(w.stage().FULL()) << mode;
        EXPECT_FALSE(w.tw.world.find("BLOQUEADOR_FULL")) << mode;
    }
    w.hub().CARGAR_FULL("JACKPOT", true);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "JACKPOT");
}

TEST(Cards, RatingPaysOnceAndThanks) {
    CardWorld w;
    // Takes back the fixture's setting, since this test needs a rating that has not been given
    // yet.
    w.tw.store.setBool("RATE", false);
    const int64_t before = w.balance();
    w.hub().CARGAR_FULL("RATE", true);
    w.tw.advance(SLIDE);
    w.tw.tap("RATE_OK");
    w.tw.tap("RATE_OK"); // still on screen while it slides out
    // One slide for the card to leave and one for the thank-you pop-up that follows it.
    w.tw.advance(2 * SLIDE);
    EXPECT_EQ(w.balance(), before + 2500);
    EXPECT_TRUE(w.tw.store.getBool("RATE"));
    EXPECT_EQ(w.hub().MODO_POP, "REGALO_RATE");
}

TEST(PopUp, RewardModesPayOncePerOpeningWhicheverWayTheyClose) {
    struct Row {
        const char* mode;
        const char* close; // a tap, or "back" (which leaves these modes open)
        int64_t paid;
    };
    // The 700 is the pending video reward set below; the 10000 belongs to the mode itself and is
    // paid by either button. REGALO_RATE pays 0 because the rating's 2500 is already paid by the
    // tap on the card.
    const Row rows[] = {
        {"WIN_COINS", "CARTEL_POP_BUTTON", 700},
        {"REGALO_FACE", "CARTEL_POP_BUTTON", 10000},
        {"REGALO_FACE", "CARTEL_POP_EXIT", 10000},
        {"REGALO_RATE", "CARTEL_POP_BUTTON", 0},
    };
    for (const Row& r : rows) {
        CardWorld w;
        // Set for each row, so a mode that wrongly paid the pending video reward would show up in
        // the balance.
        w.hub().WIN_VIDEO_PENDIENTE = 700;
        const int64_t before = w.balance();
        w.hub().CARGAR_POP(r.mode, "T", "M", "OK", true, false);
        w.tw.frames(3);
        w.tw.driver.back(); // during the slide: only the lock pop-up closes by the back key
        EXPECT_EQ(w.hub().MODO_POP, r.mode);
        w.tw.advance(SLIDE);
        w.tw.tap(r.close);
        // The button may already be out of reach, so it is looked up first; if it is still there,
        // the second tap must not pay again.
        if (w.tw.world.find(r.close)) w.tw.tap(r.close); // again, while the dialog slides away
        w.tw.advance(SLIDE);
        EXPECT_EQ(w.balance(), before + r.paid) << r.mode << " " << r.close;
        EXPECT_EQ(w.hub().MODO_POP, "null");
        EXPECT_TRUE(w.stage().MOVER()) << r.mode;
    }
}

TEST(PopUp, AnotherPopUpOverAPendingRewardPaysItAtOnce) {
    CardWorld w;
    w.hub().WIN_VIDEO_PENDIENTE = 700;
    const int64_t before = w.balance();
    w.hub().CARGAR_POP("WIN_COINS", "WIN COINS", "M", "COLLECT", false, false);
    w.tw.advance(0.1);
    w.hub().CARGAR_POP("INFO", "T", "M", "OK", true, false);
    // Read before another frame runs: the 700 must be paid inside the CARGAR_POP call that
    // replaces the pop-up, as its collect button can no longer be tapped.
    EXPECT_EQ(w.balance(), before + 700);
    w.tw.advance(SLIDE);
    w.tw.tap("CARTEL_POP_EXIT");
    w.tw.advance(SLIDE);
    // Closing the second pop-up must not pay the same reward again: the total stays at 700 more
    // than before.
    EXPECT_EQ(w.balance(), before + 700);
}

TEST(PopUp, TheGiftIsAppliedByEitherButtonUnlessItCannotBe) {
    struct Row {
        const char *kind, *clock;
        int64_t amount;
        int64_t coins;       // added to the balance
        const char* timeXp2; // "TIME_XP2" afterwards
        bool keysKept;
    };
    // A negative coin gift adds 0 but still counts as used. For XP the amount is in minutes: 120
    // added to 4:05:09 PM gives 6:05:09 PM.
    const Row rows[] = {
        {"COIN", "3/7/2026 4:05:09 PM", 500, 500, "null", false},
        {"COIN", "3/7/2026 4:05:09 PM", -5, 0, "null", false},
        {"XP", "3/7/2026 4:05:09 PM", 120, 0, "3/7/2026 6:05:09 PM", false},
        {"XP", "null", 120, 0, "null", true}, // no clock to count from: kept for later
    };
    for (const Row& r : rows) {
        for (const char* button : {"CARTEL_POP_BUTTON", "CARTEL_POP_EXIT"}) {
            CardWorld w;
            eng::Store& s = w.tw.store;
            // The store writes an unset time as the text "null", so this starts each run without a
            // running bonus.
            s.setString("TIME_XP2", "null");
            s.setString("REGALO_TIPO", r.kind);
            s.setLong("REGALO_VARIABLE", r.amount);
            s.setString("REGALO_TEXTO", "A GIFT");
            const int64_t before = w.balance();
            w.hub().CARGAR_POP("REGALO", "GIFT", "A GIFT", "OK", true, false);
            w.tw.advance(SLIDE);
            s.setString("HOY_TIME", r.clock); // the clock ticks on: set it just before the close
            w.tw.tap(button);
            w.tw.advance(SLIDE);
            const std::string what = std::string(r.kind) + " " + std::to_string(r.amount) + " " + button;
            EXPECT_EQ(w.balance(), before + r.coins) << what;
            EXPECT_EQ(s.getString("TIME_XP2"), r.timeXp2) << what;
            // The keys go away once the gift is applied, so it cannot be applied twice; they stay
            // when there was no clock to count from.
            EXPECT_EQ(s.hasKey("REGALO_TIPO"), r.keysKept) << what;
        }
    }
}

TEST(Tournament, EachQueuedCardPaysItsOwnResultOnce) {
    CardWorld w;
    eng::Store& s = w.tw.store;
    s.setInt("VIP", 1); // 25 % on tournament prizes
    const int64_t before = w.balance();
    // Position and prize are handed over first, then the call with the result's id brings the
    // card. The card must take its own copy at that point, because the next result writes to the
    // same two fields.
    w.hub().CARTEL_TORNEO_POS(1);
    w.hub().CARTEL_TORNEO_COIN(1000);
    w.hub().CARTEL_TORNEO(7);
    w.tw.advance(0.3);
    // A second result arrives while the first card is up: its fields overwrite the single ones.
    w.hub().CARTEL_TORNEO_POS(3);
    w.hub().CARTEL_TORNEO_COIN(500);
    w.hub().CARTEL_TORNEO(8);
    w.tw.advance(SLIDE);
    // The card in view still reads place 1 although the position field now holds 3.
    EXPECT_EQ(w.tw.world.find("TX_POS_FULL")->get<eng::TextBox>()->text.find("#1") != std::string::npos, true);
    w.tw.tap("CLAIM");
    w.tw.tap("CLAIM");
    // Two taps pay once: 1000 plus 25 % is 1250. The second result later gives 500 plus 25 %, 625.
    EXPECT_EQ(w.balance(), before + 1250);
    EXPECT_EQ(s.getInt("ID_ULTIMO_WIN"), 7);
    // The counter rises by one with each claim here, for place 1 and for place 3 alike, while
    // TOURNAMENT_COIN sums the prizes before the VIP bonus: 1000, then 1500.
    EXPECT_EQ(s.getInt("TOURNAMENT_1"), 1);
    EXPECT_EQ(s.getLong("TOURNAMENT_COIN"), 1000);
    w.tw.advance(3 * SLIDE);
    ASSERT_EQ(w.hub().cardMode(), "TORNEO");
    w.tw.tap("CLAIM");
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.balance(), before + 1250 + 625);
    EXPECT_EQ(s.getInt("ID_ULTIMO_WIN"), 8);
    EXPECT_EQ(s.getInt("TOURNAMENT_1"), 2);
    EXPECT_EQ(s.getLong("TOURNAMENT_COIN"), 1500);
}

TEST(Tournament, AClaimedResultShowsNothingAndAFirstClaimAsksForTheRating) {
    CardWorld w;
    eng::Store& s = w.tw.store;
    // The last claimed id is what marks a result as done, so a result with the same id brings no
    // card.
    s.setInt("ID_ULTIMO_WIN", 7);
    w.hub().CARTEL_TORNEO(7);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "");
    // Cleared before the claim, because a rating already given would keep the rating card away.
    s.setBool("RATE", false);
    w.hub().CARTEL_TORNEO(9);
    w.tw.advance(SLIDE);
    w.tw.tap("CLAIM");
    w.tw.advance(3 * SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "RATE");
}

TEST(Tournament, VipBonusIsExactAndNeverNegative) {
    struct Row {
        int64_t prize;
        int percent;
        int64_t raised;
    };
    // A fraction is rounded up: 2 plus 25 % is 2.5 and gives 3. A negative prize gives 0. The last
    // row, 2 billion plus 250 %, is 7 billion and needs 64-bit arithmetic.
    const Row rows[] = {
        {0, 25, 0}, {1000, 25, 1250}, {2, 25, 3}, {-40, 25, 0}, {2'000'000'000, 250, 7'000'000'000},
    };
    for (const Row& r : rows) EXPECT_EQ(lobby::prizeWithVip(r.prize, r.percent), r.raised) << r.prize;
}

TEST(Jackpot, TheWinPaysOnceAndAnnouncesItself) {
    CardWorld w;
    eng::Store& s = w.tw.store;
    // The name holds markup on purpose. It is shown in capitals and with its angle brackets
    // escaped, so the text box displays the tags as text and does not obey them.
    s.setString("USER_FB_first_name", "<b>Ana</b>");
    const int64_t before = w.balance();
    w.hub().GANAR_JACKPOT(123456);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.balance(), before + 123456);
    EXPECT_EQ(s.getLong("MAJOR"), 123456);
    EXPECT_EQ(w.hub().cardMode(), "JACKPOT");
    const std::string name = w.tw.world.find("TX_JACKPOT_NAME_FULL")->get<eng::TextBox>()->text;
    EXPECT_NE(name.find("&lt;B&gt;ANA&lt;/B&gt;"), std::string::npos) << name;
    EXPECT_NE(w.tw.world.find("TX_JACKPOT_COIN_FULL")->get<eng::TextBox>()->text.find("123,456"), std::string::npos);
    // The back key closes this card, unlike the reward pop-ups above, and the win is already paid
    // by then.
    w.tw.driver.back();
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "");
}

} // namespace
