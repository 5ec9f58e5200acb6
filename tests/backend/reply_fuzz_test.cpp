// Replies generated from the dispatcher's own keys and values, and byte-mutated copies of them, through the
// dispatcher of a whole link (fixed seed): nothing crashes, and every key in the store keeps its catalogue kind.
#include "backend/CONECT_BD.h"
#include "backend/profile_catalogue.h"
#include "engine/log.h"
#include "engine/random.h"
#include "scenes/scenes.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Mixes keys the dispatcher knows with near misses: machine numbers just outside 1 to 15, restore
// entries whose type contradicts the catalogue ("RECU+int+BALANCE" against a long), entries with
// empty, absent or surplus parts, and names that are no profile key. "RECU+str+USER_FB_x" is the
// one kind of name that may enter the store without a catalogue row. A new dispatcher key is
// exercised on purpose only after it is added here.
const std::vector<std::string> KEYS = {"DEFINIR_ID_USER",
                                       "EXITE",
                                       "BANEADO",
                                       "ACTIVO",
                                       "ACTIVADO",
                                       "acceso",
                                       "HOY",
                                       "HOY2",
                                       "FREQ_1",
                                       "FREQ_4",
                                       "FREQ_15",
                                       "FREQ_16",
                                       "FREQ_0",
                                       "FREQ_2_V",
                                       "FREQ_15_V",
                                       "REGALO_TIPO",
                                       "REGALO_TEXTO",
                                       "REGALO_VARIABLE",
                                       "REGALO_VARIABLE2",
                                       "REGALO_OK",
                                       "JACKPOT_1_FECHA",
                                       "JACKPOT_1_GANADOR",
                                       "JACKPOT_1_GANADOR_AVATAR",
                                       "JACKPOT_1_GANADOR_COIN",
                                       "JACKPOT_1_GANADOR_FACEBOOK",
                                       "JACKPOT_1_GANADOR_NAME",
                                       "ID_TORNEO_BD",
                                       "PUNTOS_TORNEO",
                                       "TORNEO_YO_PUNTOS",
                                       "TORNEO_PLAYER",
                                       "TORNEO_POS_END",
                                       "TORNEO_COINS_END",
                                       "ID_ULTIMO_WIN",
                                       "TORNEO_NEXT1",
                                       "TORNEO_SPECIAL",
                                       "COUPON_MODO",
                                       "COUPON_ID",
                                       "COUPON_ERROR",
                                       "MICODEREF",
                                       "COUPON_PARAM_1",
                                       "COUPON_PARAM_2",
                                       "TORNEO_AVATAR_N2",
                                       "ESTADO",
                                       "RECU+int+LEVEL",
                                       "RECU+long+BALANCE",
                                       "RECU+str+LEVEL",
                                       "RECU+int+BALANCE",
                                       "RECU+str+USER_FB_x",
                                       "RECU+str+FREQ_3",
                                       "RECU+long+HOY_TIME",
                                       "RECU+int+MAQ",
                                       "RECU+str+STRAY",
                                       "RECU+int",
                                       "RECU++",
                                       "RECU+str+",
                                       "RECU+long+L_WIN",
                                       "RECU+int+USER_ID+x",
                                       "BALANCE"};

const std::vector<std::string> VALUES = {"\"1\"",
                                         "\"-99\"",
                                         "\"0\"",
                                         "\"YES\"",
                                         "\"NO\"",
                                         "\"SI\"",
                                         "true",
                                         "false",
                                         "null",
                                         "12",
                                         "-250",
                                         "1e300",
                                         "3.5",
                                         "18446744073709551615",
                                         "-9223372036854775808",
                                         "\"9223372036854775807\"",
                                         "\"99999999999999999999\"",
                                         "\"2026-05-01 10:20:30\"",
                                         "\"2026-02-30 10:20:30\"",
                                         "\"COIN\"",
                                         "\"REFERIDO\"",
                                         "\"REFERIR\"",
                                         "\"30&0-40-44-44&1-41-44-45\"",
                                         "\"50&99-1-1\"",
                                         "\"a<br>b\"",
                                         "\"\"",
                                         "{\"BALANCE\":\"1\"}",
                                         "[1,[2]]",
                                         "\"\\u0000x\"",
                                         "\" 12 \"",
                                         "\"1.5\""};

