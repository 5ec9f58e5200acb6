/*
 * Checks the poker rules as plain functions, without a machine or a world. Hands written as text
 * are turned into card numbers, evaluateHand gives a paytable row or a negative value for no win,
 * and the row's text and pay are compared with the expected ones. One test runs through all
 * possible hands and compares totals, another pins single hands at the edges between categories.
 * The rest covers the carried multipliers, drawing from a partly used deck, experience, the sound
 * and banner of a round, and the places of the extra hands.
 */
#include "games/poker_hands.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"

namespace {

using games::PokerVariant;

// "AS" ace of suit 0, "TH" ten of suit 1, "2D" two of suit 2, "KC" king of suit 3.
int card(std::string_view c) {
    // A card's number comes from its letters' positions in these strings, so their order matters:
    // the ace is rank 0, and "KC" becomes rank 12 of suit 3. Other letters are not checked for.
    const std::string ranks = "A23456789TJQK", suits = "SHDC";
    return games::cardOf(int(ranks.find(c[0])), int(suits.find(c[1])));
}

games::Hand hand(std::string_view text) {
    games::Hand h{};
    // Each card takes two letters and a space, so card 2 of "AS 2H 3D 4C 5S" is read at offset 6.
    // The text needs exactly one space between cards and a full hand.
    for (int i = 0; i < games::HAND_CARDS; ++i) h[std::size_t(i)] = card(text.substr(std::size_t(i) * 3, 2));
    return h;
}

std::string label(PokerVariant v, const games::Hand& h) {
    // The row has to be tested before it is used as an index, since a losing hand has no paytable
    // row. Losing hands are counted under the empty label.
    const int row = games::evaluateHand(v, h);
    return row < 0 ? "" : std::string(games::pokerPaytable(v)[std::size_t(row)].text);
}

// Each card starts above the one before it, so every set of five cards is visited once and in one
// order only: 2,598,960 hands.
std::map<std::string, int> allHands(PokerVariant v) {
    std::map<std::string, int> counts;
    games::Hand h{};
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) ++counts[label(v, h)];
    return counts;
}

