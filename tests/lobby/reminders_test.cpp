// Push reminders to the player's own device: the request each wheel's reminder posts, its due time in UTC from
// a fixed device clock and zone, no post without a connection, the post's answer only logged, and the hourly
// wheel asking for its reminder when its spin ends.
#include <gtest/gtest.h>

#include <string>

#include "backend/CONECT_BD.h"
#include "engine/log.h"
#include "engine/push.h"
#include "engine/settings.h"
#include "games/BONUS_XL.h"
#include "lobby/HUB.h"
#include "lobby/reminders.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

// Extends the lobby world with push settings, a subscription id in the store and a log capture,
// and opens the lobby in its constructor. A due hourly wheel and the settings have to be in place
// before that opening, so they are set first. Tests then hold the connection code, set the device
// clock where the due time matters, ask HUB for a reminder and read the requests the test push
// service collected. A post's answer arrives only when a test completes it, which lets the lobby
// change or vanish in between.
struct ReminderWorld : LobbyWorld {
    explicit ReminderWorld(bool hourlyDue = false) {
        settings.reminderPictureHost = "https://pictures.example";
        settings.hourlyChannelId = std::string(36, 'h');
        settings.dailyChannelId = std::string(36, 'd');
        tw.world.services().settings = &settings;
        if (hourlyDue) tw.store.setString("TIME_BONUS", "null");
        tw.store.setString("ONESIGNAL", "sub-7");
        open();
    }
    // The back-end link's checks stopped, the connection code held at `code`.
    void connection(int code) {
        CONECT_BD& link = *tw.world.findComponent<CONECT_BD>("SERVER");
        // Stopped before the flags are set, since a running check could overwrite them.
        link.stopAllRoutines();
        // Code 2 is no internet, 1 is internet without the server, 0 is both. So 1 gives true and
        // false here.
        link.CONECTION_INTERNET_V2 = code != 2;
        link.CONECTION_SERVIDOR_V2 = code == 0;
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(link.HAY_CONEXION(), code);
    }
    // The offset is in seconds ahead of UTC, so zones west of it are negative.
    void clock(eng::CivilTime local, int utcOffset) {
        tw.world.services().deviceClock = [local] { return local; };
        tw.world.services().utcOffset = [utcOffset] { return utcOffset; };
    }
    const std::vector<nlohmann::json>& posted() { return tw.push.posted(); }

    eng::Settings settings;
    eng::log::Capture log;
};

TEST(PushReminder, TheRequestCarriesEveryFieldOfItsType) {
    eng::Settings settings;
    settings.reminderPictureHost = "https://pictures.example";
    settings.hourlyChannelId = std::string(36, 'h');
    // Only the daily sound is set by hand; the hourly request below carries "reminder_hourly"
    // without it.
    settings.dailySound = "daily_bell";
    const auto now = economy::makeDateTime({2026, 12, 18, 4, 12, 10}).value();
    // Compares the whole object, so a field too many fails as much as one missing. The hourly wait
    // is one hour: 4:12:10 becomes 5:12:10. The iOS sound takes a .wav ending, the Android one the
    // bare name.
    EXPECT_EQ(lobby::reminderNotification(*lobby::reminderOf("XL"), settings, "sub-7", now), nlohmann::json::parse(R"({
        "headings": {"en": "Lumaspire"},
        "contents": {"en": "Your hourly Bonus is ready! FREE COINS!"},
        "big_picture": "https://pictures.example/app/quorvale/notif/notif-xl.jpg",
        "ios_sound": "reminder_hourly.wav",
        "android_sound": "reminder_hourly",
        "android_channel_id": "hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh",
        "include_player_ids": ["sub-7"],
        "send_after": "Friday, December 18, 2026 5:12:10 AM"})"));
    const nlohmann::json daily = lobby::reminderNotification(*lobby::reminderOf("RULETA"), settings, "", now);
    EXPECT_EQ(daily["contents"]["en"], "FREE COINS every day. Tap to collect!");
    EXPECT_EQ(daily["big_picture"], "https://pictures.example/app/quorvale/notif/notif-ruleta.jpg");
    EXPECT_EQ(daily["ios_sound"], "daily_bell.wav");
    // No daily channel was set, and the field is still sent, empty.
    EXPECT_EQ(daily["android_channel_id"], "");
    EXPECT_EQ(daily["include_player_ids"], nlohmann::json::array({""})); // posted unchanged when empty
    EXPECT_EQ(daily["send_after"], "Saturday, December 19, 2026 4:12:10 AM");
    EXPECT_EQ(lobby::reminderOf("DAILY"), nullptr);
}

