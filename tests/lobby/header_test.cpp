// The header, the cashier overlay and its navigation, and the avatar picker, through taps on named objects.
#include <gtest/gtest.h>

#include <string>

#include "economy/VALUES.h"
#include "economy/numbers.h"
#include "engine/object.h"
#include "engine/world.h"
#include "lobby/HUB.h"
#include "lobby/cards.h"
#include "lobby/header.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

// Drives the lobby through taps on named objects and a few direct calls, then reads back store
// keys, text boxes and panel handles. The tests that need a scene build a fresh LobbyWorld and
// call open(), which runs the start room's jump to its end before the first tap. Opening or
// closing the overlay takes time, so the clock is advanced before its state is read, while a page
// change inside it is checked right after the tap. The text helper expects its box to exist and to
// carry a TextBox.
std::string text(LobbyWorld& w, const char* box) { return w.tw.world.findAny(box)->get<eng::TextBox>()->text; }

TEST(Header, LongNamesAreCutAfterEighteenCharacters) {
    struct Row {
        const char* name;
        const char* line;
    };
    // Eighteen characters fit whole. Nineteen are cut to the first fifteen plus three dots, which
    // makes eighteen again. Angle brackets are escaped because text boxes read them as tags, such
    // as <ICON>.
    const Row rows[] = {
        {"abcdefghijklmnopqr", "ABCDEFGHIJKLMNOPQR - Level 7]"},
        {"abcdefghijklmnopqrs", "ABCDEFGHIJKLMNO... - Level 7]"},
        {"ñandú", "ñANDú - Level 7]"}, // only ASCII letters change case
        {"a<b>", "A&lt;B&gt; - Level 7]"},
    };
    for (const Row& r : rows) EXPECT_EQ(lobby::headerLine(r.name, 7), r.line) << r.name;
    // The jackpot name uses the same limit of eighteen but drops to fifteen letters without the
    // dots.
    EXPECT_EQ(lobby::jackpotName("abcdefghijklmnopqrs"), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(lobby::jackpotName("abcdefghijklmnopqr"), "ABCDEFGHIJKLMNOPQR");
}

TEST(Header, ABalanceChangeRewritesTheHeader) {
    LobbyWorld w;
    w.open();
    eng::Store& s = w.tw.store;
    s.setString("USER_FB_first_name", "Ana");
    s.setInt("VIP", 2);
    s.setInt("EXP_VIP", 2500);
    s.setInt("USER_CONECTADO", 2);
    // The keys above go straight into the store, so this call is what has to bring them to the
    // screen.
    w.tw.world.findComponent<VALUES>("VALUES")->CHANGE_BALANCE(1000);
    EXPECT_NE(text(w, "TX_HEADER_0").find("ANA - Level 0]"), std::string::npos);
    // The balance is read back after the change, so the check holds for whatever amount the
    // profile started with.
    const std::string line = text(w, "TX_HEADER_1");
    EXPECT_NE(line.find(economy::formatN0(s.getLong("BALANCE"))), std::string::npos) << line;
    // The icon is one above the stored level: VIP 2 shows 3.
    EXPECT_NE(line.find("<ICON>3</ICON> 2,500"), std::string::npos) << line;
    EXPECT_TRUE(w.tw.world.find("LOGIN")) << "a guest sees the login button";
}

TEST(Header, LevelBracket) {
    // The pairs sit on the edges: 2 is still in bracket 1 and 3 opens bracket 2; 9 is still in
    // bracket 4 and 10 opens bracket 5.
    const int rows[][2] = {{0, 1}, {2, 1}, {3, 2}, {5, 3}, {7, 4}, {9, 4}, {10, 5}, {15, 6}, {52, 13}};
    for (const auto& r : rows) EXPECT_EQ(lobby::levelBracket(r[0]), r[1]) << r[0];
}

TEST(Cashier, MenuButtonsNavigateAndTheBackKeyCloses) {
    LobbyWorld w;
    w.open();
    HUB& hub = w.hub();
    w.tw.tap("HUB_MENU");
    w.tw.advance(1);
    EXPECT_EQ(hub.PANEL_ACTUAL.get(), hub.PANEL_INICIAL.get());
    // The open overlay holds the stage still; the same flag must come back once the cashier is
    // closed.
    EXPECT_FALSE(w.stage().MOVER());
    EXPECT_TRUE(w.tw.world.find("CAJERO_EXIT")) << "the first page has the close button";
    w.tw.tap("CAJERO_IRA_VIPINFO");
    EXPECT_EQ(hub.PANEL_ACTUAL.get(), hub.PANEL_VIPINFO.get());
    EXPECT_FALSE(hub.PANEL_INICIAL->activeSelf());
    EXPECT_TRUE(w.tw.world.find("CAJERO_IRA_INICIAL")) << "a page behind the first has the back button";
    w.tw.tap("CAJERO_IRA_INICIAL");
    EXPECT_EQ(hub.PANEL_ACTUAL.get(), hub.PANEL_INICIAL.get());
    w.tw.driver.back();
    w.tw.advance(1);
    EXPECT_FALSE(hub.PANEL_ACTUAL);
    EXPECT_TRUE(w.stage().MOVER());
    EXPECT_FALSE(w.tw.world.find("CAJERO"));
}

TEST(Cashier, ReopenedWithinHalfASecondStaysOpen) {
    struct Row {
        const char* what;
        bool byTap; // the menu button, or the back-end's inactive-device page
    };
    // A new world for each route, so the pending hide belongs to this row's own close.
    for (const Row r : {Row{"menu button", true}, Row{"inactive-device page", false}}) {
        LobbyWorld w;
        w.open();
        HUB& hub = w.hub();
        w.tw.tap("HUB_MENU");
        w.tw.advance(1);
        w.tw.tap("CAJERO_EXIT");
        w.tw.advance(0.2); // the close's panel hide is still pending
        if (r.byTap)
            w.tw.tap("HUB_MENU");
        else
            hub.NOACTIVO(true);
        // Long enough for the first close's delayed hide to come due; if it were still in force it
        // would switch off the page just reopened.
        w.tw.advance(1);
        eng::Object* page = (r.byTap ? hub.PANEL_INICIAL : hub.PANEL_ACTIVO).get();
        EXPECT_EQ(hub.PANEL_ACTUAL.get(), page) << r.what;
        // Checks the parents too: an active page under a hidden overlay would fail here.
        EXPECT_TRUE(page->activeInHierarchy()) << r.what;
        EXPECT_FALSE(w.stage().MOVER()) << r.what << ": the overlay still holds the stage";
    }
}

TEST(Cashier, BlockedMenusStopTheHeaderButtonsButNotTheVipCard) {
    LobbyWorld w;
    w.open();
    HUB& hub = w.hub();
    hub.BLOCK_MENUS = true;
    w.tw.tap("HUB_VIP");
    w.tw.tap("HUB_MENU");
    w.tw.advance(1);
    EXPECT_FALSE(hub.PANEL_ACTUAL);
    hub.BLOCK_MENUS = false;
    w.tw.tap("HUB_MENU");
    w.tw.advance(1);
    // Tapped while the first page is open, so it must not change the page; the page's own button
    // below does.
    w.tw.tap("TARJETA_VIP");
    EXPECT_FALSE(hub.PANEL_ACTUAL.get() == hub.PANEL_VIP.get()) << "only with no panel shown";
    w.tw.tap("CAJERO_IRA_VIP");
    EXPECT_EQ(hub.PANEL_ACTUAL.get(), hub.PANEL_VIP.get());
}

TEST(Avatars, PickerCellsAndAGuestsFirstAvatar) {
    LobbyWorld w;
    w.open();
    eng::Store& s = w.tw.store;
    // Cells count from zero along rows of nine: 35 is column 35 % 9 = 8, row 35 / 9 = 3, and rows
    // run downwards.
    EXPECT_EQ(lobby::pickerCell(35, 9).x, 8 * 0.626f);
    EXPECT_EQ(lobby::pickerCell(35, 9).y, -3 * 0.626f);
    const eng::Object* frame = w.tw.world.findAny("MARCO_18");
    ASSERT_TRUE(frame);
    // Frame 18 is index 17 in rows of six: column 17 % 6 = 5, row 17 / 6 = 2, then shifted by the
    // grid's origin.
    EXPECT_FLOAT_EQ(frame->transform.position.x, 5 * 0.626f - 1.75f);
    EXPECT_FLOAT_EQ(frame->transform.position.y, -2 * 0.626f + 0.55f);
    ASSERT_TRUE(w.tw.world.findAny("AVATAR_36"));
    EXPECT_FALSE(w.tw.world.findAny("AVATAR_1")) << "the social picture's cell is the scene's";

    w.tw.tap("IR_AVATAR");
    w.tw.advance(1);
    w.tw.tap("AVATAR_12");
    EXPECT_EQ(s.getInt("USER_AVATAR"), 12);
    EXPECT_EQ(w.tw.world.findAny("HEADER_AVATAR")->get<eng::SpriteRenderer>()->sprite, "ava12");
    s.setInt("USER_CONECTADO", 2);
    // Asks for avatar 1 as a guest; the choice of 12 made above must survive.
    w.tw.world.findComponent<CARTELERIA>("CARTELERIA")->CHANGEAVATAR(nullptr, 1);
    EXPECT_EQ(s.getInt("USER_AVATAR"), 12) << "a guest is offered the login instead";
}

} // namespace
