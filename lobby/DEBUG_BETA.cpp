// The testers' screenshot share (see DEBUG_BETA.h).
#include "lobby/DEBUG_BETA.h"

#include <cstdio>

#include "engine/capture.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/world.h"

namespace lobby {

std::string screenshotName(const eng::CivilTime& t) {
    // A four-digit year gives a 21-character name, such as "2031-04-09-070503.png" for 07:05:03 on
    // 9 April. The zero padding makes names sort by time.
    char name[48];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d-%02d%02d%02d.png", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return name;
}

} // namespace lobby

void DEBUG_BETA::CAPTURAR() {
    if (!isProcessing) startRoutine(ShareScreenshot());
}

eng::Routine DEBUG_BETA::ShareScreenshot() {
    isProcessing = true;
    // The frame is read once it is fully drawn.
    co_await eng::endOfFrame();
    const eng::Services& services = world().services();
    std::string why;
    // Capture is tested first, so without it the log gives that reason even when the folder is
    // missing too.
    if (!services.capture)
        why = "no frame to capture: nothing is drawn (headless)";
    else if (services.dataFolder.empty() || !services.platform)
        why = "no data folder or share sheet";
    if (!why.empty()) {
        eng::log::info("screenshot not shared: " + why);
        // Both ways out of the routine clear the flag. If it stayed set, CAPTURAR would ignore
        // further taps.
        isProcessing = false;
        co_return;
    }
    const std::string path = services.dataFolder + "/" + lobby::screenshotName(services.deviceClock());
    // An empty string from writePng means the file was written, so the share sheet is reached only
    // after a successful write.
    if (std::string error = eng::writePng(path, services.capture->captureFrame()); !error.empty())
        eng::log::warn("screenshot not shared: " + error);
    else if (!services.platform->share("", path))
        eng::log::warn("screenshot " + path + " not handed to the share sheet");
    isProcessing = false;
}
