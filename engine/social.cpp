// Recording and offline social SDKs; see social.h.
#include "engine/social.h"

#include "engine/log.h"

namespace eng {
namespace {

// The callback leaves the queue before it is called, so it may make a new request of the same kind
// without disturbing the order. The queue must not be empty; callers test that first.
template <class Callback>
Callback takeOldest(std::deque<Callback>& pending) {
    Callback oldest = std::move(pending.front());
    pending.pop_front();
    return oldest;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    // The comma depends on the text so far, so {"a", "b"} gives "a,b" and an empty first part
    // leaves no leading comma.
    for (const auto& p : parts) text += (text.empty() ? "" : ",") + p;
    return text;
}

} // namespace

void RecordingSocialSdk::initialize(InitDone onDone, HideHandler onHide) {
    calls_.record("initialize");
    inits_.push_back(std::move(onDone));
    onHide_ = std::move(onHide);
}

void RecordingSocialSdk::logInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) {
    calls_.record("logInWithReadPermissions", {joined(permissions)});
    logins_.push_back(std::move(onDone));
}

void RecordingSocialSdk::graphGet(const std::string& query, GraphDone onDone) {
    calls_.record("graphGet", {query});
    queries_.push_back(std::move(onDone));
}

bool RecordingSocialSdk::finishInitialize(bool succeeded) {
    if (inits_.empty()) return false;
    // Set before the callback runs: it receives no argument, so this flag is where it can read the
    // outcome.
    initialized = succeeded;
    // An empty callback is skipped, yet its request is used up and the method still returns true.
    if (auto done = takeOldest(inits_)) done();
    return true;
}

bool RecordingSocialSdk::finishLogin(const SocialLoginResult& result, const std::string& userId) {
    if (logins_.empty()) return false;
    if (result.outcome == SocialLoginOutcome::LoggedIn) {
        loggedIn = true;
        // A token that is already there is kept, and `userId` is then ignored.
        if (!token) token = SocialAccessToken{userId, {}};
    }
    if (auto done = takeOldest(logins_)) done(result);
    return true;
}

bool RecordingSocialSdk::answerGraph(const GraphReply& reply) {
    if (queries_.empty()) return false;
    if (auto done = takeOldest(queries_)) done(reply);
    return true;
}

bool RecordingSocialSdk::setGameShown(bool shown) {
    if (!onHide_) return false;
    // The handler stays in place, so this can be repeated, unlike the one-time callbacks above.
    onHide_(shown);
    return true;
}

void OfflineSocialSdk::initialize(InitDone onDone, HideHandler) {
    initialized_ = true;
    queue_.post(std::move(onDone));
}

void OfflineSocialSdk::logInWithReadPermissions(const std::vector<std::string>&, LoginDone onDone) {
    log::info("social login not available on this desktop");
    queue_.post([onDone = std::move(onDone)] {
        if (onDone) onDone({SocialLoginOutcome::Cancelled, "social network not available"});
    });
}

void OfflineSocialSdk::graphGet(const std::string& query, GraphDone onDone) {
    // The query is copied because the caller's string may be gone by the time the posted function
    // runs.
    queue_.post([query, onDone = std::move(onDone)] {
        if (onDone) onDone({"social network not available for \"" + query + "\"", {}});
    });
}

} // namespace eng
