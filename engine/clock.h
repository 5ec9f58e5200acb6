// Wall-clock fields: the device's local time, naive (no time zone). The game reads the device clock only
// through the world's services (`deviceClock`), so tests can fix it.
#pragma once

namespace eng {

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const CivilTime&) const = default;
};

// The machine's local time now.
CivilTime localTimeNow();

} // namespace eng
