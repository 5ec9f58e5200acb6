// `DEBUG_BETA` on "SCRIPT": the testers' screenshot share. The lobby's "DEBUG" tap saves the frame on screen
// as a PNG in the data folder, named by the device's local date and time, and hands it to the share sheet.
// The frame comes from the one capture the front end offers; where nothing draws there is none, and the tap
// says so in the log.
#pragma once
#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace lobby {

// "yyyy-MM-dd-HHmmss.png": two captures within one second share a name, the later replacing the earlier.
std::string screenshotName(const eng::CivilTime& t);

} // namespace lobby

struct DEBUG_BETA : eng::Component {
    bool isProcessing = false; // a capture is under way

    // Starts a capture unless one is under way.
    void CAPTURAR();
    eng::Routine ShareScreenshot();
};
