// Wall-clock fields: the device's local time, naive (no time zone), and the zone's offset from UTC. The game
// reads both only through the world's services (`deviceClock`, `utcOffset`), so tests can fix them.
#pragma once

namespace eng {

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const CivilTime&) const = default;
};

// The machine's local time now.
CivilTime localTimeNow();
// Seconds the machine's local time is ahead of UTC now (east positive, daylight saving included).
int localUtcOffsetNow();

} // namespace eng
