// Exact expected pays of the board games, computed from their rule tables.
#include "slots/bonus_value.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

namespace slots {
namespace {

// Probability of each set of chosen bills for a draw of `count` bills: the cyclic walk as a Markov chain over
// (chosen set, position), run until the unabsorbed mass is negligible.
void billSets(int count, double weight, std::map<int, double>& credits) {
    std::vector<double> mass(1024 * 10, 0.0), next(1024 * 10, 0.0);
    mass[0] = 1;
    for (double left = 1; left > 1e-16;) {
        std::fill(next.begin(), next.end(), 0.0);
        left = 0;
        for (int set = 0; set < 1024; ++set)
            for (int pos = 0; pos < 10; ++pos) {
                const double p = mass[set * 10 + pos];
                if (p == 0) continue;
                const int bill = OFFER_BILLS.int_orden[size_t(pos)], after = (pos + 1) % 10;
                const double q = (set >> bill & 1) ? 0.0 : (OFFER_BILLS.int_rand[size_t(bill)] - 1) / 100.0;
                next[set * 10 + after] += p * (1 - q);
                if (q == 0) continue;
                const int chosen = set | 1 << bill;
                if (std::popcount(unsigned(chosen)) < count)
                    next[chosen * 10 + after] += p * q;
                else {
                    int sum = 0;
                    for (int b = 0; b < 10; ++b) sum += (chosen >> b & 1) * OFFER_BILLS.multiplicador[size_t(b)];
                    credits[sum] += weight * p * q;
                }
            }
        for (double p : next) left += p;
        mass.swap(next);
    }
}

std::map<int, double> drawDistribution() {
    std::map<int, double> credits;
    billSets(2, 0.35, credits);
    billSets(3, 0.47, credits);
    billSets(4, 0.18, credits);
    return credits;
}

// Expected number of paying heads struck with `strikes` left and the heads still standing.
double paidHeads(int strikes, int empty, int paying) {
    if (strikes <= 0 || empty + paying == 0) return 0;
    const double pEmpty = double(empty) / (empty + paying);
    double v = 0;
    if (empty > 0) v += pEmpty * paidHeads(strikes + 1, empty - 1, paying); // costs one strike, gives two
    if (paying > 0) v += (1 - pEmpty) * (1 + paidHeads(strikes - 1, empty, paying - 1));
    return v;
}

} // namespace

double offerGameDrawMean() {
    double mean = 0;
    for (const auto& [credits, p] : drawDistribution()) mean += credits * p;
    return mean;
}

double offerGameValue() {
    const std::map<int, double> draw = drawDistribution();
    double value = offerGameDrawMean(); // the fourth draw is paid as it falls
    for (int k = 0; k < OFFER_DRAWS - 1; ++k) {
        double better = 0;
        for (const auto& [credits, p] : draw) better += std::max(double(credits), value) * p;
        value = better;
    }
    return value;
}

double doorLadderValue() {
    double reach = 1, value = 0;
    for (std::string_view level : LADDER_LEVELS) {
        int sum = 0, prizes = 0;
        for (char c : level) {
            sum += c - '0';
            prizes += c != '0';
        }
        value += reach * sum / double(level.size());
        reach *= prizes / double(level.size());
    }
    return value;
}

double hydraValue() {
    int empty = 0, paying = 0, credits = 0;
    for (int h : HYDRA_HEADS) {
        empty += h == 0;
        paying += h != 0;
        credits += h;
    }
    double heads = 0;
    for (int strikes : HYDRA_DOORS) heads += paidHeads(strikes, empty, paying) / double(HYDRA_DOORS.size());
    return heads * credits / paying; // every paying head is equally likely among those struck
}

double bonusGameValue(BoardKind board) {
    static const double offer = offerGameValue(), ladder = doorLadderValue(), hydra = hydraValue();
    switch (board) {
    case BoardKind::OfferGame: return offer;
    case BoardKind::DoorLadder: return ladder;
    case BoardKind::Hydra: return hydra;
    case BoardKind::None:
    case BoardKind::StreakLadder: return 0;
    }
    return 0;
}

} // namespace slots