TEST(PushReminder, TheDueTimeIsTheDeviceClockInUtcPlusTheTypesWait) {
    // The offset is taken off first, then the wait added: one hour for XL, a day for RULETA. 00:15
    // on June 1 at +5:30 is 18:45 UTC on May 31, and one hour more gives 7:45 PM. The other rows
    // cross a year's end and reach a leap day.
    const struct {
        eng::CivilTime local;
        int offset; // seconds ahead of UTC
        const char* tipo;
        const char* sendAfter;
    } rows[] = {
        {{2026, 3, 7, 23, 0, 0}, 2 * 3600, "RULETA", "Sunday, March 8, 2026 9:00:00 PM"},
        {{2026, 3, 7, 23, 0, 0}, 2 * 3600, "XL", "Saturday, March 7, 2026 10:00:00 PM"},
        {{2026, 12, 31, 22, 30, 5}, -5 * 3600, "XL", "Friday, January 1, 2027 4:30:05 AM"},
        {{2028, 2, 28, 12, 0, 0}, 0, "RULETA", "Tuesday, February 29, 2028 12:00:00 PM"},
        {{2026, 6, 1, 0, 15, 0}, 5 * 3600 + 1800, "XL", "Sunday, May 31, 2026 7:45:00 PM"},
    };
    for (const auto& r : rows) {
        ReminderWorld w;
        w.connection(0);
        w.clock(r.local, r.offset);
        w.hub().ONE_NOTIFICATION(r.tipo);
        // Stops the test unless there is exactly one request, because the lines below index the
        // first.
        ASSERT_EQ(w.posted().size(), 1u) << r.sendAfter;
        EXPECT_EQ(w.posted()[0]["send_after"], r.sendAfter);
        EXPECT_EQ(w.posted()[0]["include_player_ids"], nlohmann::json::array({"sub-7"}));
    }
}

TEST(PushReminder, NothingIsPostedWithoutTheBackEndOrTheInternet) {
    for (int code : {1, 2}) {
        ReminderWorld w;
        w.connection(code);
        w.hub().ONE_NOTIFICATION("RULETA");
        EXPECT_TRUE(w.posted().empty()) << code;
        // The log line shows that the call got as far as the connection check, not merely that
        // nothing was posted.
        EXPECT_TRUE(w.log.contains("no notificar por no tener conexion")) << code;
    }
}

TEST(PushReminder, ThePostsAnswerOnlyGoesToTheLog) {
    // An empty first field means the post went through. The byte 0xff is not valid UTF-8, so the
    // JSON library refuses to write that answer out and the second line is logged instead.
    const struct {
        eng::PushPostResult answer;
        const char* line;
    } rows[] = {
        {{"", {{"id", "n-1"}}}, R"(Notification sent with result <b>{"id":"n-1"}</b>)"},
        {{"", {{"id", "\xff"}}}, "Could not serialize result of PostNotification"},
        {{"HTTP 400", {}}, "Notification not sent: HTTP 400"},
    };
    for (const auto& r : rows) {
        ReminderWorld w;
        w.connection(0);
        const int64_t balance = w.tw.store.getLong("BALANCE");
        w.hub().ONE_NOTIFICATION("XL");
        ASSERT_TRUE(w.tw.push.completePost(r.answer));
        EXPECT_TRUE(w.log.contains(r.line)) << r.line;
        // "null" here means that no pop-up was opened; like the unchanged balance, it shows the
        // answer had no effect on the game.
        EXPECT_EQ(w.hub().MODO_POP, "null");
        EXPECT_EQ(w.tw.store.getLong("BALANCE"), balance);
    }
    // An answer after the lobby has gone reaches nothing of it.
    ReminderWorld w;
    w.connection(0);
    w.hub().ONE_NOTIFICATION("XL");
    w.tw.world.destroy(w.tw.world.find("SCRIPT"));
    // One frame lets the destruction take effect while the post is still waiting for its answer.
    w.tw.frames(1);
    EXPECT_TRUE(w.tw.push.completePost({"", {{"id", "n-2"}}}));
}

TEST(PushReminder, TheHourlyWheelSchedulesItsReminderWhenItsSpinEnds) {
    ReminderWorld w(true);
    w.connection(0);
    BONUS_XL& wheel = *w.hub().hourlyWheel();
    w.tw.tap("XL_SPIN");
    w.tw.frames(2);
    ASSERT_TRUE(wheel.ENSPIN);
    // The reminder belongs to the spin's end, so nothing may be sent while the wheel still turns.
    EXPECT_TRUE(w.posted().empty());
    // Bounded at 3,600 frames, so a wheel that never stops fails the next check instead of hanging
    // the test.
    for (int i = 0; i < 60 * 60 && wheel.ENSPIN; ++i) w.tw.frames(1);
    ASSERT_EQ(w.posted().size(), 1u);
    EXPECT_EQ(w.posted()[0]["contents"]["en"], "Your hourly Bonus is ready! FREE COINS!");
    // The clock still reads 4:05:09 PM after the spin's frames, and the hourly wait adds one hour.
    EXPECT_EQ(w.posted()[0]["send_after"], "Saturday, March 7, 2026 5:05:09 PM"); // the test clock, in UTC
}

} // namespace
