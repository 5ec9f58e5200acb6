// The services the game runs on at a desktop: the platform of its data and config folders, a silent sound pool
// (a window plays its sound through its own pool), the real web client, and the offline social network, push
// and ad services. The game and the soak program both run on these, so that a soak plays what a player plays.
#pragma once
#include <string>

#include "engine/ads.h"
#include "engine/platform.h"
#include "engine/push.h"
#include "engine/settings.h"
#include "engine/social.h"
#include "engine/sound.h"
#include "engine/web_curl.h"

namespace eng {

class Store;
class World;

struct DesktopServices {
    // `settings` must outlive the services; "file:///" reads stay inside `dataFolder`.
    DesktopServices(const std::string& dataFolder, const std::string& configFolder, const Settings& settings);

    // Points the world's services at these, at `store`, and at `web` (the web client, or one that paces it).
    void attach(World& world, Store& store, WebClient& web);

    const Settings& settings;
    const std::string dataFolder;
    DesktopPlatform platform;
    SilentSoundPool sound;
    CurlWeb web;
    OfflineSocialSdk social;
    OfflinePushService push;
    OfflineAdService ads;
};

} // namespace eng
