// Poker hands as values: card ids, the three variants' paytables, the evaluation of five cards (cards in,
// paytable row out), the draw of a card from a hand's own deck, and the small rules of the multi-hand machine
// (experience per deal, win sounds, banners, where the extra hands sit). The hand and machine components are
// shells around these.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/math.h"

namespace eng {
class Random;
}

namespace games {

// A card is 0..51: rank = id mod 13 (0 ace, 1 two, ..., 9 ten, 10 jack, 11 queen, 12 king), suit = id div 13.
// -1 is a face-down card.
inline constexpr int DECK = 52;
inline constexpr int FACE_DOWN = -1;
inline constexpr int HAND_CARDS = 5;
using Hand = std::array<int, HAND_CARDS>;
using Deck = std::bitset<DECK>; // cards already taken

inline constexpr int rankOf(int card) { return card % 13; }
inline constexpr int suitOf(int card) { return card / 13; }
inline constexpr bool isRed(int card) { return suitOf(card) % 2 == 1; }
inline constexpr int cardOf(int rank, int suit) { return suit * 13 + rank; }

enum class PokerVariant { Jack, Wild, Ultimate };
// The variant of a machine's MODO text ("JACK", "WILD", "ULTIMATE"); empty for any other text.
std::optional<PokerVariant> pokerVariantOf(std::string_view modo);

// One row of a paytable, best first.
struct PokerPayRow {
    std::string_view text; // the label, "ROYAL FLUSH"
    float pay;             // in bets per hand
    int colour;            // label material index
    int next;              // "ULTIMATE": the multiplier the hand carries into the next round; 1 elsewhere
};
std::span<const PokerPayRow> pokerPaytable(PokerVariant variant);

// The row of the variant's paytable the five face-up cards win, or -1 when they win nothing.
// In "WILD" every two is wild.
int evaluateHand(PokerVariant variant, const Hand& cards);

// A card uniformly from the 52 that `taken` does not hold (drawn again until one is free); `taken` must
// leave at least one card.
int drawCard(eng::Random& random, const Deck& taken);

// Extra hands each variant creates with the machine (the "ULTIMATE" template places its own).
int createdExtraHands(PokerVariant variant);
// Local position and uniform scale of created extra hand `index`.
struct HandPlace {
    eng::Vec3 at;
    float scale;
};
HandPlace extraHandPlace(PokerVariant variant, int index);

// How many bets' worth of experience a deal of `hands` hands earns.
int64_t experienceHands(int hands);

// The round's sound by credits won over all hands (in bets per hand): 53..56, or -1 when nothing was won.
int roundWinSound(float credits, int hands);
enum class PokerBanner { None, Big, Mega };
PokerBanner roundBanner(float credits, int hands);

} // namespace games
