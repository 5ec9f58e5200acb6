// Poker hand evaluation per variant, and the pure work of a 101-hand draw: every extra hand fills three
// cards from its own deck and is evaluated (what the draw routine adds up over its frames).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/random.h"
#include "games/poker_hands.h"

namespace {

std::vector<games::Hand> randomHands(int count) {
    eng::Random random(2024);
    std::vector<games::Hand> hands(static_cast<std::size_t>(count));
    for (games::Hand& h : hands) {
        games::Deck taken;
        for (int& card : h) {
            card = games::drawCard(random, taken);
            taken.set(std::size_t(card));
        }
    }
    return hands;
}

void BM_PokerEvaluate(benchmark::State& state) {
    const auto variant = games::PokerVariant(state.range(0));
    const std::vector<games::Hand> hands = randomHands(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(games::evaluateHand(variant, hands[i++ & 4095]));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel(variant == games::PokerVariant::Wild ? "WILD" : "JACK");
}
BENCHMARK(BM_PokerEvaluate)->Arg(int(games::PokerVariant::Jack))->Arg(int(games::PokerVariant::Wild));

void BM_PokerDrawHundredHands(benchmark::State& state) {
    eng::Random random(7);
    const games::Hand dealt = randomHands(1)[0];
    games::Deck dealtCards;
    for (int card : dealt) dealtCards.set(std::size_t(card));
    for (auto _ : state) {
        float credits = 0;
        for (int k = 0; k < 100; ++k) {
            games::Hand h = dealt; // the first two held, three drawn
            games::Deck drawn;
            for (int i = 2; i < games::HAND_CARDS; ++i) {
                h[std::size_t(i)] = games::drawCard(random, dealtCards | drawn);
                drawn.set(std::size_t(h[std::size_t(i)]));
            }
            const int row = games::evaluateHand(games::PokerVariant::Jack, h);
            if (row >= 0) credits += games::pokerPaytable(games::PokerVariant::Jack)[std::size_t(row)].pay;
        }
        benchmark::DoNotOptimize(credits);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 100);
}
BENCHMARK(BM_PokerDrawHundredHands);

} // namespace
