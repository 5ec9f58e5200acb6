/*
 * Plays the keno table in a small world with its own camera, where scripted numbers take the place
 * of chance. A test picks ten numbers, queues the balls, sets the bet step and balance in the
 * store, calls PLAY and runs frames until the round and its banner are over. Picks and balls have
 * to be in place before PLAY. Results are read from the store, the sound counts and the table's
 * public fields, and the last test follows the zoom in and out through the camera's own values.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/denom_core.h"
#include "economy/text_ops.h"
#include "engine/object.h"
#include "games/KENO_CS.h"
#include "lobby/cabinets.h"
#include "tests/games/games_world.h"

namespace {

class KenoWorld : public games_world::GamesWorld {
public:
    // The frame at the end lets the new room run once before a test touches it.
    KenoWorld() {
        // The room at the origin: its centre faces +z. The camera in front of it as in the lobby, turned to it.
        eng::Object& lobbyCamera = tw.world.create("3D_CAMERA");
        // The camera stands 22 units out along +z, so it needs the half turn about y to look back
        // at the room. The mask holds a single layer bit, so only LOBBY_3D objects are in its
        // view.
        lobbyCamera.transform.position = lobby::cabinetPose(0).position + eng::Vec3{0, 2.2f, 22};
        lobbyCamera.transform.rotation = {0, 180, 0};
        eng::Camera& camera = lobbyCamera.add<eng::Camera>();
        camera.fieldOfView = 30;
        camera.cullingMask = 1 << lobby::LAYERS::LOBBY_3D;
        room = tw.world.instantiate("ROOM_KENO");
        tw.frames(1);
    }
    // Belongs to the world: once the world destroys the room, neither this pointer nor keno() may
    // be used.
    eng::Object* room;
    KENO_CS& keno() { return *room->get<KENO_CS>(); }
    eng::Camera& camera() { return *tw.world.findComponent<eng::Camera>("3D_CAMERA"); }

    // Picks ids 1..10.
    void pickTen() {
        for (int id = 1; id <= 10; ++id) keno().SELECTION(id);
    }
    // The next round's balls: `hits` of the picks, then numbers nobody picked.
    void scriptBalls(int hits) {
        // With 3 hits the balls are 1, 2, 3, 34, 35 and so on. The misses start at 31 or above, so
        // they neither repeat a hit nor meet the picks 1 to 10.
        for (int i = 0; i < games::KENO_BALLS; ++i) tw.world.random().scriptInts({i < hits ? i + 1 : 31 + i});
    }
    // The end of the draw is not enough: a win banner can still be showing, and the next round
    // should start without it.
    bool roundOver() {
        return runUntil([this] { return !keno().ENRONDA && !cartel().MOSTRANDO; });
    }
    std::string prompt() { return economy::visibleText(keno().TX_SELECT->text); }
};

TEST(KenoTable, PaysTheBetTimesTheMultiplierForTheHits) {
    struct Row {
        int step, hits;
        int64_t pay;
        int sound; // 13 small win, 11 big-win banner, 12 mega-win banner, -1 none
    };
    // At step 0 the bet is 100, so 4 hits pay it back once and 10 hits pay 50,000 times. The last
    // row repeats 10 hits at step 9, where the payout no longer fits in 32 bits.
    const Row rows[] = {
        {0, 0, 0, -1},       {0, 1, 0, -1},         {0, 2, 0, -1},          {0, 3, 0, -1},
        {0, 4, 100, 13},     {0, 5, 500, 11},       {0, 6, 1'500, 12},      {0, 7, 10'000, 12},
        {0, 8, 100'000, 12}, {0, 9, 1'000'000, 12}, {0, 10, 5'000'000, 12}, {9, 10, 5'000'000'000, 12},
    };
    KenoWorld w;
    w.pickTen();
    float multipliers = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hits);
        w.store().setInt("DENOM", r.step);
        const int64_t bet = economy::TRAMO_DENOM[std::size_t(r.step)];
        // The balance is exactly one bet: it reads 0 right after PLAY, and whatever stands there
        // at the end is the payout alone.
        w.store().setLong("BALANCE", bet);
        const int before[] = {w.plays(13), w.plays(11), w.plays(12)};
        w.scriptBalls(r.hits);
        w.keno().PLAY("SHORT");
        EXPECT_EQ(w.balance(), 0);
        ASSERT_TRUE(w.roundOver());
        EXPECT_EQ(w.balance(), r.pay);
        EXPECT_EQ(w.keno().SELECTION_W, r.hits);
        const int after[] = {w.plays(13), w.plays(11), w.plays(12)};
        const int sounds[] = {13, 11, 12};
        // A sound of -1 matches none of the three, so a losing row demands that all three counts
        // stay unchanged.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k] - before[k], sounds[k] == r.sound ? 1 : 0) << sounds[k];
        multipliers += float(games::PREMIO[std::size_t(r.hits)]);
    }
    EXPECT_EQ(w.store().getInt("KENO_SPIN"), int(std::size(rows)));
    // KENO_WIN adds up multipliers, not coins, so the bet step of a row makes no difference to it.
    EXPECT_FLOAT_EQ(w.store().getFloat("KENO_WIN"), multipliers);
}

TEST(KenoTable, AutoplayRunsUntilTheBalanceIsShortOrTheScreenIsTouched) {
    KenoWorld w;
    w.pickTen();
    w.store().setLong("BALANCE", 250);
    for (int round = 0; round < 3; ++round) w.scriptBalls(0);
    w.keno().PLAY("LONG");
    // Two bets of 100 leave 50 of the 250 coins. The two seconds that follow give a third round
    // time to start, which must not happen.
    ASSERT_TRUE(w.runUntil([&] { return w.store().getInt("KENO_SPIN") == 2 && !w.keno().ENRONDA; }, 30));
    w.tw.advance(2);
    EXPECT_EQ(w.store().getInt("KENO_SPIN"), 2);
    EXPECT_EQ(w.balance(), 50);
    EXPECT_FALSE(w.keno().AUTOPLAY);

    w.store().setLong("BALANCE", 10'000);
    w.keno().PLAY("LONG");
    // The touch stops only the repetition: the round under way is still played to its end, which
    // makes the third spin.
    w.tw.world.input().pushPointer(true, {5, 5});
    w.tw.frames(1);
    w.tw.world.input().pushPointer(false, {5, 5});
    ASSERT_TRUE(w.roundOver());
    w.tw.advance(2);
    EXPECT_EQ(w.store().getInt("KENO_SPIN"), 3);
    EXPECT_FALSE(w.keno().ENRONDA);
}

TEST(KenoTable, PicksBetAndShortBalance) {
    KenoWorld w;
    EXPECT_EQ(w.prompt(), "SELECT\n10 MORE NUMBERS\nTO PLAY");
    w.keno().PLAY("SHORT"); // too few picks: the prompt blinks, nothing is charged
    EXPECT_EQ(w.store().getInt("KENO_SPIN"), 0);
    w.pickTen();
    EXPECT_EQ(w.prompt(), "PRESS\nSTART!");
    const int blinks = w.plays(20);
    // An eleventh pick is refused with sound 20 and the count stays at ten. Choosing 4 again then
    // takes it off, which makes room for 11.
    w.keno().SELECTION(11);
    EXPECT_EQ(w.plays(20), blinks + 1);
    EXPECT_EQ(w.keno().SELECTION_N, 10);
    w.keno().SELECTION(4);
    EXPECT_EQ(w.prompt(), "SELECT\n1 MORE NUMBERS\nTO PLAY");
    // Back to ten picks; with nine, the PLAY calls below would stop at the prompt and never reach
    // the balance check.
    w.keno().SELECTION(11);

    w.store().setInt("DENOM", 0);
    w.keno().CARGADENOM(-1);
    EXPECT_EQ(w.store().getInt("DENOM"), economy::DENOM_TOP);
    w.keno().CARGADENOM(1);
    EXPECT_EQ(w.store().getInt("DENOM"), 0);

    // Bet 250 with 101 coins: the bet drops to 100 and no round is played; with 100 coins it stays.
    struct Row {
        int64_t balance;
        int stepAfter;
    };
    // The limit is strict: 100 coins equal the lower bet, yet the step stays at 1.
    for (const Row r : {Row{101, 0}, Row{100, 1}}) {
        w.store().setInt("DENOM", 1);
        w.store().setLong("BALANCE", r.balance);
        w.keno().PLAY("SHORT");
        EXPECT_EQ(w.store().getInt("DENOM"), r.stepAfter) << r.balance;
        EXPECT_EQ(w.balance(), r.balance);
        EXPECT_FALSE(w.keno().ENRONDA);
    }
}

TEST(KenoTable, TableViewComesAndGoesWithTheCamera) {
    KenoWorld w;
    w.tw.press("KENO_BUTTON_RESET");
    eng::Object& button = *w.tw.world.find("KENO_BUTTON_RESET");
    EXPECT_LT(button.transform.position.y, 0) << "pushed";
    w.tw.release();
    EXPECT_EQ(button.transform.position, eng::Vec3{});
    EXPECT_TRUE(w.keno().MODO_JUEGO);
    w.tw.advance(0.5);
    EXPECT_FLOAT_EQ(w.camera().fieldOfView, 25);
    EXPECT_FLOAT_EQ(w.camera().farPlane, 20);
    EXPECT_FLOAT_EQ(w.tw.world.find("LOBBY_KENO")->transform.position.x, -7.8f);

    // Back to the lobby during a draw: the camera returns at once, the view only after the draw.
    w.store().setLong("BALANCE", 1'000);
    w.pickTen();
    w.scriptBalls(3);
    w.keno().PLAY("SHORT");
    w.keno().PASAR_MODO_LOBBY();
    w.tw.advance(0.5);
    EXPECT_FLOAT_EQ(w.camera().fieldOfView, 30);
    EXPECT_FLOAT_EQ(w.camera().farPlane, 1000);
    EXPECT_TRUE(w.keno().MODO_JUEGO);
    ASSERT_TRUE(w.roundOver());
    w.tw.advance(0.2);
    EXPECT_FALSE(w.keno().MODO_JUEGO);
    w.keno().PASAR_MODO_LOBBY(); // only from the table view: nothing happens
    EXPECT_FLOAT_EQ(w.tw.world.find("LOBBY_KENO")->transform.position.x, -800.055f);

    // A pick clears the finished draw: every ball shrinks to nothing.
    w.keno().SELECTION(1);
    // The pick also brings the table view back, which the destroy step below relies on.
    w.tw.advance(1);
    for (int i = 0; i < games::KENO_BALLS; ++i) EXPECT_EQ(w.keno().BALL[std::size_t(i)]->transform.scale.x, 0) << i;

    // The stage drops the room while zoomed: the lobby camera comes back.
    ASSERT_TRUE(w.keno().MODO_JUEGO);
    w.tw.world.destroy(w.room);
    w.tw.frames(1);
    EXPECT_FLOAT_EQ(w.camera().fieldOfView, 30);
    EXPECT_FLOAT_EQ(w.camera().farPlane, 1000);
}

} // namespace
