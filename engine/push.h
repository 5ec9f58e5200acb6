// The push-notification service as the game uses it: initialise with an app id, ask for permission, read the
// subscription, follow its changes, send tags, and post a notification (a JSON map of the service's fields,
// e.g. "contents", "include_player_ids", "send_after") that completes later with a result.
// Callbacks arrive on the main thread, never inside the request that asks for them.
// `RecordingPushService` records requests and lets a test fire each callback; `OfflinePushService` is the
// desktop stand-in: no subscription id, and every post fails.
#pragma once
#include "engine/call_log.h"
#include "engine/callback_queue.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

struct PushSubscription {
    std::string userId; // this device's subscription id; empty when there is none
    bool subscribed = false;
};

struct PushPostResult {
    std::string error;     // empty when the service took the notification
    nlohmann::json result; // the service's answer
    bool ok() const { return error.empty(); }
};

class PushService {
public:
    using SubscriptionChanged = std::function<void(const PushSubscription&)>;
    using PostDone = std::function<void(const PushPostResult&)>;

    virtual ~PushService() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual void promptForPermission() = 0;
    virtual PushSubscription subscription() const = 0;
    // Replaces the handler called when the subscription changes.
    virtual void onSubscriptionChanged(SubscriptionChanged handler) = 0;
    virtual void sendTag(const std::string& key, const std::string& value) = 0;
    // Posts `notification`; `onDone` gets the result or the failure.
    virtual void postNotification(const nlohmann::json& notification, PostDone onDone) = 0;
    // Delivers callbacks that are due; the frame loop calls it once a frame.
    virtual void pump() {}
};

class RecordingPushService final : public PushService {
public:
    const CallLog& calls() const { return calls_; }
    // What the service reports until changeSubscription() changes it.
    PushSubscription state;
    // Tags sent so far, the last value of each key.
    const std::map<std::string, std::string>& tags() const { return tags_; }
    // Every posted notification, oldest first.
    const std::vector<nlohmann::json>& posted() const { return posted_; }

    void initialize(const std::string& appId) override { calls_.record("initialize", {appId}); }
    void promptForPermission() override { calls_.record("promptForPermission"); }
    PushSubscription subscription() const override { return state; }
    void onSubscriptionChanged(SubscriptionChanged handler) override;
    void sendTag(const std::string& key, const std::string& value) override;
    void postNotification(const nlohmann::json& notification, PostDone onDone) override;

    // Sets `state` and calls the subscription handler; false when none is registered.
    bool changeSubscription(const PushSubscription& next);
    // Completes the oldest post; false when none waits.
    bool completePost(const PushPostResult& result);

private:
    CallLog calls_;
    SubscriptionChanged onChange_;
    std::map<std::string, std::string> tags_;
    std::vector<nlohmann::json> posted_;
    std::deque<PostDone> pending_;
};

class OfflinePushService final : public PushService {
public:
    void initialize(const std::string& appId) override;
    void promptForPermission() override {}
    PushSubscription subscription() const override { return {}; }
    void onSubscriptionChanged(SubscriptionChanged) override {}
    void sendTag(const std::string&, const std::string&) override {}
    void postNotification(const nlohmann::json& notification, PostDone onDone) override;
    void pump() override { queue_.pump(); }

private:
    CallbackQueue queue_;
};

} // namespace eng
