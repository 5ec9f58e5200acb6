// The reply dispatcher on a lobby holding the link, the economy and the slot controller: replies as the
// back-end sends them, each checked by the store keys it changes (and nothing else), plus the link's fields.
// Bad members (wrong kinds, unreadable or out-of-range numbers, restore entries that contradict the catalogue)
// are skipped and the rest of the reply still applies.
#include "backend/CONECT_BD.h"
#include "backend/reply.h"
#include "engine/log.h"
#include "scenes/scenes.h"
#include "slots/MECANIC_SLOT.h"
#include "tests/support/profile_checks.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_profile::Snapshot;

// Two entries with three weights each, which fits machine 4 and its three reels. The same constant
// is used in the reply and in the expected store value, so the text must arrive unchanged.
constexpr const char* GOOD_FREQ_4 = "30&0-40-44-44&1-41-44-45";

// A small world with a known profile. The world in tw owns the link, so the pointer is good only
// as long as the Lobby lives.
struct Lobby {
    testing_world::TestWorld tw;
    CONECT_BD* link = nullptr;
    Lobby() {
        tw.world.build([&] {
            scenes::buildServerObjects(tw.world);
            scenes::buildEconomyObjects(tw.world);
            scenes::buildSlotViewObjects(tw.world);
        });
        link = tw.world.findComponent<CONECT_BD>("SERVER");
        // Starting values picked so that each effect is visible: coins are added to or taken from
        // 1000, the ids 77 and "5" combine to "5-77", and the two counters and the points are
        // non-zero so that a reset shows as a change. Changing one of them changes expected
        // results in the table below.
        tw.store.setLong("BALANCE", 1000);
        tw.store.setInt("USER_ID", 77);
        tw.store.setString("OLD_USER_ID", "5");
        tw.store.setInt("L_SPIN_3", 4);
        tw.store.setFloat("L_WIN_9", 2.5f);
        tw.store.setInt("PUNTOS_TORNEO", 5);
    }
    // Returns just the keys whose value or kind differs after the reply. No frame runs between the
    // two snapshots, so an effect has to reach the store during the call itself to be seen.
    Snapshot apply(const std::string& reply) {
        const Snapshot before = testing_profile::snapshot(tw.store);
        link->RECIBIR_JSON(reply);
        return testing_profile::changes(before, testing_profile::snapshot(tw.store));
    }
};

