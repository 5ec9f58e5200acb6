// Push reminders to the player's own device: the notification a wheel asks for once it has been played (the
// hourly wheel's an hour on, the daily wheel's a day on), built from the settings, the player's push
// subscription id and the device clock in UTC. HUB::ONE_NOTIFICATION (reminders.cpp) posts it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "economy/datetime.h"
#include "engine/settings.h"

namespace eng {
struct Services;
}

namespace lobby {

struct Reminder {
    std::string_view tipo;
    int minutes; // due this long after the post
    std::string_view text;
    std::string_view picturePath; // on the reminder picture host
    std::string eng::Settings::*sound;
    std::string eng::Settings::*channel;
};

// The reminder of "XL" or "RULETA"; nullptr for any other text.
const Reminder* reminderOf(std::string_view tipo);

// The push service's post-notification request for `playerId` (posted as it is, even empty), due the
// reminder's minutes after `utcNow`.
nlohmann::json reminderNotification(const Reminder& reminder, const eng::Settings& settings, std::string_view playerId,
                                    economy::DateTime utcNow);

// The device clock turned to UTC; empty when it reads no real date.
std::optional<economy::DateTime> deviceUtcNow(const eng::Services& services);

} // namespace lobby
