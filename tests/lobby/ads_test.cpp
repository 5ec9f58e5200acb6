// Rewarded videos through the recording ad service: a coin video pays once, whatever closes its pop-up and
// however often the service reports it; a skipped one pays nothing and a new video is loaded after every
// show; offers need a loaded video; the hourly wheel's doubled spin; failed loads are tried again after
// growing pauses, not every frame.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/text_ops.h"
#include "engine/ads.h"
#include "engine/object.h"
#include "games/BONUS_XL.h"
#include "lobby/ADS_MEDIA.h"
#include "lobby/HUB.h"
#include "tests/lobby/lobby_world.h"

namespace {

using eng::AdShowCompletion;
using lobby_world::LobbyWorld;

constexpr const char* UNIT = "rewardedVideo";
constexpr double SLIDE = 1.2; // a card's or the dialog's slide, with room to spare

struct AdsWorld : LobbyWorld {
    explicit AdsWorld(int level = 0, bool hourlyDue = false) : LobbyWorld(3, level) {
        if (hourlyDue) tw.store.setString("TIME_BONUS", "null"); // the lobby opens at the hourly wheel
        tw.store.setBool("RATE", true);
        open();
        service().initialized();
        tw.frames(1);
    }
    const eng::AdCallbacks& service() { return tw.ads.callbacks(); }
    ADS_MEDIA& ads() { return *hub().ADS_MEDIA; }
    std::size_t loads() { return tw.ads.calls().named("load").size(); }
    std::size_t shows() { return tw.ads.calls().named("show").size(); }
    int64_t balance() { return tw.store.getLong("BALANCE"); }
    std::string popMessage() { return economy::visibleText(hub().POP_TX_MSG->text); }
    void loadVideo() {
        service().loaded(UNIT);
        tw.frames(1);
    }
    void complete(AdShowCompletion how) {
        service().showCompleted(UNIT, how);
        tw.advance(SLIDE);
    }
    // The out-of-coins card brought in by a game's request, with a video loaded.
    void outOfCoinsCard() {
        loadVideo();
        hub().CARGAR_FULL("SALE", true);
        tw.advance(SLIDE);
        ASSERT_EQ(hub().cardMode(), "OUTCOIN");
    }
    BONUS_XL& wheel() { return *hub().hourlyWheel(); }
    // A second tap while a card or the dialog slides away, where it may no longer be reached.
    void tapAgain(const char* name) {
        std::string unreachable;
        tw.driver.tap(name, &unreachable);
    }
};

TEST(RewardedVideo, TheServiceStartsOnceAndLoadsTheUnitWhenReady) {
    AdsWorld w;
    const auto inits = w.tw.ads.calls().named("initialize");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].args[1], eng::callArg(false)); // test mode off
    ASSERT_EQ(w.loads(), 1u);
    EXPECT_EQ(w.tw.ads.calls().named("load")[0].args[0], UNIT);
    EXPECT_FALSE(w.ads().VIDEOCARGADO);
    w.service().loaded("anotherUnit");
    EXPECT_FALSE(w.ads().VIDEOCARGADO);
    w.loadVideo();
    EXPECT_TRUE(w.ads().VIDEOCARGADO);
}

