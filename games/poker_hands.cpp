/*
 * Ranks a five-card hand and holds the tables and small rules around it. evaluateHand has shapeOf
 * reduce the cards to a Shape, then jacksOrBetter or deucesWild tests it from the best row down
 * and returns the first match as an index into the variant's table. The row order of the tables
 * and the numbers returned there must therefore change together. Nothing here keeps state;
 * drawCard relies on the caller's record of taken cards.
 */
#include "games/poker_hands.h"

#include <algorithm>
#include <cassert>

#include "engine/random.h"

namespace games {
namespace {

constexpr int TWO = 1, TEN = 9, JACK = 10, KING = 12;

constexpr PokerPayRow JACK_TABLE[] = {
    {"ROYAL FLUSH", 800, 8, 1}, {"STRAIGHT FLUSH", 50, 7, 1}, {"4 OF A KIND", 25, 6, 1},
    {"FULL HOUSE", 7, 5, 1},    {"FLUSH", 5, 4, 1},           {"STRAIGHT", 4, 3, 1},
    {"3 OF A KIND", 3, 2, 1},   {"TWO PAIR", 2, 1, 1},        {"JACKS OR BETTER", 1, 0, 1},
};
// Same hands in the same order as JACK_TABLE, because jacksOrBetter serves both variants.
constexpr PokerPayRow ULTIMATE_TABLE[] = {
    {"ROYAL FLUSH", 400, 8, 2},  {"STRAIGHT FLUSH", 25, 7, 2}, {"4 OF A KIND", 10, 6, 2},
    {"FULL HOUSE", 3, 5, 12},    {"FLUSH", 2.5f, 4, 11},       {"STRAIGHT", 2, 3, 8},
    {"3 OF A KIND", 1.5f, 2, 4}, {"TWO PAIR", 1, 1, 3},        {"JACKS OR BETTER", 0.5f, 0, 2},
};
constexpr PokerPayRow WILD_TABLE[] = {
    {"ROYAL FLUSH NO DEUCES", 800, 9, 1},
    {"4 DEUCES", 200, 8, 1},
    {"ROYAL FLUSH WITH DEUCES", 20, 7, 1},
    {"5 OF A KIND", 10, 6, 1},
    {"STRAIGHT FLUSH", 8, 5, 1},
    {"4 OF A KIND", 4, 4, 1},
    {"FULL HOUSE", 4, 3, 1},
    {"FLUSH", 3, 2, 1},
    {"STRAIGHT", 2, 1, 1},
    {"3 OF A KIND", 1, 0, 1},
};

// The five cards' make-up, wild twos set apart.
struct Shape {
    int wild = 0;
    int largest = 0;      // cards in the biggest group of one (natural) rank
    // Entry 0 counts the absent ranks. Four is the highest index, so the cards of a hand must be
    // distinct.
    int groupsOf[5] = {}; // how many ranks hold exactly n cards
    bool flush = false;
    bool straight = false; // the naturals are distinct and fit five running ranks, wilds filling the gaps
    bool royalRun = false; // ... and those ranks are ten to ace
    bool highPair = false; // a pair of jacks, queens, kings or aces
};

// Whether ranks (ace low at 0 or high at 13) all fit the run of five starting at `start`.
bool fitsRun(const std::array<int, 13>& counts, int start) {
    // The run need not be full: ranks 5, 7 and 8 fit start 4, and two wilds supply 4 and 6. The
    // ace also counts as 13, which start 9 reaches.
    for (int r = 0; r < 13; ++r) {
        if (!counts[std::size_t(r)]) continue;
        const bool in = (r >= start && r <= start + 4) || (r == 0 && start + 4 >= 13);
        if (!in) return false;
    }
    return true;
}

Shape shapeOf(const Hand& cards, bool twosWild) {
    Shape s;
    std::array<int, 13> counts{};
    int suit = -1;
    s.flush = true;
    for (int card : cards) {
        assert(card >= 0 && card < DECK && "a face-down card cannot be evaluated");
        if (twosWild && rankOf(card) == TWO) {
            ++s.wild;
            continue;
        }
        ++counts[std::size_t(rankOf(card))];
        if (suit == -1) suit = suitOf(card);
        s.flush = s.flush && suitOf(card) == suit;
    }
    for (int r = 0; r < 13; ++r) {
        const int n = counts[std::size_t(r)];
        ++s.groupsOf[n];
        s.largest = std::max(s.largest, n);
        if (n == 2 && (r == 0 || r >= JACK)) s.highPair = true;
    }
    if (s.largest <= 1) {
        for (int start = 0; start <= TEN && !s.straight; ++start) s.straight = fitsRun(counts, start);
        // Asked apart from the loop, which stops at the lowest run that fits: ten, jack, queen and
        // two wilds already fit the run from eight, yet can also be royal.
        s.royalRun = fitsRun(counts, TEN);
    }
    s.royalRun = s.royalRun && s.straight;
    return s;
}

int jacksOrBetter(const Shape& s) {
    if (s.straight && s.flush) return s.royalRun ? 0 : 1;
    if (s.largest == 4) return 2;
    if (s.groupsOf[3] && s.groupsOf[2]) return 3;
    if (s.flush) return 4;
    if (s.straight) return 5;
    if (s.largest == 3) return 6;
    if (s.groupsOf[2] == 2) return 7;
    if (s.highPair) return 8;
    return -1;
}

int deucesWild(const Shape& s) {
    const bool straightFlush = s.straight && s.flush;
    if (straightFlush && s.royalRun && s.wild == 0) return 0;
    // Must come before the wild royal and five of a kind: four twos with an ace satisfy both of
    // those as well, at 20 and 10 against 200.
    if (s.wild == 4) return 1;
    if (straightFlush && s.royalRun) return 2;
    if (s.largest + s.wild == 5) return 3;
    if (straightFlush) return 4;
    if (s.largest + s.wild == 4) return 5;
    // One wild makes a full house only out of two pairs; with three of a kind it was already four
    // of a kind above.
    if ((s.wild == 0 && s.groupsOf[3] && s.groupsOf[2]) || (s.wild == 1 && s.groupsOf[2] == 2)) return 6;
    if (s.flush) return 7;
    if (s.straight) return 8;
    if (s.largest + s.wild == 3) return 9;
    return -1;
}

} // namespace

std::optional<PokerVariant> pokerVariantOf(std::string_view modo) {
    if (modo == "JACK") return PokerVariant::Jack;
    if (modo == "WILD") return PokerVariant::Wild;
    if (modo == "ULTIMATE") return PokerVariant::Ultimate;
    return std::nullopt;
}

std::span<const PokerPayRow> pokerPaytable(PokerVariant variant) {
    switch (variant) {
    case PokerVariant::Jack: return JACK_TABLE;
    case PokerVariant::Wild: return WILD_TABLE;
    case PokerVariant::Ultimate: return ULTIMATE_TABLE;
    }
    return JACK_TABLE;
}

int evaluateHand(PokerVariant variant, const Hand& cards) {
    if (variant == PokerVariant::Wild) return deucesWild(shapeOf(cards, true));
    return jacksOrBetter(shapeOf(cards, false));
}

int drawCard(eng::Random& random, const Deck& taken) {
    assert(!taken.all() && "the deck has no card left");
    // The caller must mark the returned card in its own `taken`, as the set is only read here. A
    // full set would keep the loop going for ever.
    for (;;) {
        const int card = random.range(0, DECK);
        if (card >= 0 && card < DECK && !taken[std::size_t(card)]) return card;
    }
}

int createdExtraHands(PokerVariant variant) {
    // 100 fills the layout of extraHandPlace exactly: 9 in the rows of 3 and 91 in seven rows of
    // 13. The 34 of "WILD" are 2 and four rows of 8.
    switch (variant) {
    case PokerVariant::Jack: return 100;
    case PokerVariant::Wild: return 34;
    case PokerVariant::Ultimate: return 0;
    }
    return 0;
}

// "JACK": three rows of 3 at the bottom, then rows of 13; "WILD": a first row of 2, then rows of 8.
HandPlace extraHandPlace(PokerVariant variant, int index) {
    if (variant == PokerVariant::Wild) {
        const int row = index < 2 ? 0 : 1 + (index - 2) / 8;
        const int column = index < 2 ? index : (index - 2) % 8;
        return {{-7.62f + 2.15f * float(column), -1 + 1.1f * float(row), -0.1f}, 0.28f};
    }
    const int row = index < 9 ? index / 3 : 3 + (index - 9) / 13;
    const int column = index < 9 ? index % 3 : (index - 9) % 13;
    return {{-7.8f + 1.3f * float(column), -2.7f + 0.68f * float(row), -0.1f}, 0.18f};
}

int64_t experienceHands(int hands) {
    if (hands <= 2) return hands;
    // Integer division makes the gain move in steps: 3 and 4 hands count 3, 5 count 4. Past 20,
    // four more hands add one: 100 count 79 / 4 + 13 = 32.
    if (hands <= 20) return (hands - 3) / 2 + 3;
    return (hands - 21) / 4 + 13;
}

int roundWinSound(float credits, int hands) {
    if (credits == 0) return -1;
    const float n = float(hands);
    // With 10 hands, 5 credits give 53, 12 give 54, 30 give 55 and 100 give 56. roundBanner has
    // the same limits of 3 and 10, so Big goes with 55 and Mega with 56.
    if (credits < n) return 53;
    if (credits < 3 * n) return 54;
    if (credits < 10 * n) return 55;
    return 56;
}

PokerBanner roundBanner(float credits, int hands) {
    const float n = float(hands);
    if (credits >= 10 * n) return PokerBanner::Mega;
    if (credits >= 3 * n) return PokerBanner::Big;
    return PokerBanner::None;
}

} // namespace games