// Builds a well-formed reply with 0 to 11 members; the upper end of range is exclusive, as its use
// as an index here shows. Keys are drawn with repetition, so one object may hold the same key
// several times with different values, and the order of related keys, such as a coupon's mode and
// its parameters, varies too.
std::string generated(eng::Random& random) {
    std::string object = "{";
    const int members = random.range(0, 12);
    for (int i = 0; i < members; ++i) {
        if (i) object += ",";
        object += "\"" + KEYS[random.range(0, int(KEYS.size()))] + "\":" + VALUES[random.range(0, int(VALUES.size()))];
    }
    object += "}";
    // Three shapes with equal chances: the bare object, the object twice in nested arrays with a
    // stray number behind it, and the object after a UTF-8 byte-order mark.
    switch (random.range(0, 3)) {
    case 0: return object;
    case 1: return "[" + object + ",[" + object + "],7]";
    default: return "\xEF\xBB\xBF" + object;
    }
}

// Takes its own copy of the text and makes one to four edits. The result may or may not still be
// JSON, so both the parser's refusals and slightly wrong but readable replies get reached.
std::string mutated(std::string text, eng::Random& random) {
    const int edits = random.range(1, 5);
    // The emptiness test matters because erasing can use up a short text such as "{}"; the next
    // position would then be drawn from an empty range.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        const int at = random.range(0, int(text.size()));
        switch (random.range(0, 3)) {
        // Any byte from 0 to 255, so zero bytes and broken UTF-8 sequences occur as well.
        case 0: text[at] = char(random.range(0, 256)); break;
        case 1: text.erase(at, 1); break;
        // Inserts one of eleven characters that carry meaning in JSON, which shifts structure or
        // turns numbers into other numbers more often than random bytes would. The 11 must follow
        // the length of the literal if characters are added.
        default: text.insert(size_t(at), 1, "{}[]\",:0e-+"[random.range(0, 11)]); break;
        }
    }
    return text;
}

TEST(ReplyFuzz, GeneratedAndMutatedRepliesKeepEveryKeyOfItsKind) {
    testing_world::TestWorld tw(2026);
    // The dispatcher also reaches into the economy and the slot controller, for balance changes
    // and tournament points, so the link is built together with both instead of alone.
    tw.world.build([&] {
        scenes::buildServerObjects(tw.world);
        scenes::buildEconomyObjects(tw.world);
        scenes::buildSlotViewObjects(tw.world);
    });
    CONECT_BD* link = tw.world.findComponent<CONECT_BD>("SERVER");
    // Stops here if the link was not found, before logging is made quiet, so this early exit
    // cannot leave it quiet.
    ASSERT_NE(link, nullptr);
    // A generator of its own with a fixed seed makes the sequence of replies repeatable: a failing
    // run can be repeated and cut down by the value of i.
    eng::Random random(99);
    // Refused members are logged, and over 100,000 replies that would bury the test's own output.
    // The setting is global, so it is switched back after the loop for the tests that follow.
    eng::log::setQuiet(true);
    // All replies go to the same link and store, so each one meets the state left by those before
    // it, which single replies on a new world would not cover.
    for (int i = 0; i < 100'000; ++i) {
        std::string reply = generated(random);
        // Even rounds send the reply as generated, odd ones a mutated copy, which splits the run
        // in half.
        if (i % 2) reply = mutated(std::move(reply), random);
        link->RECIBIR_JSON(reply);
        // Runs at i = 0, 500, 1000 and so on, 200 frames in all.
        if (i % 500 == 0) tw.frames(1); // lets the balance animations end
    }
    eng::log::setQuiet(false);
    // The kinds are read once, after the last reply.
    for (const std::string& key : tw.store.keys()) {
        const backend::ProfileKey* row = backend::findProfileKey(key);
        // A key without a row is expected to be a text, which suits the "USER_FB_" names that
        // restore entries may add freely. Any other key without a row fails the next check, even
        // if it is a text.
        const eng::StoreKind want = row ? row->kind : eng::StoreKind::String;
        EXPECT_TRUE(row || key.starts_with("USER_FB_")) << key << " is no profile key";
        EXPECT_EQ(tw.store.kindOf(key), want) << key;
    }
}

} // namespace
