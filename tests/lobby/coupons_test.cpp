// The cashier's coupon page played by taps against a scripted back-end: entering pairs, coupon and friend's
// codes that the back-end grants, refuses or finds used, the own-code page, and the referral card: drawn once
// per code at the screen's size, cut to its centred square, and never made from a stored code that is no code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/world.h"
#include "lobby/coupons.h"
#include "lobby/share_card.h"
#include "tests/lobby/lobby_world.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_backend.h"

namespace {

using lobby_world::LobbyWorld;
using testing_support::readFile;
using testing_support::writeFile;

// Five two-digit pairs joined by dashes, the one shape from which a referral card is made.
constexpr const char* GOOD_CODE = "12-34-56-78-90";

// The lobby with the cashier open on the coupon page; the back-end answers each endpoint with its scripted
// reply, else as the test back-end does by default.
class Desk {
public:
    Desk() {
        // Set before the lobby opens and before any card is drawn, so that the pictures land in
        // this test's own folder.
        w.tw.world.services().dataFolder = dir.path();
        w.tw.web.setHandler([this](const eng::WebCall& call) {
            // The part after the last slash picks the reply. The tables are read at the time of
            // the call, so a test can still fill them after the desk is built. An endpoint marked
            // offline fails even if it also has a scripted reply.
            const std::string endpoint = call.url.substr(call.url.rfind('/') + 1);
            if (offline.count(endpoint)) return eng::WebResult::failure("could not connect");
            auto it = replies.find(endpoint);
            return eng::WebResult::success(it != replies.end() ? it->second : testing_support::defaultReply(endpoint));
        });
        w.open();
        w.tw.store.setInt("USER_ID", 55);
        w.tw.tap("HUB_MENU");
        w.tw.advance(1);
        w.tw.tap("CAJERO_IRA_COUPON");
        w.tw.frames(1);
    }

    // Members are destroyed in reverse order, so the folder outlives the world that writes into
    // it.
    testing_support::TempDir dir;
    LobbyWorld w;
    std::map<std::string, std::string> replies;
    std::set<std::string> offline;