TEST(PokerHands, EveryFiveCardHandGivesTheStandardCounts) {
    // The counts can be worked out by hand: 9 runs below the royal in 4 suits give 36 straight
    // flushes, and 84,480 pairs for each of the 4 ranks from jack to ace give 337,920. The maps
    // are compared whole, so an unexpected label fails as well.
    const std::map<std::string, int> jacks = {
        {"ROYAL FLUSH", 4},      {"STRAIGHT FLUSH", 36}, {"4 OF A KIND", 624},
        {"FULL HOUSE", 3'744},   {"FLUSH", 5'108},       {"STRAIGHT", 10'200},
        {"3 OF A KIND", 54'912}, {"TWO PAIR", 123'552},  {"JACKS OR BETTER", 337'920},
        {"", 2'062'860},
    };
    EXPECT_EQ(allHands(PokerVariant::Jack), jacks);
    // This variant has the same winning categories; it differs in what they pay and in the next
    // multiplier.
    EXPECT_EQ(allHands(PokerVariant::Ultimate), jacks);
    // Twos are wild here, and two natural pairs win nothing, so there is no TWO PAIR entry.
    const std::map<std::string, int> deuces = {
        {"ROYAL FLUSH NO DEUCES", 4}, {"4 DEUCES", 48},          {"ROYAL FLUSH WITH DEUCES", 480},
        {"5 OF A KIND", 624},         {"STRAIGHT FLUSH", 2'068}, {"4 OF A KIND", 31'552},
        {"FULL HOUSE", 12'672},       {"FLUSH", 14'472},         {"STRAIGHT", 62'232},
        {"3 OF A KIND", 355'080},     {"", 2'119'728},
    };
    EXPECT_EQ(allHands(PokerVariant::Wild), deuces);
}

struct Case {
    PokerVariant variant;
    const char* cards;
    const char* expected; // "" wins nothing
    float pay;
};

TEST(PokerHands, EdgeHandsPayTheirCategoryOnce) {
    // The ace closes a run at either end but does not join both: J Q K A 2 wins nothing. With
    // wilds the better category must be chosen: three twos with 7C 9S could make a straight for 2,
    // but count as four of a kind for 4.
    const Case cases[] = {
        {PokerVariant::Jack, "AS 2H 3D 4C 5S", "STRAIGHT", 4},
        {PokerVariant::Jack, "TS JH QD KC AS", "STRAIGHT", 4},
        {PokerVariant::Jack, "JS QH KD AC 2S", "", 0},
        {PokerVariant::Jack, "TS TH 3D 7C 9S", "", 0},
        {PokerVariant::Jack, "JS JH 3D 7C 9S", "JACKS OR BETTER", 1},
        {PokerVariant::Jack, "AS AH 3D 7C 9S", "JACKS OR BETTER", 1},
        {PokerVariant::Jack, "TH JH QH KH AH", "ROYAL FLUSH", 800},
        {PokerVariant::Jack, "9H TH JH QH KH", "STRAIGHT FLUSH", 50},
        {PokerVariant::Jack, "AH 2H 3H 4H 5H", "STRAIGHT FLUSH", 50},
        {PokerVariant::Jack, "2S 2H 2D 5C 5S", "FULL HOUSE", 7},
        {PokerVariant::Jack, "2S 2H 5D 5C KS", "TWO PAIR", 2},
        {PokerVariant::Wild, "7H 8H 9H TH 2S", "STRAIGHT FLUSH", 8},
        {PokerVariant::Wild, "TS JS QS KS 2H", "ROYAL FLUSH WITH DEUCES", 20},
        {PokerVariant::Wild, "TS JS QS KS AS", "ROYAL FLUSH NO DEUCES", 800},
        {PokerVariant::Wild, "7S 7H 7D 2C 2S", "5 OF A KIND", 10},
        {PokerVariant::Wild, "2S 2H 2D 2C 9S", "4 DEUCES", 200},
        {PokerVariant::Wild, "2S 2H 5D 9C KS", "3 OF A KIND", 1},
        {PokerVariant::Wild, "5S 5H 9D 9C KS", "", 0},
        {PokerVariant::Wild, "5S 5H 9D 9C 2S", "FULL HOUSE", 4},
        {PokerVariant::Wild, "AS 3H 4D 5C 2S", "STRAIGHT", 2},
        // Ace high with two wilds filling queen and king.
        {PokerVariant::Wild, "AS TH JD 2C 2S", "STRAIGHT", 2},
        {PokerVariant::Wild, "AH TH JH 2C 2S", "ROYAL FLUSH WITH DEUCES", 20},
        // Three twos complete a straight flush or a royal.
        {PokerVariant::Wild, "2S 2H 2D 7C 9C", "STRAIGHT FLUSH", 8},
        {PokerVariant::Wild, "2S 2H 2D QC KC", "ROYAL FLUSH WITH DEUCES", 20},
        {PokerVariant::Wild, "2S 2H 2D 7C KC", "4 OF A KIND", 4},
        {PokerVariant::Wild, "2S 2H 2D 7C 9S", "4 OF A KIND", 4},
        {PokerVariant::Ultimate, "TS JH QD KC AS", "STRAIGHT", 2},
        {PokerVariant::Ultimate, "JS JH 3D 7C 9S", "JACKS OR BETTER", 0.5f},
    };
    for (const Case& c : cases) {
        const games::Hand h = hand(c.cards);
        EXPECT_EQ(label(c.variant, h), c.expected) << c.cards;
        const int row = games::evaluateHand(c.variant, h);
        // A negative row stands for a pay of 0. The pays are compared exactly, which works because
        // values such as 0.5 have an exact float form.
        EXPECT_EQ(row < 0 ? 0.0f : games::pokerPaytable(c.variant)[std::size_t(row)].pay, c.pay) << c.cards;
    }
}

TEST(PokerHands, UltimateRowsCarryTheirNextMultiplier) {
    const auto table = games::pokerPaytable(PokerVariant::Ultimate);
    // In paytable order, from the royal down to the pair: a straight carries x8 and three of a
    // kind x4 into the next round. The size is asserted first because the loop indexes both lists
    // together.
    const std::vector<int> next = {2, 2, 2, 12, 11, 8, 4, 3, 2};
    ASSERT_EQ(table.size(), next.size());
    for (std::size_t i = 0; i < next.size(); ++i) EXPECT_EQ(table[i].next, next[i]) << table[i].text;
}

TEST(PokerHands, DrawSkipsTakenCards) {
    eng::Random random(7);
    games::Deck taken;
    // A set bit marks a card as taken, so 17 is the only one left. The script offers a taken card,
    // then one value above and one below the deck, before the free card.
    taken.set();
    taken.reset(17);
    random.scriptInts({3, 60, -1, 17});
    EXPECT_EQ(games::drawCard(random, taken), 17); // taken and out-of-range values are drawn again
}

TEST(PokerHands, ExperienceOfADealByHands) {
    // The result counts bets' worth of experience and grows far more slowly than the hands: 101
    // hands earn 33, not 101.
    const std::pair<int, int64_t> rows[] = {{1, 1},   {2, 2},   {3, 3},   {5, 4},   {10, 6},
                                            {20, 11}, {21, 13}, {35, 16}, {101, 33}};
    for (auto [hands, bets] : rows) EXPECT_EQ(games::experienceHands(hands), bets) << hands;
}

TEST(PokerHands, RoundSoundAndBannerByCreditsPerHand) {
    struct Row {
        float credits;
        int hands, sound;
        games::PokerBanner banner;
    };
    // The credits are judged per hand: 30 over 3 hands is 10 and reaches the mega banner, while 29
    // over 3 is about 9.67 and stays at the big one. A round without credits has no sound, given
    // as -1.
    const Row rows[] = {
        {0, 1, -1, games::PokerBanner::None},   {1, 101, 53, games::PokerBanner::None},
        {1, 1, 54, games::PokerBanner::None},   {3, 1, 55, games::PokerBanner::Big},
        {9.5f, 1, 55, games::PokerBanner::Big}, {10, 1, 56, games::PokerBanner::Mega},
        {30, 3, 56, games::PokerBanner::Mega},  {29, 3, 55, games::PokerBanner::Big},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(games::roundWinSound(r.credits, r.hands), r.sound) << r.credits << "/" << r.hands;
        EXPECT_EQ(games::roundBanner(r.credits, r.hands), r.banner) << r.credits << "/" << r.hands;
    }
}

TEST(PokerHands, CreatedHandsFillTheirRows) {
    // Last hand of each layout: "JACK" row 9 column 12, "WILD" row 4 column 7.
    const games::HandPlace jack = games::extraHandPlace(PokerVariant::Jack, 99);
    EXPECT_FLOAT_EQ(jack.at.x, -7.8f + 1.3f * 12);
    EXPECT_FLOAT_EQ(jack.at.y, -2.7f + 0.68f * 9);
    // The rows are not all 13 places long: hand 9 already opens row 3 at column 0, though a plain
    // division by 13 would leave it in row 0.
    const games::HandPlace nine = games::extraHandPlace(PokerVariant::Jack, 9);
    EXPECT_FLOAT_EQ(nine.at.x, -7.8f);
    EXPECT_FLOAT_EQ(nine.at.y, -2.7f + 0.68f * 3);
    const games::HandPlace wild = games::extraHandPlace(PokerVariant::Wild, 33);
    EXPECT_FLOAT_EQ(wild.at.x, -7.62f + 2.15f * 7);
    EXPECT_FLOAT_EQ(wild.at.y, -1 + 1.1f * 4);
    EXPECT_FLOAT_EQ(wild.scale, 0.28f);
}

} // namespace
