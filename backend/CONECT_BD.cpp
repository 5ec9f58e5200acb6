// The back-end link's creation sequence (see CONECT_BD.h).
#include "backend/CONECT_BD.h"

#include "economy/datetime.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace {

constexpr int TARGET_FRAME_RATE = 60;
constexpr double OFFLINE_START_DELAY = 2;

const char* outcomeText(backend::ProfileStart start) {
    switch (start) {
    case backend::ProfileStart::FreshInstall: return "fresh install: first-run profile written";
    case backend::ProfileStart::Upgraded: return "older profile: upgraded";
    case backend::ProfileStart::Current: return "current profile";
    case backend::ProfileStart::Untrusted: return "store not trusted";
    }
    return "";
}

} // namespace

void CONECT_BD::awake() {
    // Every number and date text goes through our own en-US helpers: there is no process locale to set.
    eng::log::info("CurrentCulture: en-US");
    eng::log::info("InvariantCulture: "); // the invariant culture's name is empty
    CONECTION_INTERNET_V2 = false;
    CONECTION_SERVIDOR_V2 = false;
    BANEADO = false;
    eng::Platform* platform = world().services().platform;
    if (!platform) return stopStartup("no platform service: the device id and language are unknown");
    applyDeviceWishes(*platform);
    takeSettings();
    startProfile(*platform);
    if (!startupFailed()) startOnlineServices();
}

void CONECT_BD::applyDeviceWishes(eng::Platform& platform) {
    platform.setRunInBackground(true);
    platform.setKeepAwake(true);
    world().setTargetFrameRate(TARGET_FRAME_RATE);
}

void CONECT_BD::takeSettings() {
    // Without settings (tests, tools) the defaults serve: a local back-end and no password.
    const eng::Settings defaults;
    const eng::Settings* given = world().services().settings;
    const eng::Settings& settings = given ? *given : defaults;
    URL = settings.backendUrl;
    PASW = settings.backendPassword;
}

void CONECT_BD::startProfile(eng::Platform& platform) {
    const std::string deviceId = platform.deviceUniqueId();
    const std::string language = platform.systemLanguage();
    const eng::CivilTime clock = world().services().deviceClock();
    const std::optional<economy::DateTime> now = economy::makeDateTime(clock);
    const backend::ProfileStart start =
        backend::startProfile(store(), world().random(), now.value_or(economy::DateTime{}), {deviceId, language});
    profileStart_ = start;
    if (start == backend::ProfileStart::Untrusted)
        return stopStartup("the profile store failed " + std::to_string(store().failures()) +
                           " time(s): nothing was wiped");
    eng::log::info(std::string("profile: ") + outcomeText(start));
    if (!now && start != backend::ProfileStart::FreshInstall) {
        // Unset rather than a made-up date: timers treat "null" as due until the back-end sends the time.
        eng::log::warn("device clock gave no date (" + std::to_string(clock.year) + "-" + std::to_string(clock.month) +
                       "-" + std::to_string(clock.day) + "): \"HOY_TIME\" left \"null\"");
        store().setString("HOY_TIME", economy::NULL_TIME);
    }
}

void CONECT_BD::stopStartup(const std::string& why) {
    startupError_ = "start-up stopped on \"SERVER\": " + why;
    eng::log::error(startupError_);
    if (eng::Platform* platform = world().services().platform) platform->quit();
}

void CONECT_BD::startOnlineServices() {
    eng::log::info("CONECT_BD on \"SERVER\": social login, push registration, connection check and session "
                   "routine not built yet: skipped");
    startRoutine(offlineStart());
}

// Until the session routine exists the lobby opens as on the road without the back-end: two seconds after
// start the start room's doors open and the lobby controller starts.
eng::Routine CONECT_BD::offlineStart() {
    co_await eng::wait(OFFLINE_START_DELAY);
    auto* hub = world().lookup<HUB>("SCRIPT", "HUB");
    if (!hub) co_return;
    hub->abrir_puertas();
    hub->START_HUB();
}
