// Recording and offline push services; see push.h.
#include "engine/push.h"

#include "engine/log.h"

namespace eng {

void RecordingPushService::onSubscriptionChanged(SubscriptionChanged handler) {
    calls_.record("onSubscriptionChanged");
    onChange_ = std::move(handler);
}

void RecordingPushService::sendTag(const std::string& key, const std::string& value) {
    calls_.record("sendTag", {key, value});
    tags_[key] = value;
}

void RecordingPushService::postNotification(const nlohmann::json& notification, PostDone onDone) {
    // Invalid UTF-8 is replaced in the logged text; the default strict handler would throw here.
    calls_.record("postNotification", {notification.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    posted_.push_back(notification);
    // An empty handler is queued too, so completePost() uses up one entry for each post.
    pending_.push_back(std::move(onDone));
}

bool RecordingPushService::changeSubscription(const PushSubscription& next) {
    // Set before the handler check, so subscription() reports the new value even when this returns
    // false.
    state = next;
    if (!onChange_) return false;
    onChange_(state);
    return true;
}

bool RecordingPushService::completePost(const PushPostResult& result) {
    if (pending_.empty()) return false;
    // Taken off the queue before it runs, so a handler that posts again cannot disturb its own
    // entry.
    PostDone done = std::move(pending_.front());
    pending_.pop_front();
    if (done) done(result);
    return true;
}

void OfflinePushService::initialize(const std::string& appId) {
    log::info("push service \"" + appId + "\" not available on this desktop");
}

void OfflinePushService::postNotification(const nlohmann::json&, PostDone onDone) {
    // The failure waits for pump(), so the caller never gets it inside its own request.
    queue_.post([onDone = std::move(onDone)] {
        if (onDone) onDone({"push service not available", {}});
    });
}

} // namespace eng