    Coupons& page() { return *w.tw.world.findComponent<Coupons>("SCRIPT"); }
    // The keys are named without padding: 7 taps "ICON_7", though the entry then reads "07".
    void pairs(std::initializer_list<int> taps) {
        for (int n : taps) w.tw.tap("ICON_" + std::to_string(n));
    }
    bool shown(const char* name) { return w.tw.world.find(name) != nullptr; }
    std::string line() { return w.tw.world.findAny("TX_COUPON_ERROR")->get<eng::TextBox>()->text; }
    std::string text(const char* box) { return w.tw.world.findAny(box)->get<eng::TextBox>()->text; }
    int64_t balance() { return w.tw.store.getLong("BALANCE"); }
    // Matches on the slash plus the full endpoint name, so "CODE_REF.php" does not also pick up a
    // longer name that ends the same way.
    std::vector<eng::WebCall> posted(const std::string& endpoint) {
        std::vector<eng::WebCall> out;
        for (const eng::WebCall& c : w.tw.web.calls())
            if (c.url.ends_with("/" + endpoint)) out.push_back(c);
        return out;
    }
    std::string field(const eng::WebCall& call, const std::string& name) {
        for (const auto& [k, v] : call.fields)
            if (k == name) return v;
        return "<none>";
    }
    std::vector<eng::Call> shares() { return w.tw.platform.calls().named("share"); }
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
    // The share button is on the own-code page, so that page is opened first. The two seconds
    // cover a possible fetch of the code, the drawing and the share call.
    void share() {
        w.tw.tap("COUPON_REF");
        w.tw.tap("COUPON_SHARE");
        w.tw.advance(2);
    }
};

// A message carries a line break inside its style tags; a cleared line is just the empty tags,
// which the tests compare separately.
std::string styled(const std::string& line) { return "<GENERAL>" + line + "\n</GENERAL>"; }

TEST(CouponEntry, PairsFillTheRowUpToItsLength) {
    Desk d;
    d.pairs({7, 42, 3, 9});
    EXPECT_EQ(d.page().CODE_CUPON, "07-42-03") << "a fourth pair is ignored";
    const char* looks[] = {"ICON_7", "ICON_42", "ICON_3"};
    // Each place in the row takes on the look of the key that was tapped, in the order of the
    // taps.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(d.page().MR_COUPON[i]->material().name, looks[i]) << i;

    // Switches from a coupon's three pairs to the five pairs of a friend's code.
    d.w.tw.tap("P_REFERIDOS");
    EXPECT_EQ(d.page().CODE_CUPON, "") << "a change of mode resets the entry";
    EXPECT_EQ(d.page().MR_COUPON[0]->material().name, "M_invisible");
    EXPECT_TRUE(d.shown("COUPON_R5"));
    EXPECT_FALSE(d.shown("COUPON_R3"));
    d.pairs({1, 2, 3, 4});
    d.w.tw.tap("COUPON_CHECK");
    d.w.tw.advance(1);
    EXPECT_TRUE(d.posted("CODE_REF_CHECK.php").empty()) << "four pairs of five check nothing";
    // The keys stay in view, so the player can go on and enter the missing pair.
    EXPECT_TRUE(d.shown("MATRIZ"));
    d.w.tw.tap("COUPON_REF");
    d.w.tw.tap("COUPON_BACK");
    EXPECT_TRUE(d.shown("COUPON_R5")) << "back keeps the mode and shows its row";
    EXPECT_FALSE(d.shown("COUPON_R3"));
    // The visit to the other page has also emptied the entry. If the four earlier pairs were still
    // there, the first tap would have completed the row as 01-02-03-04-01 and the 99 would have
    // been ignored.
    d.pairs({1, 2, 3, 4, 99});
    EXPECT_EQ(d.page().CODE_CUPON, "01-02-03-04-99");
    // Both rows share one array: places 0 to 2 belong to the three-pair row and 3 to 7 to the
    // five-pair row, so the fifth pair is at index 7.
    EXPECT_EQ(d.page().MR_COUPON[7]->material().name, "ICON_99");
    d.w.tw.tap("COUPON_RESET");
    // The counter must go back along with the text, or the next pair would be put in the wrong
    // place.
    EXPECT_EQ(d.page().MODO_COUPON_NUMBER, 0);
    EXPECT_EQ(d.page().CODE_CUPON, "");
}

TEST(CouponCheck, TheBackEndsVerdictIsTheLine) {
    struct Row {
        const char* name;
        bool coupon;
        const char* endpoint;
        const char* reply; // nullptr: no connection
        const char* line;
        int64_t coins;
    };
    // For a grant, the page builds the line from the mode and the amount, so 5000 reads "5,000".
    // For a refusal it shows the back-end's own words, with angle brackets escaped so that they
    // are not taken for style tags.
    const Row rows[] = {
        {"good coupon", true, "COUPON.php", R"({"COUPON_MODO":"COIN","COUPON_ID":"17","COUPON_PARAM_1":"5000"})",
         "YOU HAVE RECEIVED 5,000 COINS", 5'000},
        {"bad coupon", true, "COUPON.php", R"({"COUPON_ERROR":"THIS COUPON DOES NOT EXIST"})",
         "THIS COUPON DOES NOT EXIST", 0},
        {"used coupon", true, "COUPON.php", R"({"COUPON_ERROR":"COUPON ALREADY USED <1>"})",
         "COUPON ALREADY USED &lt;1&gt;", 0},
        {"coupon offline", true, "COUPON.php", nullptr, "NO TIENES INTERNET", 0},
        {"good friend's code", false, "CODE_REF_CHECK.php", R"({"COUPON_MODO":"REFERIR","COUPON_PARAM_1":"10000"})",
         "YOU USED A FRIEND'S CODE. YOU GET 10,000 COINS", 10'000},
        {"bad friend's code", false, "CODE_REF_CHECK.php", R"({"COUPON_ERROR":"INVALID CODE"})", "INVALID CODE", 0},
        {"used friend's code", false, "CODE_REF_CHECK.php", R"({"COUPON_ERROR":"YOU ALREADY USED A CODE"})",
         "YOU ALREADY USED A CODE", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Desk d;
        if (r.reply)
            d.replies[r.endpoint] = r.reply;
        else
            d.offline.insert(r.endpoint);
        // Read before the tap, since only the difference counts; a refused code or a lost
        // connection must leave it at 0.
        const int64_t before = d.balance();
        if (!r.coupon) d.w.tw.tap("P_REFERIDOS");
        if (r.coupon)
            d.pairs({7, 42, 3});
        else
            d.pairs({1, 2, 3, 4, 5});
        d.w.tw.tap("COUPON_CHECK");
        // Checked before any time passes, while the request is still open. The keys are hidden
        // meanwhile, so the entry cannot be changed under a running check.
        EXPECT_TRUE(d.shown("YIELD")) << "the waiting sign is up while the request runs";
        EXPECT_FALSE(d.shown("MATRIZ"));
        d.w.tw.advance(1);
        EXPECT_FALSE(d.shown("YIELD"));
        EXPECT_TRUE(d.shown("COUPON_MENSAJE"));
        EXPECT_EQ(d.line(), styled(r.line));
        EXPECT_EQ(d.balance() - before, r.coins);
        const std::vector<eng::WebCall> calls = d.posted(r.endpoint);
        ASSERT_EQ(calls.size(), 1u);
        // The code is sent as displayed, with padded pairs and dashes, and a single call is made
        // for the tap.
        EXPECT_EQ(d.field(calls[0], "COUPON"), r.coupon ? "07-42-03" : "01-02-03-04-05");
    }
}

TEST(CouponCheck, TheOwnCodesUsesArePaidAndCounted) {
    struct Row {
        int friends;
        const char* count;
        const char* won;
    };
    // Each friend is worth 25,000 coins, so 3 give 75,000. The largest 32-bit count gives
    // 53,687,091,175,000, which fits only if the product is computed in 64 bits.
    const Row rows[] = {
        {0, "0", "0"}, {3, "3", "75,000"}, {std::numeric_limits<int32_t>::max(), "2147483647", "53,687,091,175,000"}};
    Desk d;
    for (const Row& r : rows) {
        d.w.tw.store.setInt("REFERIDOS", r.friends);
        // Leaving the page and coming back makes it read the stored count again; the same desk
        // serves every row.
        d.w.tw.tap("COUPON_BACK");
        d.w.tw.tap("COUPON_REF");
        EXPECT_EQ(d.text("TX_COUPON_REFERIDOS"),
                  std::string("<GENERAL>REFERRED FRIENDS:\n\n") + r.count + "</GENERAL>");
        EXPECT_EQ(d.text("TX_COUPON_REFERIDOS_COIN"), std::string("<GENERAL>TOTAL WON:\n\n") + r.won + "</GENERAL>");
    }

    // The first parameter is the number of new uses to pay, here 1 x 25,000. The second is the
    // total so far: it replaces the stored count, which the last row above left at its maximum,
    // and is not added to it.
    d.replies["CODE_MIREF_CHECK.php"] = R"({"COUPON_MODO":"REFERIDO","COUPON_PARAM_1":"1","COUPON_PARAM_2":"4"})";
    const int64_t before = d.balance();
    d.w.tw.tap("COUPON_CHECK_REF");
    d.w.tw.advance(1);
    EXPECT_EQ(d.line(), styled("YOUR CODE HAS BEEN USED ONCE. YOU GET 25,000 COINS"));
    EXPECT_EQ(d.balance() - before, 25'000);
    EXPECT_EQ(d.w.tw.store.getInt("REFERIDOS"), 4);

    // Without a connection this check fails silently: the page shows no line.
    d.offline.insert("CODE_MIREF_CHECK.php");
    // Reopening the page clears the line of the check before, so the empty line below shows that
    // the failed request wrote nothing.
    d.w.tw.tap("COUPON_BACK");
    d.w.tw.tap("COUPON_REF");
    d.w.tw.tap("COUPON_CHECK_REF");
    d.w.tw.advance(1);
    EXPECT_TRUE(d.shown("COUPON_MENSAJE"));
    EXPECT_EQ(d.line(), "<GENERAL></GENERAL>");
}

TEST(ReferralCode, OnlyFivePairsJoinedByDashesAreACode) {
    // Pairs run from 00 to 99, and a leading zero is read as decimal: "05" is 5.
    EXPECT_EQ(lobby::referralPairs("00-99-05-10-42"), (std::array<int, 5>{0, 99, 5, 10, 42}));
    // The code becomes a file name, so its shape is checked character by character. A lenient
    // number parser would accept the leading blank or plus sign of the last two, and the path
    // characters must not get through either.
    for (const char* bad : {"", "12-34-56-78-9", "12-34-56-78-9a", "12-34-56-78-901", "12_34-56-78-90",
                            "12-34-56-78-90-", "../../../etc/x", "12-34-56-78/90", " 2-34-56-78-90", "+1-34-56-78-90"})
        EXPECT_FALSE(lobby::referralPairs(bad)) << bad;
}

TEST(ShareCard, TheCropIsTheCentredSquareOfTheShorterSide) {
    struct Row {
        int width, height;
        lobby::SquareCrop crop;
    };
    // The longer side loses half the difference at its start: (1920 - 1080) / 2 = 420. An odd
    // difference is rounded down: 4 x 7 starts at 3 / 2 = 1, and 5 x 4 at 0. A side of 0 gives an
    // empty crop.
    const Row rows[] = {{1920, 1080, {420, 0, 1080}},
                        {1080, 1920, {0, 420, 1080}},
                        {720, 720, {0, 0, 720}},
                        {5, 4, {0, 0, 4}},
                        {4, 7, {0, 1, 4}},
                        {0, 600, {}}};
    for (const Row& r : rows)
        EXPECT_EQ(lobby::centredSquare(r.width, r.height), r.crop) << r.width << " x " << r.height;

    // Each pixel's red channel holds its index, rows top first.
    auto numbered = [](int width, int height) {
        // Numbered pixels show exactly which ones a crop keeps, which would also reveal swapped
        // axes or a wrong row length.
        eng::Texture t{width, height, {}};
        for (int i = 0; i < width * height; ++i) t.rgba.insert(t.rgba.end(), {uint8_t(i), 0, 0, 255});
        return t;
    };
    auto reds = [](const eng::Texture& t) {
        std::vector<int> out;
        for (std::size_t i = 0; i < t.rgba.size(); i += 4) out.push_back(t.rgba[i]);
        return out;
    };
    // The 4 x 2 picture has the rows 0 to 3 and 4 to 7. Its 2 x 2 square starts at column 1 and
    // keeps 1, 2 and 5, 6. The 2 x 4 picture starts at row 1 instead and keeps 2 to 5.
    EXPECT_EQ(reds(lobby::cropTexture(numbered(4, 2), lobby::centredSquare(4, 2))), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(reds(lobby::cropTexture(numbered(2, 4), lobby::centredSquare(2, 4))), (std::vector<int>{2, 3, 4, 5}));
}

// Pixels of the card's ink (the code and its frame) in a decoded picture.
int inkPixels(const eng::Texture& t) {
    int n = 0;
    // Counts strong red with little blue, four bytes to a pixel. Limits are used instead of exact
    // values because JPEG compression shifts the colours slightly.
    for (std::size_t i = 0; i < t.rgba.size(); i += 4) n += t.rgba[i] > 200 && t.rgba[i + 2] < 120;
    return n;
}

TEST(ShareCard, TheStoredCodeIsDrawnOnceAtTheShortSideAndShared) {
    struct Row {
        float width, height;
    };
    for (const Row r : {Row{1280, 720}, Row{720, 1280}, Row{900, 900}}) {
        SCOPED_TRACE(std::to_string(int(r.width)) + " x " + std::to_string(int(r.height)));
        Desk d;
        eng::Settings settings;
        settings.shareInfoPage = "https://info.example/";
        // The services hold a plain pointer to this local object, so it has to stay alive until
        // the pointer is cleared at the end of the loop body.
        d.w.tw.world.services().settings = &settings;
        d.w.tw.store.setString("MICODEREF", GOOD_CODE);
        d.w.tw.tap("COUPON_REF");
        // Changed after the page is open, so the card has to follow the screen size at the time of
        // the share and not an earlier one.
        d.w.tw.world.input().setScreenSize({r.width, r.height});
        d.w.tw.tap("COUPON_SHARE");
        d.w.tw.advance(2);
        // The file is named after the code, which is how a later share finds the picture already
        // drawn.
        const std::string path = d.dir.file(std::string(GOOD_CODE) + ".jpg");
        const eng::ImageDecode card = eng::decodeImage(readFile(path));
        ASSERT_TRUE(card.ok()) << card.error;
        const int side = int(std::min(r.width, r.height));
        EXPECT_EQ(card.texture->width, side);
        EXPECT_EQ(card.texture->height, side);
        // More ink pixels than one side is long, so a blank or nearly blank background cannot
        // pass.
        EXPECT_GT(inkPixels(*card.texture), side) << "the code is on the picture";
        ASSERT_EQ(d.shares().size(), 1u);
        EXPECT_TRUE(d.shares()[0].args[0].ends_with("Download it for free at: https://info.example/"));
        EXPECT_EQ(d.shares()[0].args[1], path);
        EXPECT_TRUE(d.posted("CODE_REF.php").empty()) << "a stored code is not fetched";
        EXPECT_FALSE(d.page().isProcessing);
        // The settings are destroyed before the desk, being declared after it, so the pointer is
        // cleared first.
        d.w.tw.world.services().settings = nullptr;
    }
}

TEST(ShareCard, AStoredPictureIsSharedUnchangedAndAMissingCodeIsFetched) {
    Desk d;
    d.replies["CODE_REF.php"] = R"({"MICODEREF":"01-02-03-04-05"})";
    const std::string earlier = d.dir.file("01-02-03-04-05.jpg");
    // This is not a picture at all: had the card been drawn again, the content would differ.
    // Sharing must go by the file's presence alone.
    writeFile(earlier, "an earlier card");
    d.share();
    ASSERT_EQ(d.posted("CODE_REF.php").size(), 1u);
    // The fetched code is kept in the store, so that a later share need not ask for it.
    EXPECT_EQ(d.w.tw.store.getString("MICODEREF"), "01-02-03-04-05");
    EXPECT_EQ(readFile(earlier), "an earlier card") << "the card is drawn once per code";
    ASSERT_EQ(d.shares().size(), 1u);
    EXPECT_EQ(d.shares()[0].args[1], earlier);
}

TEST(ShareCard, AStoredCodeThatIsNoCodeMakesNoCardAndNoShare) {
    for (const char* bad : {"../../evil", "12-34-56-78-9", "12-34-56-78-90/x", ""}) {
        SCOPED_TRACE(bad);
        Desk d;
        eng::log::Capture log;
        d.w.tw.store.setString("MICODEREF", bad);
        d.w.tw.tap("COUPON_REF");
        // Puts a known line on the page, so the check below can tell that the failed share left it
        // alone.
        d.page().COUPON_ERROR("AN EARLIER LINE");
        d.w.tw.tap("COUPON_SHARE");
        d.w.tw.advance(2);
        EXPECT_EQ(d.posted("CODE_REF.php").size(), 1u) << "it counts as missing: fetched again";
        // The fetch brings no usable code here either, so nothing may be written, neither in the
        // data folder nor under a path taken from the code.
        EXPECT_TRUE(d.files().empty());
        EXPECT_TRUE(d.shares().empty());
        EXPECT_EQ(d.line(), styled("AN EARLIER LINE"));
        EXPECT_FALSE(d.shown("YIELD"));
        EXPECT_TRUE(log.contains("referral card not shared: MICODEREF"));
        // The flag must be released on this failing path too; left set, it would make the page
        // ignore each later tap.
        EXPECT_FALSE(d.page().isProcessing) << "a later tap may try again";
    }
}

TEST(ShareCard, ASecondTapWhileTheCardIsPreparedSharesOnce) {
    Desk d;
    d.replies["CODE_REF.php"] = R"({"MICODEREF":"01-02-03-04-05"})";
    d.w.tw.tap("COUPON_REF");
    d.w.tw.tap("COUPON_SHARE");
    // The first tap is still waiting for its code, so this one must be dropped: no second fetch
    // and no second share.
    d.w.tw.tap("COUPON_SHARE");
    d.w.tw.advance(2);
    EXPECT_EQ(d.posted("CODE_REF.php").size(), 1u);
    EXPECT_EQ(d.shares().size(), 1u);
    d.w.tw.tap("COUPON_SHARE");
    d.w.tw.advance(2);
    EXPECT_EQ(d.shares().size(), 2u) << "once done, the card can be shared again";
}

} // namespace
