// The start scene's picture updates against a scripted back-end: a good sequence with its progress lines, a
// deleted picture, names that would leave the data folder, a huge body, a huge declared picture, a failure
// midway, a missing count, the cancel button; then the lobby scene replaces the start scene.
#include "backend/LOADING_SCENE.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "scenes/scenes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string BASE = "http://127.0.0.1:8765/app/quorvale/";
const std::string PNG_REMOTE = BASE + "PNG_REMOTE.php";

// A uniform RGBA picture, four bytes a pixel: the default 2 by 2 takes 16 bytes before encoding.
// It is a real PNG, so the code under test can decode it.
std::string png(int width = 2, int height = 2) {
    eng::Texture t{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 200)};
    return eng::encodePng(t);
}

// Builds one reply of the sequence. A count of 0 leaves REMOTE_COUNT out altogether, which is how
// a missing count is tested. Nothing is escaped, so arguments must not contain quotes or
// backslashes.
std::string picture(const std::string& id, const std::string& name, const std::string& url, int count = 0) {
    std::string reply = "{";
    if (count) reply += "\"REMOTE_COUNT\":\"" + std::to_string(count) + "\",";
    return reply + "\"REMOTE_DATA_ID\":\"" + id + "\",\"REMOTE_DATA_NAME\":\"" + name + "\",\"REMOTE_DATA_URL\":\"" +
           url + "\",\"REMOTE_PNG\":\"TRUE\"}";
}

const char* DONE = R"({"REMOTE_PNG":"FALSE"})";

// The folder is declared before the world, so it is removed only after the world that uses it is
// gone. The default session of 3 stands for an established player; a session of 0 skips the
// updates, as the last test shows.
struct StartScene {
    testing_support::TempDir data{"lumaspire-signs"};
    testing_world::TestWorld tw;
    eng::log::Capture log;
    StartScene(int session = 3) {
        tw.world.services().dataFolder = data.path();
        tw.store.setInt("SESION", session);
        tw.store.setBool("VERSION_2", true);
        scenes::registerScenes(tw.world);
        tw.world.build([&] { scenes::buildStartScene(tw.world); });
    }
    LOADING_SCENE* scene() { return tw.world.findComponent<LOADING_SCENE>("LOADING_SCENE"); }
    std::string file(const std::string& name) { return data.path() + "/" + name + ".png"; }
    bool exists(const std::string& name) { return std::filesystem::exists(file(name)); }
    // Steps frames, noting every progress line shown, until the lobby is built.
    std::vector<std::string> runToLobby(int frames = 600) {
        // Reads the text before stepping, so the first entry is what the scene shows as built.
        // Equal neighbours are merged, so each entry marks a change. Running out of frames is not
        // reported here, so callers check for "SERVER" themselves.
        std::vector<std::string> lines;
        for (int i = 0; i < frames && !tw.world.find("SERVER"); ++i) {
            // The scene is looked up again on every frame because the lobby replaces it; a kept
            // pointer would dangle.
            if (LOADING_SCENE* s = scene();
                s && s->TX_DOWNLOAD && (lines.empty() || lines.back() != s->TX_DOWNLOAD->text))
                lines.push_back(s->TX_DOWNLOAD->text);
            tw.frames(1);
        }
        return lines;
    }
};

TEST(SignPictures, AGoodSequenceShowsProgressAndAcknowledgesEachPicture) {
    StartScene s;
    // Replies for the same address are served in the order they were added. Only the first carries
    // the count, which must hold for the rest of the sequence.
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(picture("11", "SIGN_A", "http://pics.example/a.png", 3)));
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(picture("12", "SIGN_B", "default")));
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(picture("13", "SIGN-C", "https://pics.example/c.png")));
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(DONE));
    s.tw.web.reply("http://pics.example/a.png", eng::WebResult::success(png()));
    s.tw.web.reply("https://pics.example/c.png", eng::WebResult::success(png(3, 1)));
    // Puts an old picture in place so that its removal can be seen: the address "default" in the
    // second reply means delete the local file.
    testing_support::writeFile(s.file("SIGN_B"), "old");

    const std::vector<std::string> lines = s.runToLobby();

    const std::string breaks(7, '\n');
    // With 3 announced, the line shows pictures finished out of the total: 0/3 is 0%, 1/3 is 33%
    // and 2/3 rounds to 67%. The third completion shows the closing text instead of 100%.
    EXPECT_EQ(lines, (std::vector<std::string>{"", "DOWNLOADING UPDATE... 0%", "DOWNLOADING UPDATE... 33%",
                                               "DOWNLOADING UPDATE... 67%", breaks + "DOWNLOAD COMPLETE"}));
    EXPECT_TRUE(s.exists("SIGN_A"));
    EXPECT_FALSE(s.exists("SIGN_B"));
    EXPECT_TRUE(eng::decodeImage(testing_support::readFile(s.file("SIGN-C"))).ok());
    EXPECT_EQ(s.tw.store.getString("MI_ID_CARTEL"), "13");
    const auto forms = s.tw.web.callsTo(PNG_REMOTE);
    ASSERT_EQ(forms.size(), 4u);
    // The last form field carries the id of the last picture applied. It is empty on the first
    // request and 13 on the fourth, so each request acknowledges the picture before it.
    EXPECT_EQ(forms[0].fields.back().second, "");
    EXPECT_EQ(forms[3].fields.back().second, "13");
    EXPECT_NE(s.tw.world.find("SERVER"), nullptr) << "the lobby scene replaced the start scene";
    EXPECT_EQ(s.tw.world.find("LOADING_SCENE"), nullptr);
}

