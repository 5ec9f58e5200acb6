#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/denom_core.h"
#include "games/CS_MANO.h"
#include "games/POKER_GENERICO.h"
#include "tests/games/games_world.h"

namespace {

// "AS" ace of suit 0, "TH" ten of suit 1 ...
int card(std::string_view c) {
    const std::string ranks = "A23456789TJQK", suits = "SHDC";
    return games::cardOf(int(ranks.find(c[0])), int(suits.find(c[1])));
}

class PokerWorld : public games_world::GamesWorld {
public:
    POKER_GENERICO& machine(int idpoker) {
        POKER_GENERICO* m = scenes::placePoker(tw.world, idpoker);
        EXPECT_NE(m, nullptr);
        tw.frames(2);
        return *m;
    }
    POKER_GENERICO& m() { return *tw.world.findComponent<POKER_GENERICO>("DATA_MACHINE"); }
    CS_MANO_SECUNDARIA& extra(int k) { return *m().MANOS_SECUNDARIAS[std::size_t(k)]; }

    void script(std::initializer_list<const char*> cards) {
        for (const char* c : cards) tw.world.random().scriptInts({card(c)});
    }
    // Deals these five cards and waits for the holds.
    void deal(std::initializer_list<const char*> cards) {
        script(cards);
        tw.tap("POKER_DEAL");
        EXPECT_TRUE(runUntil([this] { return m().POSICION_MANO == POKER_GENERICO::HOLDING; }, 5)) << "no deal";
    }
    // Draws with these cards, main hand first, then each extra hand, and waits for the round's end.
    void draw(std::initializer_list<const char*> cards) {
        script(cards);
        tw.tap("POKER_DEAL");
        EXPECT_TRUE(runUntil([this] { return m().POSICION_MANO == POKER_GENERICO::IDLE && !m().BLOCK->activeSelf(); }))
            << "the round did not end";
    }
};

struct RoundCase {
    int idpoker;
    const char* deal[5];
    const char* draw[6]; // three for the main hand, three for the one extra hand
    float credits;
    int mainMulti, extraMulti; // "ULTIMATE": what the hands carry into the next round
    const char* statSuffix;
};

TEST(PokerMachine, ARoundChargesDealsHoldsDrawsAndPays) {
    const RoundCase cases[] = {
        // Three aces (3) and, in the extra hand, a pair of aces (1).
        {0, {"AS", "AH", "3D", "7C", "9S"}, {"AD", "5C", "KS", "4H", "6D", "8C"}, 4, 1, 1, "1"},
        // Four deuces (200) and a straight with two wild twos (2): a mega win.
        {1, {"2S", "2H", "5D", "9C", "KS"}, {"2D", "2C", "7H", "3H", "4S", "6C"}, 202, 1, 1, "2"},
        // Three jacks (1.5, next x4) and a pair of jacks (0.5, next x2).
        {2, {"JS", "JH", "3D", "7C", "9S"}, {"JD", "5C", "KS", "4H", "6D", "8C"}, 2, 4, 2, "3"},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.idpoker);
        PokerWorld w;
        w.store().setLong("BALANCE", 10'000);
        POKER_GENERICO& m = w.machine(c.idpoker);
        w.tw.tap("HANDSECUNDARIA_0");
        ASSERT_EQ(m.N_HAND, 2);
        const int64_t exp = w.store().getLong("EXP");
        w.deal({c.deal[0], c.deal[1], c.deal[2], c.deal[3], c.deal[4]});
        EXPECT_EQ(w.balance(), 10'000 - 200);
        EXPECT_TRUE(w.tw.world.find("DATA_MACHINE/BLOCK")) << "the back key must not leave during a round";
        EXPECT_EQ(w.store().getLong("EXP") - exp, 2 * economy::EXPERIENCE[0]);
        EXPECT_EQ(w.store().getInt(std::string("L_SPIN_POKER") + c.statSuffix), 2);
        w.tw.tap("MAINCARTA_0");
        w.tw.tap("MAINCARTA_1");
        // The held cards show in the extra hand at their places, the others stay face down.
        EXPECT_EQ(w.extra(0).CARTA(0), card(c.deal[0]));
        EXPECT_EQ(w.extra(0).CARTA(1), card(c.deal[1]));
        EXPECT_EQ(w.extra(0).CARTA(2), games::FACE_DOWN);
        w.draw({c.draw[0], c.draw[1], c.draw[2], c.draw[3], c.draw[4], c.draw[5]});
        EXPECT_FLOAT_EQ(m.GANANDO, c.credits);
        EXPECT_EQ(w.balance(), 10'000 - 200 + int64_t(c.credits * 100));
        EXPECT_FLOAT_EQ(w.store().getFloat(std::string("L_WIN_POKER") + c.statSuffix), c.credits);
        EXPECT_EQ(m.MANO_PRINCIPAL->TEMP_MULTI, c.mainMulti);
        EXPECT_EQ(w.extra(0).TEMP_MULTI, c.extraMulti);
        EXPECT_FALSE(w.tw.world.find("DATA_MACHINE/BLOCK"));
        for (int i = 0; i < games::HAND_CARDS; ++i) EXPECT_TRUE(m.MANO_PRINCIPAL->ISCHECK(i)) << "card " << i;
    }
}

TEST(PokerMachine, UltimateCarriesMultipliersUntilTheWarningResetsThem) {
    PokerWorld w;
    w.store().setLong("BALANCE", 100'000);
    POKER_GENERICO& m = w.machine(2);
    w.tw.tap("HANDSECUNDARIA_0");
    w.deal({"JS", "JH", "3D", "7C", "9S"});
    w.tw.tap("MAINCARTA_0");
    w.tw.tap("MAINCARTA_1");
    w.draw({"JD", "5C", "KS", "4H", "6D", "8C"});
    ASSERT_EQ(m.MANO_PRINCIPAL->TEMP_MULTI, 4);
    // A straight at x4 pays 8 bets and carries x8; the extra hand loses and falls back to x1.
    w.deal({"9S", "TH", "JD", "QC", "3S"});
    for (const char* held : {"MAINCARTA_0", "MAINCARTA_1", "MAINCARTA_2", "MAINCARTA_3"}) w.tw.tap(held);
    w.draw({"KS", "4H"});
    EXPECT_FLOAT_EQ(m.GANANDO, 8);
    EXPECT_EQ(m.MANO_PRINCIPAL->TEMP_MULTI, 8);
    EXPECT_EQ(w.extra(0).TEMP_MULTI, 1);

    // A multiplier on a hand not in play is protected all the same.
    w.extra(3).TEMP_MULTI = 3;
    const int step = w.store().getInt("DENOM");
    w.tw.tap("POKER_BETMENOS");
    EXPECT_EQ(w.store().getInt("DENOM"), step);
    EXPECT_TRUE(m.AVISO->activeSelf());
    w.tw.tap("CAMBIAR");
    EXPECT_FALSE(m.AVISO->activeSelf());
    EXPECT_EQ(m.MANO_PRINCIPAL->TEMP_MULTI, 1);
    for (int k = 0; k < scenes::ULTIMATE_EXTRA_HANDS; ++k) EXPECT_EQ(w.extra(k).TEMP_MULTI, 1) << k;
    w.tw.tap("POKER_BETMENOS");
    EXPECT_EQ(w.store().getInt("DENOM"), economy::DENOM_TOP); // step 0 wraps to the top
}

TEST(PokerMachine, HandsAndBetsChangeOnlyBetweenRounds) {
    PokerWorld w;
    w.store().setLong("BALANCE", 10'100);
    POKER_GENERICO& m = w.machine(0);
    EXPECT_EQ(m.N_HAND, 101);
    w.tw.tap("POKER_HANDMAS");
    EXPECT_EQ(m.N_HAND, 1);
    w.tw.tap("POKER_HANDMENOS");
    EXPECT_EQ(m.N_HAND, 101);
    EXPECT_TRUE(w.extra(99).OCULTO->transform.position == eng::Vec3{});

    const int64_t exp = w.store().getLong("EXP");
    w.deal({"2S", "5H", "8D", "JC", "KS"});
    EXPECT_EQ(w.balance(), 0);
    EXPECT_EQ(w.store().getLong("EXP") - exp, 33 * economy::EXPERIENCE[0]);
    // During the round: no hand or bet change.
    const int plays20 = w.plays(20);
    w.tw.tap("HANDSECUNDARIA_2");
    EXPECT_EQ(m.N_HAND, 101);
    EXPECT_EQ(w.plays(20), plays20 + 1);
    w.tw.tap("MAINCARTA_3");
    w.tw.tap("MAINCARTA_3"); // unheld again: face down in every extra hand
    EXPECT_EQ(w.extra(57).CARTA(3), games::FACE_DOWN);
    w.tw.tap("MAINCARTA_3");
    EXPECT_EQ(w.extra(57).CARTA(3), card("JC"));
    w.draw({});
    EXPECT_EQ(w.store().getInt("L_SPIN_POKER1"), 101);

    // Short of coins: the deal does nothing.
    w.store().setLong("BALANCE", 10'099);
    w.tw.tap("POKER_DEAL");
    w.tw.frames(50);
    EXPECT_EQ(m.POSICION_MANO, POKER_GENERICO::IDLE);
    EXPECT_EQ(w.balance(), 10'099);
    w.tw.tap("HANDSECUNDARIA_0");
    EXPECT_EQ(m.N_HAND, 2);
    EXPECT_TRUE(w.extra(1).OCULTO->transform.position == (eng::Vec3{0, 0, -1}));
}

} // namespace