TEST(RewardedVideo, OutOfCoinsVideoPaysOnceWhicheverWayThePopUpCloses) {
    for (const char* close : {"button", "another pop-up"}) {
        SCOPED_TRACE(close);
        AdsWorld w(10);
        w.outOfCoinsCard();
        w.tw.tap("OUTCOIN_ADS");
        w.tapAgain("OUTCOIN_ADS"); // while the card slides away: the video is already being shown
        w.tw.advance(SLIDE);
        EXPECT_EQ(w.shows(), 1u);
        EXPECT_EQ(w.tw.store.getInt("ANUNCIOS"), 1);
        EXPECT_EQ(w.hub().cardMode(), "");
        EXPECT_FALSE(w.ads().VIDEOCARGADO);
        const int64_t before = w.balance();

        w.complete(AdShowCompletion::Completed);
        EXPECT_EQ(w.hub().MODO_POP, "WIN_COINS");
        EXPECT_EQ(w.popMessage(), "HERE IS YOUR REWARD. COLLECT IT NOW AND KEEP PLAYING!\n1,000 A");
        EXPECT_EQ(w.loads(), 2u) << "the next video is loaded";
        if (std::string(close) == "button") {
            w.tw.tap("CARTEL_POP_BUTTON");
            w.tapAgain("CARTEL_POP_BUTTON");
        } else {
            w.hub().CARGAR_POP("REGALO_RATE", "T", "M", "CLOSE", true, false);
            w.tw.advance(SLIDE);
            w.tw.tap("CARTEL_POP_BUTTON");
        }
        w.tw.advance(SLIDE);
        EXPECT_EQ(w.balance(), before + 1'000);
        // The service reports the same show a second time: no second pop-up, no second pay.
        w.complete(AdShowCompletion::Completed);
        EXPECT_EQ(w.hub().MODO_POP, "null");
        EXPECT_EQ(w.balance(), before + 1'000);
    }
}

TEST(RewardedVideo, ASkippedVideoPaysNothingAndTheNextOfferHasAFreshVideo) {
    AdsWorld w(0);
    w.loadVideo();
    const int64_t before = w.balance();
    w.tw.tap("FREECOINS");
    w.tw.advance(SLIDE);
    ASSERT_EQ(w.hub().MODO_POP, "ADS_FOR_COINS");
    EXPECT_EQ(w.popMessage(), "WATCH THIS VIDEO-AD AND WIN 187 A");
    w.tw.tap("CARTEL_POP_BUTTON");
    w.tw.frames(2);
    EXPECT_EQ(w.hub().MODO_POP, "null");
    ASSERT_EQ(w.shows(), 1u);

    w.complete(AdShowCompletion::Skipped);
    EXPECT_EQ(w.hub().MODO_POP, "null");
    EXPECT_EQ(w.balance(), before);
    EXPECT_EQ(w.loads(), 2u);

    // The free-coins button works again once the new video is in, and pays in full.
    w.loadVideo();
    w.tw.tap("FREECOINS");
    w.tw.advance(SLIDE);
    w.tw.tap("CARTEL_POP_BUTTON");
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.shows(), 2u);
    w.complete(AdShowCompletion::Completed);
    w.tw.tap("CARTEL_POP_BUTTON");
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.balance(), before + 187);
}

TEST(RewardedVideo, NoOfferCountsOrShowsAVideoThatIsNotLoaded) {
    AdsWorld w;
    // The out-of-coins request brings no card, and leaves the way free for the next one.
    w.hub().CARGAR_FULL("SALE", true);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "");
    w.hub().CARGAR_FULL("VIP", true);
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "VIP");
    w.tw.tap("EXIT_FULL");
    w.tw.advance(SLIDE);
    // The free-coins pop-up's button only closes it.
    w.tw.tap("FREECOINS");
    w.tw.advance(SLIDE);
    w.tw.tap("CARTEL_POP_BUTTON");
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().MODO_POP, "null");
    // The card came with a video, which another show used up before the tap.
    w.outOfCoinsCard();
    w.ads().mostrarvideo("NADA", 0);
    w.tw.tap("OUTCOIN_ADS");
    w.tw.advance(SLIDE);
    EXPECT_EQ(w.hub().cardMode(), "OUTCOIN");
    EXPECT_EQ(w.shows(), 1u);
    EXPECT_EQ(w.tw.store.getInt("ANUNCIOS"), 1);
}