TEST(SignPictures, RefusedPicturesEndTheSequenceUnacknowledged) {
    const struct {
        const char* name;
        std::string reply;
        std::string body;
    } cases[] = {
        {"parent folder", picture("21", "../x", "http://pics.example/p.png"), png()},
        {"sub folder", picture("21", "a/b", "http://pics.example/p.png"), png()},
        {"dots", picture("21", "..png", "http://pics.example/p.png"), png()},
        {"empty name", picture("21", "", "http://pics.example/p.png"), png()},
        {"long name", picture("21", std::string(65, 'a'), "http://pics.example/p.png"), png()},
        {"other scheme", picture("21", "SIGN", "ftp://pics.example/p.png"), png()},
        {"huge body", picture("21", "SIGN", "http://pics.example/p.png"), std::string(5 << 20, 'x')},
        {"huge declared picture", picture("21", "SIGN", "http://pics.example/p.png"),
         [] {
             // A PNG stores its width big-endian in bytes 16 to 19, so byte 18 counts in 256s:
             // 0x40 adds 64 × 256 = 16384. The body itself stays tiny, so only the declared size
             // can give it away.
             std::string p = png();
             p[18] = char(0x40); // width 16384
             return p;
         }()},
        {"not a picture", picture("21", "SIGN", "http://pics.example/p.png"), "<html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartScene s;
        // Starts from an earlier acknowledged id, so that an unchanged 20 can be told from an id
        // that was never written.
        s.tw.store.setString("MI_ID_CARTEL", "20");
        s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(c.reply));
        // The bad-name rows get a valid picture as well, so that a failed download can't be what
        // ends their sequence.
        s.tw.web.reply("http://pics.example/p.png", eng::WebResult::success(c.body));
        s.runToLobby();
        // An applied picture would be followed by a second request acknowledging it, so a single
        // request means the refusal ended everything.
        EXPECT_EQ(s.tw.web.callsTo(PNG_REMOTE).size(), 1u) << "the sequence ends";
        EXPECT_EQ(s.tw.store.getString("MI_ID_CARTEL"), "20");
        EXPECT_TRUE(std::filesystem::is_empty(s.data.path())) << "nothing written";
        EXPECT_NE(s.tw.world.find("SERVER"), nullptr);
    }
}

TEST(SignPictures, AFailureMidwayKeepsWhatWasAppliedAndLoadsTheLobby) {
    StartScene s;
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(picture("31", "ONE", "http://pics.example/1.png", 2)));
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::failure("HTTP 500", 500));
    s.tw.web.reply("http://pics.example/1.png", eng::WebResult::success(png()));
    s.runToLobby();
    EXPECT_TRUE(s.exists("ONE"));
    // The id is stored as each picture is applied and not at the end of the sequence, so the next
    // start can go on after 31.
    EXPECT_EQ(s.tw.store.getString("MI_ID_CARTEL"), "31");
    EXPECT_EQ(s.tw.web.callsTo(PNG_REMOTE).size(), 2u);
    EXPECT_NE(s.tw.world.find("SERVER"), nullptr);
}

TEST(SignPictures, PicturesStopAtTheAnnouncedCountOrAHundred) {
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        StartScene s;
        // A back-end that never says the sequence is over.
        s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(picture("41", "LOOP", "default", count)));
        s.runToLobby(2000);
        // One request more than there are pictures, as the last one acknowledges the final
        // picture: 2 + 1 = 3 with a count, and 100 + 1 = 101 when none is announced.
        EXPECT_EQ(s.tw.web.callsTo(PNG_REMOTE).size(), count ? 3u : 101u);
        EXPECT_NE(s.tw.world.find("SERVER"), nullptr);
    }
}

TEST(SignPictures, FreshInstallLoadsAtOnceAndCancelSkipsTheRest) {
    {
        StartScene s(0);
        s.runToLobby();
        EXPECT_TRUE(s.tw.web.callsTo(PNG_REMOTE).empty());
        EXPECT_NE(s.tw.world.find("SERVER"), nullptr);
    }
    StartScene s;
    s.tw.web.reply(PNG_REMOTE, eng::WebResult::success(picture("51", "SLOW", "http://pics.example/s.png", 5)));
    // The held download never completes, so the sequence stays on this picture and only the button
    // can end it.
    s.tw.web.reply("http://pics.example/s.png", eng::WebResult::success(png()), eng::FakeWeb::Delivery::Held);
    // 9.9 and then 0.2 more bracket the ten seconds after which the button appears.
    s.tw.advance(9.9);
    eng::Object* cancel = s.tw.world.findAny("CANCEL");
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->activeSelf());
    s.tw.advance(0.2);
    EXPECT_TRUE(cancel->activeSelf());
    s.tw.tap("CANCEL");
    EXPECT_TRUE(s.log.contains("cancel"));
    s.runToLobby();
    EXPECT_NE(s.tw.world.find("SERVER"), nullptr);
    // The abandoned download must leave no file behind.
    EXPECT_FALSE(s.exists("SLOW"));
}

} // namespace
