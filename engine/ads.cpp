// Recording and offline ad services; see ads.h.
#include "engine/ads.h"

#include "engine/log.h"

namespace eng {
namespace {

// Turns ad requests into recorded calls or queued refusals. Both services pass their callbacks
// through withDefaults() first, so later answers need no check for an unset one. The offline
// service only posts; its answers run from pump(), in posting order.
template <class Function>
void fillEmpty(Function& f) {
    if (!f) f = [](auto&&...) {};
}

} // namespace

AdCallbacks withDefaults(AdCallbacks c) {
    fillEmpty(c.initialized);
    fillEmpty(c.initializationFailed);
    fillEmpty(c.loaded);
    fillEmpty(c.loadFailed);
    fillEmpty(c.showFailed);
    fillEmpty(c.showStarted);
    fillEmpty(c.clicked);
    fillEmpty(c.showCompleted);
    return c;
}

void RecordingAdService::initialize(const std::string& gameId, bool testMode, AdCallbacks callbacks) {
    calls_.record("initialize", {gameId, callArg(testMode)});
    callbacks_ = withDefaults(std::move(callbacks));
}

void OfflineAdService::initialize(const std::string& gameId, bool, AdCallbacks callbacks) {
    log::info("ad service \"" + gameId + "\" not available on this desktop; every load reports no fill");
    callbacks_ = withDefaults(std::move(callbacks));
    // callbacks_ is read at delivery, not at posting: after two initialize() calls before one
    // pump, both answers go to the second set.
    queue_.post([this] { callbacks_.initialized(); });
}

void OfflineAdService::load(const std::string& unit) {
    // `unit` is captured by value because the caller's string may be gone by the next pump.
    queue_.post([this, unit] { callbacks_.loadFailed(unit, "NO_FILL", "no ads on this desktop"); });
}

void OfflineAdService::show(const std::string& unit) {
    queue_.post([this, unit] { callbacks_.showFailed(unit, "NOT_READY", "no ad was loaded"); });
}

} // namespace eng
