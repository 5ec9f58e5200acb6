// The tournament panel and the next-tournament countdowns: the pool and prize rules as values, and the panel
// in the lobby fed by back-end replies the way the link applies them (rows around the player's place, the
// countdown, the state), the next tournaments' countdowns and their due request, and the rivals' pictures.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "backend/CONECT_BD.h"
#include "economy/text_ops.h"
#include "engine/display.h"
#include "engine/image.h"
#include "engine/object.h"
#include "engine/web.h"
#include "lobby/NEXTTOURNAMENT.h"
#include "lobby/TOURNAMENT.h"
#include "lobby/tournament_rules.h"
#include "tests/lobby/lobby_world.h"

namespace {

using lobby_world::LobbyWorld;

TEST(TournamentRules, PoolPrizesAndListByPlayerCount) {
    struct Row {
        int players, multi;
        int64_t pool;
        int place;
        int64_t prize;
    };
    // Each pool is players x a factor for the player count x multiplier x 1,000. The factor is 1
    // for 9 players, 4 for 30, 32 for 250 and 256 for 600, so 600 players at multiplier 2 give 600
    // x 256 x 2 x 1,000 = 307,200,000.
    const Row rows[] = {
        {9, 3, 27'000, 3, 5'400},        // 20 % of the pool
        {9, 3, 27'000, 4, 0},            // three places paid
        {30, 1, 120'000, 1, 50'400},     // 42 %
        {30, 1, 120'000, 11, 0},         // ten places paid
        {30, 0, 120'000, 10, 1'800},     // a multiplier of 0 counts as 1; #6-10 get 1.5 %
        {250, 1, 8'000'000, 75, 16'000}, // #51-100 at 0.2 %, the bracket pays 75
        {250, 1, 8'000'000, 76, 0},
        {600, 2, 307'200'000, 250, 30'720}, // 0.01 % of the last column
        {-5, 1, 0, 1, 0},                   // a negative count has no pool
    };
    for (const Row& r : rows) {
        // The computed pool is passed on to placePrize, so a wrong pool shows up in the prize
        // check as well.
        const int64_t pool = lobby::prizePool(r.players, r.multi);
        EXPECT_EQ(pool, r.pool) << r.players << " x" << r.multi;
        EXPECT_EQ(lobby::placePrize(r.players, pool, r.place), r.prize) << r.players << " #" << r.place;
    }
    // The pool no longer fits 32 bits well before the top bracket's players run out, and never wraps.
    EXPECT_EQ(lobby::prizePool(5'000, 1'000), int64_t{5'000} * 512 * 1'000 * 1'000);
    // The product of the two largest ints is about 4.6e18 and still fits 64 bits; the further
    // factors push it past 9.2e18, so the result must stop at the maximum.
    EXPECT_EQ(lobby::prizePool(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()),
              std::numeric_limits<int64_t>::max());

    // The shares for three paid places are 50, 25 and 20 %: 4,500, 2,250 and 1,800 of 9,000. Each
    // line ends in a line break, the last one too.
    EXPECT_EQ(lobby::ALLPREMIOS(9, 9'000), "#1 4,500\n#2 2,250\n#3 1,800\n");
    // Neighbouring places with the same prize share one line. The last group is cut where the paid
    // places end: the 0.2 % share covers #51-100, but 250 players pay 75 places, so the line reads
    // #51-75.
    EXPECT_EQ(lobby::ALLPREMIOS(250, 8'000'000),
              "#1 2,640,000\n#2 1,200,000\n#3 640,000\n#4 480,000\n#5 320,000\n#6-10 120,000\n#11-25 80,000\n"
              "#26-50 24,000\n#51-75 16,000\n");
    // A list that runs past #100 carries the words SUMANDO and SUMANDO2 on lines of their own,
    // before and after the #51-100 group; the 250-player list above has neither. The last group
    // again stops at the paid places, here 250.
    EXPECT_EQ(lobby::ALLPREMIOS(500, 256'000'000),
              "#1 84,480,000\n#2 38,400,000\n#3 20,480,000\n#4 15,360,000\n#5 10,240,000\n#6-10 3,840,000\n"
              "#11-25 1,792,000\n#26-50 768,000\nSUMANDO\n#51-100 256,000\nSUMANDO2\n#101-200 102,400\n"
              "#201-250 25,600\n");
    // The count after AWARDED is the number of paid places, and the list below it is the one
    // ALLPREMIOS gives for the same players and pool.
    EXPECT_EQ(lobby::poolText(9, 9'000), "PLAYERS\nONLINE: 9\n\nAWARDED: 3\n#1 4,500\n#2 2,250\n#3 1,800\n");
}

TEST(TournamentRules, RivalNamesAreCutBeforeTheyAreEscaped) {
    // Names of up to 15 characters stay whole; from 16 on, the first 12 are kept and three dots
    // added, which makes 15 again. The count is in characters, not bytes, so "ñ" and "ú" take one
    // place each, and they keep their lower case while the ASCII letters are raised.
    const struct {
        std::string name, markup;
    } rows[] = {
        {"maria", "MARIA"},
        {"fifteen chars!!", "FIFTEEN CHARS!!"},
        {"sixteen letters!", "SIXTEEN LETT..."},
        {"ñandú the great one", "ñANDú THE GR..."},
        // Twelve whole escapes and the dots: cutting the escaped text would split one.
        {std::string(16, '<'), economy::escapeMarkup(std::string(12, '<')) + "..."},
        {"a&b", "A&amp;B"},
    };
    for (const auto& r : rows) EXPECT_EQ(lobby::rivalName(r.name), r.markup) << r.name;
}

TEST(TournamentRules, NextTournamentEntries) {
    // One entry that can't be read refuses all three. A name and a whole number of seconds within
    // the int range are needed around the "%", and the special entry needs a second word in its
    // name. A negative time is accepted: that tournament is already due.
    const struct {
        const char *a, *b, *special;
        bool read;
    } rows[] = {
        {"Daily%3600", "Night%7200", "Big Sunday%90000", true},
        {"Daily", "Night%7200", "Big Sunday%90000", false},      // no "%"
        {"Daily%soon", "Night%7200", "Big Sunday%90000", false}, // not a number
        {"Daily%3600", "Night%72x", "Big Sunday%90000", false},
        {"Daily%3600", "Night%7200", "Sunday%90000", false},     // no second word
        {"Daily%99999999999", "Night%1", "Big Sunday%1", false}, // past the int range
        {"Daily%-5", "Night%1", "Big Sunday%1", true},
    };
    for (const auto& r : rows) {
        std::string why;
        const auto read = lobby::parseNextTournaments(r.a, r.b, r.special, &why);
        EXPECT_EQ(read.has_value(), r.read) << r.a << " " << r.b << " " << r.special;
        // The reason is filled in exactly when the entries are refused; each row starts with a
        // fresh string, so no reason carries over.
        EXPECT_EQ(why.empty(), r.read);
    }
    // The reason is optional, so null is passed for it here. The special's name is the second word
    // alone: "Big Sunday Cup" gives "Sunday".
    const auto read = lobby::parseNextTournaments("Daily%3600", "Night%7200", "Big Sunday Cup%90000", nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->next1.name, "Daily");
    EXPECT_EQ(read->next1.seconds, 3600);
    EXPECT_EQ(read->special.name, "Sunday");
    EXPECT_EQ(read->special.seconds, 90000);
}

// The lobby with the panel in view, fed through the link's dispatcher.
struct Panel {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // two references below are looked up in this lobby's world.
    LobbyWorld w;
    CONECT_BD& link;
    TOURNAMENT& panel;
    Panel()
        : link(*w.tw.world.findComponent<CONECT_BD>("SERVER")),
          panel(*w.tw.world.findComponent<TOURNAMENT>("TOURNAMENT")) {
        w.open();
    }
    void reply(const std::string& json) {
        // A failed ASSERT returns from this helper only, so the calling test runs on, without the
        // half second that fills the rows.
        ASSERT_TRUE(link.RECIBIR_JSON(json)) << json;
        w.tw.advance(0.5); // the rows are filled 0.3 s into the refresh
    }
    // Players, the player's place and four rivals, then the state.
    void rank(int players, int place, const std::string& extra = "") {
        // The extra keys follow the fixed ones, so a test can override a value by repeating its
        // key: the later TORNEO_AVATAR_N0 of "4242" wins over the "5" here. The pictures test
        // relies on that.
        reply(R"({"TORNEO_FIN":"3600","TORNEO_PLAYER":)" + std::to_string(players) + R"(,"TORNEO_YO_POS":")" +
              std::to_string(place) +
              R"(","TORNEO_NAME_N0":"ann","TORNEO_NAME_N1":"bob","TORNEO_NAME_N2":"cy","TORNEO_NAME_N3":"di",)"
              R"("TORNEO_PUNTOS_N0":"10.5","TORNEO_AVATAR_N0":"5","TORNEO_AVATAR_N1":"null")" +
              extra + R"(,"ESTADO":"RANKING"})");
    }
    std::string shown(const eng::Handle<eng::TextBox>& box) { return economy::visibleText(box->text); }
    // Rows count from 1 as in the tables below, while CELDAS counts from 0.
    std::string place(int cell) { return shown(panel.CELDAS[std::size_t(cell - 1)].place); }
    bool rowShown(int cell) { return panel.CELDAS[std::size_t(cell - 1)].go->activeSelf(); }
};

TEST(TournamentPanel, RowsStandAroundThePlayersPlace) {
    const struct {
        const char* name;
        int players, place, own;
        std::array<const char*, 4> places; // rows 1 to 4; the own row is not read
        // The player's own row is hidden and the YO object stands in its place. In the middle of
        // the list it is row 3, with two rivals above and one below; near either end it moves, so
        // #1 stands in row 1 and #50 of 50 in row 4.
        const char* ownPlace;
    } rows[] = {
        {"first of 50", 50, 1, 1, {"", "#2", "#3", "#4"}, "#1"},
        {"last of 50", 50, 50, 4, {"#47", "#48", "#49", ""}, "#50"},
        {"middle of 50", 50, 20, 3, {"#18", "#19", "", "#21"}, "#20"},
        {"no place yet", 50, 0, 3, {"", "", "", "#1"}, ""},
        {"last of three", 3, 3, 4, {"", "#1", "#2", ""}, "#3"},
        {"first of three", 3, 1, 1, {"", "#2", "#3", ""}, "#1"},
        {"second of two", 2, 2, 2, {"#1", "", "", ""}, "#2"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Panel p;
        p.rank(r.players, r.place);
        EXPECT_EQ(p.panel.MI_STATE, "RANKING");
        EXPECT_EQ(p.panel.aparezco, r.own);
        // Rows are 2 units apart with row 1 at y 0, so own row 3 puts the player at 2 - 6 = -4.
        EXPECT_FLOAT_EQ(p.panel.YO.go->transform.position.y, 2 - 2 * float(r.own));
        for (int c = 1; c <= 4; ++c) {
            // A row without a rival stays active and only its place text is empty, like row 4 for
            // the first of three players.
            EXPECT_EQ(p.rowShown(c), c != r.own) << "row " << c;
            if (c != r.own) {
                EXPECT_EQ(p.place(c), r.places[std::size_t(c - 1)]) << "row " << c;
            }
        }
        EXPECT_EQ(p.shown(p.panel.YO.place), r.ownPlace);
    }
}

TEST(TournamentPanel, RowsShowTheirRivalPrizeAndPicture) {
    Panel p;
    // Place 3 puts the player in row 3. Rivals belong to rows by index, so N2 ("cy") falls on the
    // hidden row and row 4 shows N3 ("di"), not the next unused name.
    p.rank(50, 3); // 400,000 in the pool: 50 players x 8 x 1,000
    EXPECT_EQ(p.panel.PREMIO_POOL, 400'000);
    EXPECT_EQ(p.shown(p.panel.TX_INFO[3]), "400,000 A");
    const TOURNAMENT::Cell& first = p.panel.CELDAS[0];
    EXPECT_EQ(p.shown(first.name), "ANN");
    EXPECT_EQ(p.shown(first.prize), "148,000 E"); // 37 %
    // A half goes to the even whole number, so 10.5 shows as 10, where rounding halves up would
    // give 11.
    EXPECT_EQ(p.shown(first.points), "10 PTS");   // 10.5 to the even neighbour
    EXPECT_EQ(first.avatar->sprite, "ava05");
    EXPECT_EQ(p.shown(p.panel.CELDAS[1].name), "BOB");
    EXPECT_EQ(p.panel.CELDAS[1].avatar->sprite, "ava02") << "avatar 1 (no picture) shows as 2";
    EXPECT_EQ(p.shown(p.panel.CELDAS[3].name), "DI");
    EXPECT_EQ(p.shown(p.panel.YO.prize), "36,000E"); // 9 %
    EXPECT_EQ(p.shown(p.panel.YO.name), "YOU");
    // The first 32 characters are the header up to the line break after "AWARDED: 25"; the prize
    // list behind it is left out of this check.
    EXPECT_EQ(p.shown(p.panel.TX_POOL).substr(0, 32), "PLAYERS\nONLINE: 50\n\nAWARDED: 25\n");
}

TEST(TournamentPanel, RowsAndStateWaitWhileThePanelIsHidden) {
    Panel p;
    // Filled once while visible, so that the values kept from this reply can be told from those of
    // the next.
    p.rank(50, 5);
    p.panel.PANEL->setActive(false);
    p.reply(R"({"TORNEO_PLAYER":60,"TORNEO_NAME_N0":"eve","ESTADO":"START"})");
    EXPECT_EQ(p.panel.MI_STATE, "RANKING");
    EXPECT_EQ(p.panel.OTRO_NAME[0], "ann");
    EXPECT_EQ(p.panel.VAR_PLAYER, 60) << "the pool's inputs go on";
}

TEST(TournamentPanel, BadRowValuesAreRefusedAndMissingOnesGetTheirDefaults) {
    Panel p;
    // Each bad value sits on a different rival, so one refusal can't hide another.
    p.rank(50, 5, R"(,"TORNEO_PUNTOS_N1":"lots","TORNEO_AVATAR_N2":"pic","TORNEO_NAME_N3":"")");
    EXPECT_EQ(p.panel.OTRO_NAME[3], "???");
    EXPECT_EQ(p.panel.OTRO_AVATAR[1], 1) << "\"null\" is no picture";
    EXPECT_FLOAT_EQ(p.panel.OTRO_PUNTOS[1], 0);
    EXPECT_EQ(p.panel.OTRO_AVATAR[2], 0) << "a bad avatar keeps the last one";
    // reply() still expects the link to accept this message: a value that can't be read is dropped
    // by itself and leaves the count at 50 and the place at 5.
    p.reply(R"({"TORNEO_PLAYER":"many","TORNEO_YO_POS":"1.5"})");
    EXPECT_EQ(p.panel.VAR_PLAYER, 50);
    EXPECT_EQ(p.panel.VAR_YO_POS, 5);
}

TEST(TournamentPanel, CountdownEndsInDistributionOnce) {
    Panel p;
    p.rank(50, 5);
    // From 2 the clock shows 1, then 0, and only the tick after that ends it, so a value of 2
    // takes three one-second steps to reach END.
    p.reply(R"({"TORNEO_FIN":"2"})");
    p.w.tw.advance(1);
    EXPECT_EQ(p.shown(p.panel.TX_INFO[0]), "00:00:01");
    p.w.tw.advance(1);
    EXPECT_EQ(p.shown(p.panel.TX_INFO[0]), "00:00:00");
    EXPECT_EQ(p.panel.MI_STATE, "RANKING") << "0 is still running";
    p.w.tw.advance(1);
    EXPECT_EQ(p.shown(p.panel.TX_INFO[0]), "END");
    EXPECT_EQ(p.panel.MI_STATE, "REPARTIR");
    EXPECT_TRUE(p.panel.GRUPOS[TOURNAMENT::DISTRIBUTING]->activeSelf());
    EXPECT_FALSE(p.panel.GRUPOS[TOURNAMENT::RANKING]->activeSelf());
    EXPECT_EQ(p.place(1), "#???");
    // Later ticks find the state switched already: the cells are not written again.
    p.panel.CELDAS[0].place->text = "kept";
    p.w.tw.advance(2);
    EXPECT_EQ(p.panel.CELDAS[0].place->text, "kept");
    EXPECT_EQ(p.panel.MI_STATE, "REPARTIR");
}

TEST(TournamentPanel, ABracketChangePlaysTheX2OnlyAfterTheFirstRow) {
    Panel p;
    p.rank(5, 1); // row 0: the first refresh, and a change from it, stay quiet
    // The bracket changes here too, but from row 0, so X2 stays off; the change from 60 to 120
    // players starts from a later row and shows it.
    p.rank(60, 1);
    EXPECT_FALSE(p.panel.X2->activeSelf());
    p.rank(120, 1);
    EXPECT_TRUE(p.panel.X2->activeSelf());
    EXPECT_EQ(p.panel.X2_ANIMATOR->playRequest, "x2");
}

TEST(TournamentPanel, StartGaugeFillsWithTheStartPoints) {
    // The gauge is full at 5 points. Values outside 0 to 5 leave it empty instead of being
    // clamped, so 6 gives 0 and not 1.
    const struct {
        const char* points;
        float fill;
    } rows[] = {{"2.5", 0.5f}, {"5", 1}, {"6", 0}, {"-1", 0}};
    for (const auto& r : rows) {
        Panel p;
        p.reply(std::string(R"({"TORNEO_PLAYER":30,"PUNTOS_START":")") + r.points + R"(","ESTADO":"START"})");
        // The gauge fills by moving up: y is -4 when empty, -2 at 2.5 points and 0 when full.
        EXPECT_FLOAT_EQ(p.panel.GAUGE->transform.position.y, 4 * r.fill - 4) << r.points;
        EXPECT_EQ(p.shown(p.panel.TX_START[0]), "50,400 A") << "42 % of 120,000";
    }
}

TEST(NextTournament, TicksDownAndAsksWhenTheFirstIsDue) {
    const struct {
        int first;
        bool asks;
    } rows[] = {{3, false}, {0, true}, {-4, true}};
    for (const auto& r : rows) {
        LobbyWorld w;
        auto& next = *w.tw.world.findComponent<NEXTTOURNAMENT>("NEXTTOURNAMENT");
        auto& link = *w.tw.world.findComponent<CONECT_BD>("SERVER");
        ASSERT_TRUE(next.CARGAR_NEXT("Daily%" + std::to_string(r.first), "Night%100", "Big Sunday%200"));
        // Just over one second, enough for one tick and no second one.
        w.tw.advance(1.01);
        EXPECT_EQ(link.CARGANDO_NEXT, r.asks) << r.first;
        // A due first tournament stops the whole tick: 0 and -4 keep their values and the second
        // stays at 100, while a first of 3 goes to 2 and the second to 99.
        EXPECT_EQ(next.NEXT_T_TIME1, r.asks ? r.first : r.first - 1);
        EXPECT_EQ(next.NEXT_T_TIME2, r.asks ? 100 : 99) << "nothing ticks while the first is due";
    }
}

TEST(NextTournament, AMalformedReplyKeepsThePreviousValues) {
    LobbyWorld w;
    w.open();
    auto& next = *w.tw.world.findComponent<NEXTTOURNAMENT>("NEXTTOURNAMENT");
    auto& link = *w.tw.world.findComponent<CONECT_BD>("SERVER");
    link.RECIBIR_JSON(
        R"({"TORNEO_NEXT1":"Daily%3600","TORNEO_NEXT2":"Night%7200","TORNEO_SPECIAL":"Big Sunday%9000"})");
    EXPECT_EQ(next.NEXT_T_NAME1, "Daily");
    EXPECT_EQ(next.SPECIAL_T_NAME, "Sunday");
    // Only the second entry is malformed, yet the good "Weekly%60" must not be taken either: the
    // three are replaced together or not at all.
    link.RECIBIR_JSON(R"({"TORNEO_NEXT1":"Weekly%60","TORNEO_NEXT2":"Night","TORNEO_SPECIAL":"Big Sunday%9000"})");
    EXPECT_EQ(next.NEXT_T_NAME1, "Daily");
    // No time has been advanced since the first reply, so the seconds must be exactly the ones it
    // brought.
    EXPECT_EQ(next.NEXT_T_TIME1, 3600);
    EXPECT_EQ(next.NEXT_T_TIME2, 7200);
    // The lobby's sign and the panel's next-tournaments page read the same component.
    auto shown = [&](const char* box) {
        return economy::visibleText(w.tw.world.findAny(box)->get<eng::TextBox>()->text);
    };
    EXPECT_EQ(shown("TX_NEXT_NAME"), "Daily");
    EXPECT_EQ(shown("TX_TIME_COIN"), "01:00:00");
    // One tick takes a second off each: 3,600 becomes 3,599, shown as 00:59:59, and the special's
    // 9,000 becomes 8,999, shown as 02:29:59.
    w.tw.advance(1.01);
    EXPECT_EQ(shown("TX_NEXT_0"), "Daily");
    EXPECT_EQ(shown("TX_NEXT_3"), "00:59:59");
    EXPECT_EQ(shown("TX_NEXT_5"), "02:29:59");
}

TEST(TournamentPictures, OneDownloadPerPlayerAndOnlyTheRowsStillShowingThem) {
    Panel p;
    eng::Texture pixel{1, 1, {255, 0, 0, 255}};
    const std::string url = "https://graph.social.example/4242/picture?height=96&width=96";
    // Held keeps the answer back until release(), which gives the test time to change the rows
    // while the download is under way.
    p.w.tw.web.reply(url, eng::WebResult::success(eng::encodePng(pixel)), eng::FakeWeb::Delivery::Held);
    // Place 10 of 50 puts the player in row 3, so N0 and N3 are both visible rivals, in rows 1 and
    // 4, and both want the same picture.
    p.rank(50, 10, R"(,"TORNEO_AVATAR_N0":"4242","TORNEO_AVATAR_N3":"4242")");
    // Row 4 moves on to avatar 7 before the picture arrives, so the late answer may go to row 1
    // only.
    p.rank(50, 10, R"(,"TORNEO_AVATAR_N0":"4242","TORNEO_AVATAR_N3":"7")");
    EXPECT_EQ(p.w.tw.web.callsTo(url).size(), 1u) << "a load in flight is not asked for again";
    EXPECT_EQ(p.w.tw.web.release(url), 1);
    p.w.tw.frames(3);
    ASSERT_TRUE(p.panel.CELDAS[0].avatar->texture);
    EXPECT_FALSE(p.panel.CELDAS[3].avatar->texture) << "that row shows another player now";
    EXPECT_EQ(p.panel.SPRITES_FACEBOOK->count(4242), 1u);
    // Cached: a later row with the player shows the picture at once.
    p.rank(50, 10, R"(,"TORNEO_AVATAR_N0":"1","TORNEO_AVATAR_N3":"4242")");
    // No frames are waited for beyond those in rank(), and the call count stays at 1: the row
    // takes the very texture kept from the first download.
    EXPECT_EQ(p.panel.CELDAS[3].avatar->texture, p.panel.SPRITES_FACEBOOK->at(4242));
    EXPECT_EQ(p.w.tw.web.callsTo(url).size(), 1u);
}

TEST(TournamentPanel, ThePrizeTabSlidesThePanelInAndItsPagesSwitch) {
    Panel p;
    const float out = p.panel.PANEL->transform.position.x;
    p.w.tw.tap("HUB_PRIZE");
    // Two frames are enough to have the slide under way, so the next tap falls in the middle of
    // it. If it counted, the panel would not end up open at -6.79.
    p.w.tw.frames(2);
    p.w.tw.tap("HUB_PRIZE"); // during the slide: ignored
    p.w.tw.advance(2);
    EXPECT_TRUE(p.panel.PRIZE_PANTALLA);
    EXPECT_NEAR(p.panel.PANEL->transform.position.x, -6.79f, 0.01f);
    EXPECT_FLOAT_EQ(out, -15);

    p.w.tw.tap("TORNEO_NEXT");
    EXPECT_TRUE(p.panel.GO_NEXT->activeSelf());
    EXPECT_FALSE(p.panel.GO_PREMIOS->activeSelf());
    p.w.tw.tap("TORNEO_CURRENT");
    EXPECT_TRUE(p.panel.GO_PREMIOS->activeSelf());
    EXPECT_FALSE(p.panel.GO_NEXT->activeSelf());

    // The same tab closes the panel again, once the first slide is over.
    p.w.tw.tap("HUB_PRIZE");
    p.w.tw.advance(2);
    EXPECT_FALSE(p.panel.PRIZE_PANTALLA);
    EXPECT_NEAR(p.panel.PANEL->transform.position.x, -15, 0.01f);
}

TEST(TournamentPanel, TheTournamentPollShowsWhichSideIsOffline) {
    const struct {
        bool internet;
        const char* state;
    } rows[] = {{true, "OFFLINE_SERVER"}, {false, "OFFLINE_INTERNET"}};
    for (const auto& r : rows) {
        Panel p;
        // The public page answers or not; the back-end's beacon never does.
        const bool internet = r.internet;
        // The flag is captured by value, so the stored handler doesn't depend on the loop's row.
        p.w.tw.web.setHandler([internet](const eng::WebCall& call) {
            return internet && call.url.find("BALIZA2") == std::string::npos ? eng::WebResult::success("<html>")
                                                                             : eng::WebResult::failure("unreachable");
        });
        p.rank(50, 5);
        p.w.tw.advance(6); // a connection check has run
        // The poll's result rests on this check: 1 means the public page answered and the back-end
        // didn't, 2 that neither did.
        ASSERT_EQ(p.link.HAY_CONEXION(), r.internet ? 1 : 2);
        p.link.startRoutine(p.link.TORNEOBD());
        // The state is still kept 11 s after the poll starts and has changed by 13 s, so the two
        // advances stand on either side of the switch.
        p.w.tw.advance(11);
        EXPECT_EQ(p.panel.MI_STATE, "RANKING") << "10 s offline is not yet too long";
        p.w.tw.advance(2);
        EXPECT_EQ(p.panel.MI_STATE, r.state);
        EXPECT_TRUE(p.panel.GRUPOS[TOURNAMENT::OFFLINE]->activeSelf());
        // OFFLINE is active in both cases; exactly one of these two groups goes with it to tell
        // which side is down.
        EXPECT_EQ(p.panel.GRUPOS[TOURNAMENT::SERVER_DOWN]->activeSelf(), r.internet);
        EXPECT_EQ(p.panel.GRUPOS[TOURNAMENT::NO_INTERNET]->activeSelf(), !r.internet);
    }
}

} // namespace
