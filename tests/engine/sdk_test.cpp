// Desktop stand-ins of the outside SDKs: their answers come at the next pump, never inside the request, and
// they say "not available" in the shape the game expects (cancelled login, no push id, no ad fill).
#include "engine/ads.h"
#include "engine/callback_queue.h"
#include "engine/log.h"
#include "engine/push.h"
#include "engine/social.h"

#include <gtest/gtest.h>

namespace {

// Requests to the queue, social, push and ad services are made first, checked to have had no
// effect yet, and then answered by a call to pump. Answers are caught in locals through capturing
// lambdas, so an empty optional or list means that no callback has run. The last test uses a
// recording ad service instead, which keeps its calls and lets the test fire the callbacks by
// hand.
TEST(CallbackQueue, CallbackPostedDuringPumpWaitsForTheNextOne) {
    eng::CallbackQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        // Posted while the pump is running, so it belongs to the next round: {1} first, then {1,
        // 2}. If it ran in the same round, a callback that posts itself again would keep pump from
        // returning.
        queue.post([&] { order.push_back(2); });
    });
    queue.pump();
    EXPECT_EQ(order, (std::vector<int>{1}));
    queue.pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(OfflineSocialSdk, InitialisesButEveryLoginIsCancelledAtTheNextPump) {
    eng::log::Capture log;
    eng::OfflineSocialSdk social;
    bool initDone = false;
    social.initialize([&] { initDone = true; }, nullptr);
    EXPECT_FALSE(initDone);
    social.pump();
    EXPECT_TRUE(initDone);
    EXPECT_TRUE(social.isInitialized());

    std::optional<eng::SocialLoginResult> login;
    std::optional<eng::GraphReply> graph;
    social.logInWithReadPermissions({"public_profile"}, [&](const eng::SocialLoginResult& r) { login = r; });
    social.graphGet("me?fields=first_name", [&](const eng::GraphReply& r) { graph = r; });
    EXPECT_FALSE(login);
    social.pump();
    // One pump must deliver both replies. The assert also stops the test before an empty optional
    // is dereferenced below.
    ASSERT_TRUE(login && graph);
    EXPECT_EQ(login->outcome, eng::SocialLoginOutcome::Cancelled);
    EXPECT_FALSE(graph->ok());
    EXPECT_FALSE(social.isLoggedIn());
    EXPECT_FALSE(social.accessToken());
}

TEST(OfflinePushService, GivesNoSubscriptionAndFailsEveryPost) {
    eng::log::Capture log;
    eng::OfflinePushService push;
    push.initialize("push-app-id");
    EXPECT_FALSE(push.subscription().subscribed);
    // Without a subscription the user id is an empty string, so there is no made-up id to take for
    // a real one.
    EXPECT_EQ(push.subscription().userId, "");
    std::optional<eng::PushPostResult> result;
    push.postNotification({{"send_after", "now"}}, [&](const eng::PushPostResult& r) { result = r; });
    EXPECT_FALSE(result);
    push.pump();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok());
}

TEST(OfflineAdService, InitialisesThenReportsNoFill) {
    eng::log::Capture log;
    eng::OfflineAdService ads;
    std::vector<std::string> heard;
    eng::AdCallbacks callbacks;
    callbacks.initialized = [&] { heard.push_back("initialized"); };
    callbacks.loadFailed = [&](const std::string& unit, const std::string& error, const std::string&) {
        heard.push_back("loadFailed " + unit + " " + error);
    };
    ads.initialize("1234567", false, callbacks);
    ads.load("rewardedVideo");
    ads.show("rewardedVideo"); // its failure has no listener set: it must be skipped, not thrown
    EXPECT_TRUE(heard.empty());
    ads.pump();
    // Comparing the whole list fixes the order, initialised before the load failure, and shows
    // that the failed show added no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "loadFailed rewardedVideo NO_FILL"}));
}

TEST(RecordingAdService, UnsetCallbacksCanBeFiredSafely) {
    eng::RecordingAdService ads;
    ads.callbacks().showCompleted("rewardedVideo", eng::AdShowCompletion::Completed); // before initialise
    ads.initialize("1234567", false, {});
    ads.callbacks().loaded("rewardedVideo");
    // last gives a pointer that the next line dereferences, hence the assert. Arguments are
    // recorded as text, so the bool is compared as "false".
    ASSERT_NE(ads.calls().last("initialize"), nullptr);
    EXPECT_EQ(ads.calls().last("initialize")->args, (std::vector<std::string>{"1234567", "false"}));
}

} // namespace
