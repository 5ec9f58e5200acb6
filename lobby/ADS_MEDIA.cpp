// Rewarded videos (see ADS_MEDIA.h).
#include "lobby/ADS_MEDIA.h"

#include <algorithm>

#include "economy/levels.h"
#include "economy/numbers.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace lobby {

int64_t freeCoinsVideoReward(int level) {
    return economy::levelRewardCoins(economy::clampToInt32(int64_t{level} + 4)) / 4;
}

int64_t outOfCoinsVideoReward(int level) {
    return economy::levelRewardCoins(economy::clampToInt32(int64_t{level} + 2)) / 2;
}

double adRetryDelay(int failures) {
    constexpr double FIRST = 10, LONGEST = 600;
    double delay = FIRST;
    for (int i = 1; i < failures && delay < LONGEST; ++i) delay *= 2;
    return std::min(delay, LONGEST);
}

} // namespace lobby

void ADS_MEDIA::awake() {
    const eng::World& w = world();
    HUB = w.lookup<::HUB>("SCRIPT", "HUB");
    VIDEOCARGADO = false;
    if (const eng::Settings* settings = w.services().settings) _gameId = settings->adGameId;
    service_ = w.services().ads;
    if (!service_) {
        eng::log::warn("no ad service: no rewarded videos this session");
        return;
    }
    eng::log::info("MIADS Initialize Ad: " + _gameId);
    service_->initialize(_gameId, false, listener());
}

// The service keeps these past the scene: each reaches the component through a handle that empties with it.
eng::AdCallbacks ADS_MEDIA::listener() {
    const eng::Handle<ADS_MEDIA> self(this);
    eng::AdCallbacks c;
    c.initialized = [self] {
        if (!self) return;
        eng::log::info("MIADS AD iniciados con exito");
        self->LoadAd();
    };
    c.initializationFailed = [](const std::string& error, const std::string& message) {
        eng::log::error("MIADS ERROR AD iniciados: " + error + " - " + eng::log::quote(message));
    };
    c.loaded = [self](const std::string& unit) {
        if (self) self->loaded(unit);
    };
    c.loadFailed = [self](const std::string& unit, const std::string& error, const std::string& message) {
        if (self) self->loadFailed(unit, error, message);
    };
    c.showFailed = [self](const std::string& unit, const std::string& error, const std::string& message) {
        if (self) self->showFailed(unit, error, message);
    };
    c.showCompleted = [self](const std::string& unit, eng::AdShowCompletion completion) {
        if (self) self->showCompleted(unit, completion);
    };
    return c;
}

void ADS_MEDIA::LoadAd() {
    if (!service_) return;
    stopRoutine(retry_);
    eng::log::info("MIADS Loading Ad: " + _adUnitId);
    service_->load(_adUnitId);
}

void ADS_MEDIA::ShowAd() {
    if (service_) service_->show(_adUnitId);
}

void ADS_MEDIA::mostrarvideo(std::string TIPO, int64_t CANTIDAD) {
    V_TIPO = std::move(TIPO);
    V_CANTIDAD = CANTIDAD;
    eng::Store& s = store();
    s.setInt("ANUNCIOS", economy::clampToInt32(int64_t{s.getInt("ANUNCIOS")} + 1));
    // This video is used up: until the next one has loaded no offer may count on it.
    VIDEOCARGADO = false;
    ShowAd();
}

void ADS_MEDIA::loaded(const std::string& unit) {
    eng::log::info("MIADS Loaded: " + unit);
    if (unit != _adUnitId) return;
    VIDEOCARGADO = true;
    failedLoads_ = 0;
}

void ADS_MEDIA::loadFailed(const std::string& unit, const std::string& error, const std::string& message) {
    eng::log::warn("Error loading Ad Unit " + unit + ": " + error + " - " + eng::log::quote(message));
    if (unit != _adUnitId) return;
    // Without another try no video would come again this session; a pause keeps a service with nothing to
    // give from being asked every frame.
    failedLoads_ = std::min(failedLoads_ + 1, 1'000);
    stopRoutine(retry_);
    retry_ = startRoutine(retryLoad(lobby::adRetryDelay(failedLoads_)));
}

eng::Routine ADS_MEDIA::retryLoad(double delay) {
    co_await eng::waitReal(delay);
    LoadAd();
}

void ADS_MEDIA::showFailed(const std::string& unit, const std::string& error, const std::string& message) {
    eng::log::warn("Error showing Ad Unit " + unit + ": " + error + " - " + eng::log::quote(message));
    if (unit != _adUnitId) return;
    V_TIPO = "NADA";
    LoadAd();
}

void ADS_MEDIA::showCompleted(const std::string& unit, eng::AdShowCompletion completion) {
    if (unit != _adUnitId) return;
    // The reward is taken as it is paid: a second report of the same show pays nothing.
    const bool pays = completion == eng::AdShowCompletion::Completed && V_TIPO == "COIN";
    V_TIPO = "NADA";
    if (pays) reward(V_CANTIDAD);
    // Every show, watched or skipped, used the loaded video up.
    LoadAd();
}

void ADS_MEDIA::reward(int64_t coins) {
    ::HUB* hub = HUB.get();
    if (!hub) {
        eng::log::warn("rewarded video of " + std::to_string(coins) + " coins: no lobby controller to pay it");
        return;
    }
    // The pop-up first: opening it pays what a reward pop-up still open owes, at that pop-up's own amount.
    hub->CARGAR_POP("WIN_COINS", "WIN COINS",
                    "HERE IS YOUR REWARD. COLLECT IT NOW AND KEEP PLAYING!\n" + economy::formatN0(coins) +
                        " <ICON>A</ICON>",
                    "COLLECT", false, false);
    hub->WIN_VIDEO_PENDIENTE = coins;
}
