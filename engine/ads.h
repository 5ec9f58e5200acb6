// The rewarded-video ad service as the game uses it: initialise with an account (game) id, load an ad unit
// by name (the game's is "rewardedVideo"), show it, and listen for initialisation, loading and showing.
// Callbacks arrive on the main thread, never inside the request that asks for them; an unset one is skipped.
// `RecordingAdService` records requests and lets a test fire each callback; `OfflineAdService` is the desktop
// stand-in: it initialises, and every load reports no fill.
#pragma once
#include "engine/call_log.h"
#include "engine/callback_queue.h"

#include <functional>
#include <string>

namespace eng {

enum class AdShowCompletion { Completed, Skipped, Unknown };

// Error names are the service's own words ("NO_FILL", "NOT_READY"), for the log.
struct AdCallbacks {
    std::function<void()> initialized;
    std::function<void(const std::string& error, const std::string& message)> initializationFailed;
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, const std::string& error, const std::string& message)> loadFailed;
    std::function<void(const std::string& unit, const std::string& error, const std::string& message)> showFailed;
    std::function<void(const std::string& unit)> showStarted;
    std::function<void(const std::string& unit)> clicked;
    std::function<void(const std::string& unit, AdShowCompletion completion)> showCompleted;
};

// The same callbacks with every unset one replaced by one that does nothing.
AdCallbacks withDefaults(AdCallbacks callbacks);

class AdService {
public:
    virtual ~AdService() = default;
    // Starts the service for that account; `callbacks` serve every later answer.
    virtual void initialize(const std::string& gameId, bool testMode, AdCallbacks callbacks) = 0;
    virtual void load(const std::string& unit) = 0;
    virtual void show(const std::string& unit) = 0;
    // Delivers callbacks that are due; the frame loop calls it once a frame.
    virtual void pump() {}
};

class RecordingAdService final : public AdService {
public:
    const CallLog& calls() const { return calls_; }
    void initialize(const std::string& gameId, bool testMode, AdCallbacks callbacks) override;
    void load(const std::string& unit) override { calls_.record("load", {unit}); }
    void show(const std::string& unit) override { calls_.record("show", {unit}); }

    // The callbacks given at initialisation (unset ones do nothing); a test calls them to play the service's
    // answers, e.g. `ads.callbacks().showCompleted("rewardedVideo", AdShowCompletion::Completed)`.
    const AdCallbacks& callbacks() const { return callbacks_; }

private:
    CallLog calls_;
    AdCallbacks callbacks_ = withDefaults({});
};

class OfflineAdService final : public AdService {
public:
    void initialize(const std::string& gameId, bool testMode, AdCallbacks callbacks) override;
    void load(const std::string& unit) override;
    void show(const std::string& unit) override;
    void pump() override { queue_.pump(); }

private:
    CallbackQueue queue_;
    AdCallbacks callbacks_ = withDefaults({});
};

} // namespace eng
