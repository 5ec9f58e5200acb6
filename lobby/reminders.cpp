// Push reminders (see reminders.h) and the lobby controller's ONE_NOTIFICATION, which posts them.
#include "lobby/reminders.h"

#include <array>

#include "backend/CONECT_BD.h"
#include "engine/log.h"
#include "engine/push.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/HUB.h"

namespace lobby {
namespace {

// Turns a reminder kind into a timed push request. HUB::ONE_NOTIFICATION finds the kind's row in
// this table, reads the device clock as UTC, builds the JSON from both and hands it to the push
// service, whose answer goes to the log. A step that fails logs why and ends the call before
// anything is posted. The rows hold member pointers into eng::Settings, so a sound or channel is
// read from the settings in use at that call.
constexpr std::array REMINDERS{
    Reminder{"XL", 60, "Your hourly Bonus is ready! FREE COINS!", "/app/quorvale/notif/notif-xl.jpg",
             &eng::Settings::hourlySound, &eng::Settings::hourlyChannelId},
    Reminder{"RULETA", 1'440, "FREE COINS every day. Tap to collect!", "/app/quorvale/notif/notif-ruleta.jpg",
             &eng::Settings::dailySound, &eng::Settings::dailyChannelId},
};

void logPostResult(const eng::PushPostResult& result) {
    if (!result.ok()) {
        eng::log::warn("Notification not sent: " + result.error);
        return;
    }
    // dump() throws on a string that is not valid UTF-8; caught here, a bad answer costs one log
    // line and the exception does not travel into the push service that runs this callback.
    try {
        eng::log::info("Notification sent with result <b>" + result.result.dump() + "</b>");
    } catch (const nlohmann::json::exception&) {
        eng::log::warn("Could not serialize result of PostNotification");
    }
}

} // namespace

// Exact, case-sensitive match. The pointer leads into the constant table, so it stays valid for
// the whole run and is not the caller's to free.
const Reminder* reminderOf(std::string_view tipo) {
    for (const Reminder& r : REMINDERS)
        if (r.tipo == tipo) return &r;
    return nullptr;
}

nlohmann::json reminderNotification(const Reminder& reminder, const eng::Settings& settings, std::string_view playerId,
                                    economy::DateTime utcNow) {
    const std::string& sound = settings.*reminder.sound;
    // Minutes are widened before the multiplication: 1,440 becomes 86,400 seconds, one day.
    const economy::DateTime due = economy::addSeconds(utcNow, int64_t{reminder.minutes} * 60);
    // The JSON library reads a list of two-item lists that each begin with a string as an object,
    // hence the double braces round "en"; single ones would give an array. The player id is
    // wrapped explicitly so that one id is still sent as an array.
    return {
        {"headings", {{"en", "Lumaspire"}}},
        {"contents", {{"en", reminder.text}}},
        {"big_picture", settings.reminderPictureHost + std::string(reminder.picturePath)},
        {"ios_sound", sound + ".wav"},
        {"android_sound", sound},
        {"android_channel_id", settings.*reminder.channel},
        {"include_player_ids", nlohmann::json::array({playerId})},
        {"send_after", economy::formatUniversalFull(due)},
    };
}

std::optional<economy::DateTime> deviceUtcNow(const eng::Services& services) {
    if (!services.deviceClock) return std::nullopt;
    const auto local = economy::makeDateTime(services.deviceClock());
    if (!local) return std::nullopt;
    const int offset = services.utcOffset ? services.utcOffset() : 0;
    // Local time is UTC plus the offset, so the offset is taken off: 14:00 at 7,200 seconds gives
    // 12:00. Without an offset source the local time counts as UTC.
    return economy::addSeconds(*local, -int64_t{offset});
}

} // namespace lobby

void HUB::ONE_NOTIFICATION(std::string_view tipo) {
    const lobby::Reminder* reminder = lobby::reminderOf(tipo);
    if (!reminder) {
        eng::log::warn("ONE_NOTIFICATION: no reminder \"" + std::string(tipo) + "\"");
        return;
    }
    const eng::Services& services = world().services();
    const auto now = lobby::deviceUtcNow(services);
    if (!now) {
        eng::log::warn("reminder \"" + std::string(tipo) + "\" not scheduled: the device clock reads no date");
        return;
    }
    const eng::Settings defaults;
    const nlohmann::json notification = lobby::reminderNotification(
        *reminder, services.settings ? *services.settings : defaults, store().getString("ONESIGNAL"), *now);
    // Only a HAY_CONEXION() of 0 lets the post go on; a missing CONECT_BD counts as no connection.
    if (!CONECT_BD || CONECT_BD->HAY_CONEXION() != 0) {
        eng::log::info("no notificar por no tener conexion");
        return;
    }
    if (!services.push) {
        eng::log::warn("no push service: the \"" + std::string(tipo) + "\" reminder is not posted");
        return;
    }
    // The answer only goes to the log: nothing of the lobby is captured, so it may come after the scene has gone.
    services.push->postNotification(notification, lobby::logPostResult);
}
