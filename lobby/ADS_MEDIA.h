// `ADS_MEDIA` on "ADS": the lobby's link to the rewarded-video ad service. It starts the service once per lobby
// scene, keeps one video of the unit "rewardedVideo" loaded (a fresh load after every show, a failed load tried
// again after a pause that grows), shows it when the lobby offers it and, once a coin video has been watched
// to the end, hands its coins to the lobby's reward pop-up. Also the coins each offer pays by level.
#pragma once
#include <cstdint>
#include <string>

#include "engine/ads.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

struct HUB;

namespace lobby {

// A quarter of the level reward four levels ahead: the free-coins button's video.
int64_t freeCoinsVideoReward(int level);
// Half of the level reward two levels ahead: the out-of-coins card's video.
int64_t outOfCoinsVideoReward(int level);
// Seconds before loading again after `failures` failed loads in a row (1 or more): 10 s, doubling, at most
// 10 minutes.
double adRetryDelay(int failures);

} // namespace lobby

struct ADS_MEDIA : eng::Component {
    eng::Handle<::HUB> HUB;
    // A video is loaded and has not been shown: set by a load, cleared when a show starts.
    bool VIDEOCARGADO = false;
    // The video being shown: "COIN" pays V_CANTIDAD when watched to the end, "NADA" pays nothing.
    std::string V_TIPO = "NADA";
    int64_t V_CANTIDAD = 0;
    std::string _adUnitId = "rewardedVideo";
    std::string _gameId;

    void awake() override;
    void LoadAd();
    void ShowAd();
    // Shows the loaded video for that reward and counts it in "ANUNCIOS".
    void mostrarvideo(std::string TIPO, int64_t CANTIDAD);

private:
    eng::AdCallbacks listener();
    void loaded(const std::string& unit);
    void loadFailed(const std::string& unit, const std::string& error, const std::string& message);
    void showFailed(const std::string& unit, const std::string& error, const std::string& message);
    void showCompleted(const std::string& unit, eng::AdShowCompletion completion);
    void reward(int64_t coins);
    eng::Routine retryLoad(double delay);

    eng::AdService* service_ = nullptr;
    int failedLoads_ = 0;
    eng::RoutineHandle retry_;
};
