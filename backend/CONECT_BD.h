// The back-end link on "SERVER": its creation sequence (culture, server clock, link flags, frame rate,
// screen and background wishes, back-end settings, then the first-run profile or the upgrade) and whether
// start-up may go on. A store that cannot be trusted stops start-up: nothing is wiped, the reason is kept
// for the app (startupFailed / startupError) and the app is asked to quit.
#pragma once
#include "backend/profile_catalogue.h"
#include "engine/component.h"

#include <optional>
#include <string>

namespace eng {
class Platform;
}

struct CONECT_BD : eng::Component {
    std::string URL;  // back-end base address; an endpoint's address is URL + its name
    std::string PASW; // shared password, the first field of every form; never logged
    bool CONECTION_INTERNET_V2 = false;
    bool CONECTION_SERVIDOR_V2 = false;
    bool BANEADO = false;

    // The creation sequence: runs once, when the scene makes "SERVER".
    void awake() override;

    bool startupFailed() const { return !startupError_.empty(); }
    // Why start-up stopped; empty while it has not.
    const std::string& startupError() const { return startupError_; }
    // What the creation sequence found in the store; empty before it ran.
    std::optional<backend::ProfileStart> profileStart() const { return profileStart_; }

private:
    void applyDeviceWishes(eng::Platform& platform);
    void takeSettings();
    void startProfile(eng::Platform& platform);
    void stopStartup(const std::string& why);
    // Social login, push registration, connection check and session routine: not built yet.
    void startOnlineServices();
    eng::Routine offlineStart();

    std::string startupError_;
    std::optional<backend::ProfileStart> profileStart_;
};
