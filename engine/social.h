// The social network's SDK as the game uses it: initialise (with a hide callback for the SDK's own screens),
// activate the app, log in with read permissions, the access token, and Graph queries.
// Callbacks arrive on the main thread, never inside the request that asks for them.
// `RecordingSocialSdk` records requests and lets a test fire each callback; `OfflineSocialSdk` is the desktop
// stand-in: it initialises, but every login is cancelled and every query fails.
#pragma once
#include "engine/call_log.h"
#include "engine/callback_queue.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class SocialLoginOutcome { LoggedIn, Cancelled, Failed };

struct SocialLoginResult {
    SocialLoginOutcome outcome = SocialLoginOutcome::Cancelled;
    std::string error; // why, when not LoggedIn
};

struct SocialAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

struct GraphReply {
    std::string error;   // empty on success
    nlohmann::json data; // the reply's object, e.g. {"id": "...", "first_name": "..."}
    bool ok() const { return error.empty(); }
};

class SocialSdk {
public:
    using InitDone = std::function<void()>;
    using HideHandler = std::function<void(bool gameShown)>; // false while the SDK's screens cover the game
    using LoginDone = std::function<void(const SocialLoginResult&)>;
    using GraphDone = std::function<void(const GraphReply&)>;

    virtual ~SocialSdk() = default;
    virtual bool isInitialized() const = 0;
    // Starts initialising; `onDone` follows whether or not it worked (ask isInitialized() then).
    virtual void initialize(InitDone onDone, HideHandler onHide) = 0;
    virtual void activateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    // Shows the login; `onDone` gets the outcome.
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) = 0;
    // The logged-in player's token; empty when nobody is logged in.
    virtual std::optional<SocialAccessToken> accessToken() const = 0;
    // GET of a Graph path such as "me?fields=first_name"; `onDone` gets the reply or its error.
    virtual void graphGet(const std::string& query, GraphDone onDone) = 0;
    // Delivers callbacks that are due; the frame loop calls it once a frame.
    virtual void pump() {}
};

class RecordingSocialSdk final : public SocialSdk {
public:
    const CallLog& calls() const { return calls_; }
    // What the SDK reports until a fired callback changes it.
    bool initialized = false;
    bool loggedIn = false;
    std::optional<SocialAccessToken> token;

    bool isInitialized() const override { return initialized; }
    void initialize(InitDone onDone, HideHandler onHide) override;
    void activateApp() override { calls_.record("activateApp"); }
    bool isLoggedIn() const override { return loggedIn; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) override;
    std::optional<SocialAccessToken> accessToken() const override { return token; }
    void graphGet(const std::string& query, GraphDone onDone) override;

    // Each returns false when nothing waits for that callback.
    // Ends the oldest initialisation; `initialized` takes `succeeded`.
    bool finishInitialize(bool succeeded = true);
    // Ends the oldest login; a LoggedIn outcome sets `loggedIn` and, if empty, `token` to `userId`.
    bool finishLogin(const SocialLoginResult& result, const std::string& userId = "1000");
    // Answers the oldest Graph query.
    bool answerGraph(const GraphReply& reply);
    // Calls the hide handler of the last initialisation.
    bool setGameShown(bool shown);

private:
    CallLog calls_;
    std::deque<InitDone> inits_;
    std::deque<LoginDone> logins_;
    std::deque<GraphDone> queries_;
    HideHandler onHide_;
};

class OfflineSocialSdk final : public SocialSdk {
public:
    bool isInitialized() const override { return initialized_; }
    void initialize(InitDone onDone, HideHandler onHide) override;
    void activateApp() override {}
    bool isLoggedIn() const override { return false; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone onDone) override;
    std::optional<SocialAccessToken> accessToken() const override { return std::nullopt; }
    void graphGet(const std::string& query, GraphDone onDone) override;
    void pump() override { queue_.pump(); }

private:
    CallbackQueue queue_;
    bool initialized_ = false;
};

} // namespace eng