TEST(RewardedVideo, TheHourlyWheelDoublesOnceAfterTheVideoWatchedOrNot) {
    struct Row {
        bool video;
        const char* button; // on the card "XL"; none without a video
        int64_t paid;
        std::size_t shows;
    };
    const Row rows[] = {
        {false, nullptr, 4'500, 0},
        {true, "FULL_XL", 9'000, 1},
        {true, "EXIT_XL", 4'500, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button ? r.button : "no video");
        AdsWorld w(0, true);
        ASSERT_TRUE(w.wheel().ISREADY());
        if (r.video) w.loadVideo();
        // The reels rest on 1,500 x 3; scripted right before the tap that starts the spin.
        auto script = [&] {
            for (int s : {6, 6, 6, 9}) w.tw.world.random().scriptInts({(s + 5) % 10});
        };
        const int64_t before = w.balance();
        if (!r.button) script();
        w.tw.tap("XL_SPIN");
        w.tw.advance(SLIDE);
        if (r.button) {
            ASSERT_EQ(w.hub().cardMode(), "XL");
            EXPECT_FALSE(w.wheel().ENSPIN);
            script();
            w.tw.tap(r.button);
            w.tapAgain(r.button);
            w.tw.frames(2);
            if (r.shows) w.complete(AdShowCompletion::Skipped); // closed early: the doubling stands
        }
        EXPECT_TRUE(w.wheel().ENSPIN);
        for (int i = 0; i < 60 * 60 && w.wheel().ENSPIN; ++i) w.tw.frames(1);
        EXPECT_FALSE(w.wheel().ENSPIN);
        EXPECT_EQ(w.balance() - before, r.paid);
        EXPECT_EQ(w.shows(), r.shows);
        EXPECT_EQ(w.tw.store.getInt("ANUNCIOS"), int(r.shows));
    }
}

TEST(RewardedVideo, AFailedLoadIsTriedAgainAfterAGrowingPause) {
    AdsWorld w;
    ASSERT_EQ(w.loads(), 1u);
    w.service().loadFailed(UNIT, "NO_FILL", "none");
    w.tw.advance(9.9);
    EXPECT_EQ(w.loads(), 1u);
    w.tw.advance(0.2);
    EXPECT_EQ(w.loads(), 2u);
    w.service().loadFailed(UNIT, "NO_FILL", "none");
    w.tw.advance(19.9);
    EXPECT_EQ(w.loads(), 2u);
    w.tw.advance(0.2);
    EXPECT_EQ(w.loads(), 3u);
    // A load that works starts the pauses over.
    w.loadVideo();
    w.ads().mostrarvideo("NADA", 0);
    w.complete(AdShowCompletion::Skipped);
    ASSERT_EQ(w.loads(), 4u);
    w.service().loadFailed(UNIT, "NO_FILL", "none");
    w.tw.advance(10.1);
    EXPECT_EQ(w.loads(), 5u);

    const std::array<std::pair<int, double>, 5> delays{{{1, 10}, {2, 20}, {3, 40}, {7, 600}, {1'000, 600}}};
    for (const auto& [failures, seconds] : delays) EXPECT_EQ(lobby::adRetryDelay(failures), seconds) << failures;
}

TEST(RewardedVideo, RewardsFollowTheLevel) {
    const struct {
        int level;
        int64_t freeCoins, outOfCoins;
    } rows[] = {
        {0, 187, 250},
        {2, 250, 375},
        {5, 375, 750},
        {10, 500, 1'000},
        {15, 625, 1'250},
        {20, 750, 1'500},
        {-3, 125, 250},
        // The level key at its top: the level ahead is held there, not wrapped to a negative one.
        {2'147'483'647, 500 + 125 * int64_t{(2'147'483'647 - 10) / 5}, 1'000 + 250 * int64_t{(2'147'483'647 - 10) / 5}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(lobby::freeCoinsVideoReward(r.level), r.freeCoins) << r.level;
        EXPECT_EQ(lobby::outOfCoinsVideoReward(r.level), r.outOfCoins) << r.level;
    }
}

} // namespace
