// Wiring a world to the desktop services.
#include "engine/desktop_services.h"

#include "engine/world.h"

namespace eng {

// Keeps `settings` by reference and gives the world the addresses of its own members, so it must
// stay in place for as long as the world uses them.
DesktopServices::DesktopServices(const std::string& data, const std::string& config, const Settings& s)
    : settings(s), dataFolder(data), platform(data, config, s.appId), web({}, data) {}

void DesktopServices::attach(World& world, Store& store, WebClient& client) {
    auto& s = world.services();
    s.store = &store;
    s.sound = &sound;
    s.platform = &platform;
    s.web = &client;
    s.social = &social;
    s.push = &push;
    s.ads = &ads;
    s.settings = &settings;
    s.dataFolder = dataFolder;
    // sound.files() is read through `this` when a source is made, not here.
    s.newMusicSource = [this] { return std::make_unique<SilentMusicSource>(sound.files()); };
}

} // namespace eng