TEST(ReplyDispatcher, RepliesChangeTheirKeysAndNothingElse) {
    // Members act one by one in the order they arrive. In the duplicates row the mode is COIN when
    // "100" comes and REFERIR when "5" comes, so both are paid: 1000 + 100 + 5 = 1105. The gift
    // rows likewise send "REGALO_VARIABLE" ahead of "REGALO_OK", which acts on the amount already
    // stored: -250 leaves 750, while -99 is a special value that sets 5000.
    const struct {
        const char* name;
        // Rows that expect a refusal mostly carry a good member as well, which proves that the
        // rest still applies: in the bad restore entries only "TUTO", the last one, gets through.
        // Text that is not JSON at all changes nothing.
        std::string reply;
        // An empty map means the reply must leave the store as it was. Writing a value that is
        // already there does not count as a change, so the statistics row lists only the two
        // counters that were non-zero. In the referral row 400,000,000,000,000,000 times 25,000 is
        // far beyond 64 bits, and the balance stops at 9223372036854775807 instead of wrapping
        // round.
        Snapshot changed;
    } cases[] = {
        {"array of objects, nested arrays walked, member objects not",
         R"([{"REGALO_TIPO":"COIN"},[{"MICODEREF":"AB12"}],"x",7,{"inner":{"MICODEREF":"NO"}}])",
         {{"REGALO_TIPO", "string=COIN"}, {"MICODEREF", "string=AB12"}}},
        {"duplicates applied in order",
         R"({"COUPON_MODO":"COIN","COUPON_PARAM_1":"100","COUPON_MODO":"REFERIR","COUPON_PARAM_1":"5"})",
         {{"BALANCE", "long=1105"}}},
        {"unknown keys and plain profile keys ignored", R"({"NOPE":"1","BALANCE":"999","LEVEL":"3"})", {}},
        {"byte-order mark", "\xEF\xBB\xBF{\"MICODEREF\":\"Z9\"}", {{"MICODEREF", "string=Z9"}}},
        {"not JSON", R"({"MICODEREF":"Z9")", {}},
        {"restore entries of each type",
         R"({"RECU+int+LEVEL":"7","RECU+long+BALANCE":"123456","RECU+str+USER_FB_first_name":"Ana",)"
         R"("RECU+str+USER_FB_birthday":"01/02","RECU+str+FREQ_4":")" +
             std::string(GOOD_FREQ_4) + R"(","RECU+long+EXP":12})",
         {{"LEVEL", "int=7"},
          {"BALANCE", "long=123456"},
          {"USER_FB_first_name", "string=Ana"},
          {"USER_FB_birthday", "string=01/02"},
          {"FREQ_4", std::string("string=") + GOOD_FREQ_4},
          {"EXP", "long=12"}}},
        {"bad restore entries",
         R"({"RECU+int+BALANCE":"5","RECU+long+LEVEL":"5","RECU+str+LEVEL":"5","RECU+str+NOT_A_KEY":"x",)"
         R"("RECU+int+LEVEL":"x7","RECU+int+VIP":"99999999999","RECU+float+L_WIN":"1","RECU+int":"1",)"
         R"("RECU":"1","RECU+str+FREQ_4":"50&99-1-1-1","RECU+str+MARKET":5,"RECU+int+TUTO":"2"})",
         {{"TUTO", "int=2"}}},
        {"clock keys",
         R"({"HOY":"2026-05-01 10:20:30","JACKPOT_1_FECHA":"2026-05-01 09:00:00"})",
         {{"HOY_TIME", "string=5/1/2026 10:20:30 AM"}, {"JACKPOT_1_TIME", "string=5/1/2026 9:00:00 AM"}}},
        {"second clock key, a bad date skipped",
         R"({"HOY2":"2026-12-31 23:59:59","HOY":"31/12/2026"})",
         {{"HOY_TIME", "string=12/31/2026 11:59:59 PM"}}},
        {"numbers out of range skipped, JSON numbers taken",
         R"({"JACKPOT_1_GANADOR":"3000000000","JACKPOT_1_GANADOR_COIN":12.0,"JACKPOT_1_GANADOR_AVATAR":3.5,)"
         R"("REGALO_VARIABLE":"99999999999999999999","REGALO_VARIABLE2":"-4","TORNEO_PLAYER":1e12,"COUPON_ID":" 9 "})",
         {{"JACKPOT_1_GANADOR_COIN", "long=12"}, {"REGALO_VARIABLE2", "long=-4"}, {"ID_COUPON", "int=9"}}},
        {"referral uses pay 25,000 each, held at the coin range",
         R"({"COUPON_MODO":"REFERIDO","COUPON_PARAM_1":"400000000000000000","COUPON_PARAM_2":"4"})",
         {{"BALANCE", "long=9223372036854775807"}, {"REFERIDOS", "int=4"}}},
        {"weights version resets the statistics",
         R"({"FREQ_3_V":"13"})",
         {{"FREQ_3_V", "int=13"}, {"L_SPIN_3", "int=0"}, {"L_WIN_9", "float=0.000000"}}},
        {"weights replaced only when they fit the machine",
         R"({"FREQ_4":")" + std::string(GOOD_FREQ_4) +
             R"(","FREQ_5":"junk","FREQ_16":"1&0-1",)"
             R"("FREQ_6":"51&0-0&1-0&2-0&3-0&4-0&5-0"})",
         {{"FREQ_4", std::string("string=") + GOOD_FREQ_4}}},
        {"gift, jackpot winner, maintenance and account keys",
         R"({"REGALO_TEXTO":"A<br>B<br>","JACKPOT_1_GANADOR_FACEBOOK":"","acceso":false,"DEFINIR_ID_USER":"900"})",
         {{"REGALO_TEXTO", "string=A\nB\n"},
          {"JACKPOT_1_GANADOR_FACEBOOK", "string=0"},
          {"MANTENIMIENTO", "int=1"},
          {"OLD_USER_ID", "string=5-77"},
          {"USER_ID", "int=900"}}},
        {"maintenance flag must be a boolean", R"({"acceso":"true"})", {}},
        {"gift -99 sets the balance to 5,000",
         R"({"REGALO_VARIABLE":"-99","REGALO_OK":"1"})",
         {{"REGALO_VARIABLE", "long=-99"}, {"BALANCE", "long=5000"}}},
        {"negative gift takes coins",
         R"({"REGALO_VARIABLE":"-250","REGALO_OK":"1"})",
         {{"REGALO_VARIABLE", "long=-250"}, {"BALANCE", "long=750"}}},
        {"a gift opens the pop-up",
         R"({"REGALO_VARIABLE":"0","REGALO_OK":"1"})",
         {{"REGALO_VARIABLE", "long=0"}, {"REGALO_OK", "bool=true"}}},
        {"tournament id resets the points",
         R"({"ID_TORNEO_BD":"31"})",
         {{"ID_TORNEO_CURRENT", "int=31"}, {"PUNTOS_TORNEO", "int=0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own lobby, so the balance starts at 1000 again and the rows can be
        // reordered or removed freely.
        Lobby lobby;
        eng::log::Capture log;
        EXPECT_EQ(lobby.apply(c.reply), c.changed);
    }
}

TEST(ReplyDispatcher, LinkAndSlotFieldsFollowTheReply) {
    Lobby lobby;
    MECANIC_SLOT* slot = lobby.tw.world.findComponent<MECANIC_SLOT>("MAQ");
    ASSERT_NE(slot, nullptr);
    // Switched on first, so that the check after "ACTIVO":"NO" shows the reply turning it off.
    slot->AUTOPLAY = true;
    // The reply's points are subtracted from this: 30 - 12.5 = 17.5.
    slot->PUNTOS_TORNEO = 30;
    eng::log::Capture log;
    lobby.link->RECIBIR_JSON(R"({"EXITE":"YES","ACTIVO":"NO","PUNTOS_TORNEO":"12.5","TORNEO_NEXT1":"A",)"
                             R"("TORNEO_NEXT2":"B","TORNEO_SPECIAL":"C","COUPON_MODO":"COIN","BANEADO":"0"})");
    EXPECT_TRUE(lobby.link->YAEXISTE);
    EXPECT_TRUE(lobby.link->B_NOACTIVO);
    EXPECT_FALSE(slot->AUTOPLAY);
    EXPECT_FLOAT_EQ(slot->PUNTOS_TORNEO, 17.5f);
    // Joining the three texts checks them at once and also catches two of them being swapped,
    // since the order of the letters would change.
    EXPECT_EQ(lobby.link->NEXTTORNEO1 + lobby.link->NEXTTORNEO2 + lobby.link->SPECIALTORNEO, "ABC");
    EXPECT_EQ(lobby.link->MODO_COUPON, "COIN");
    // The mere presence of the key sets the flag; the value sent was "0".
    EXPECT_TRUE(lobby.link->BANEADO);

    // Goes to the same link, so it shows the flags being taken back. "ACTIVADO":"SI" clears what
    // "ACTIVO":"NO" had set. The points come as a JSON number this time and work just like the
    // text before: 17.5 - 40 would be -22.5.
    lobby.link->RECIBIR_JSON(R"({"EXITE":"NO","ACTIVADO":"SI","PUNTOS_TORNEO":40})");
    EXPECT_FALSE(lobby.link->YAEXISTE);
    EXPECT_FALSE(lobby.link->B_NOACTIVO);
    EXPECT_FLOAT_EQ(slot->PUNTOS_TORNEO, 0); // never below 0
}

TEST(ReplyDispatcher, SkippedMembersAreLoggedByKey) {
    Lobby lobby;
    eng::log::Capture log;
    // Three different grounds for refusal: a type that contradicts the catalogue, a number out of
    // range, and a weights text that does not fit its machine.
    lobby.link->RECIBIR_JSON(R"({"RECU+int+BALANCE":"5","TORNEO_PLAYER":1e12,"FREQ_5":"junk"})");
    EXPECT_TRUE(log.contains("\"RECU+int+BALANCE\" = \"5\" skipped: the key is a long"));
    // 1e12 is a whole number but exceeds the int limit of 2,147,483,647. The log shows values as
    // they were sent, so the text "5" keeps its quotes and 1e12 its exponent.
    EXPECT_TRUE(log.contains("\"TORNEO_PLAYER\" = 1e12 skipped: not a whole number in range"));
    EXPECT_TRUE(log.contains("weights text for FREQ_5 refused"));
}

} // namespace
