// The bill draw and the bill-offer simulation (see bills.h).
#include "slots/bills.h"

#include <algorithm>
#include <cassert>

namespace slots {

int billCount(int b) { return b <= 35 ? 2 : b <= 82 ? 3 : MOST_BILLS; }

BillDraw drawBills(const BillTable& table, eng::Random& random) {
    assert(drawEnds(table));
    BillDraw d;
    const int wanted = billCount(random.range(1, 101));
    for (int step = 0; d.count < wanted; step = (step + 1) % table.orderLength) {
        const int bill = table.int_orden[size_t(step)];
        // A bill already taken is passed over without using a random number, so later laps of the
        // order only try the bills still left.
        if (d.chosen[size_t(bill)]) continue;
        if (random.range(1, 101) >= table.int_rand[size_t(bill)]) continue;
        d.chosen[size_t(bill)] = d.chosenAt[size_t(step)] = true;
        d.credits += table.multiplicador[size_t(bill)];
        ++d.count;
    }
    return d;
}

void BillStats::playDraw(const BillTable& table, eng::Random& random) {
    T_juegos += 1;
    T_billetes += EXPECTED_BILLS;
    M_billetes = T_billetes / double(T_juegos);
    // multi_bet is overwritten by each draw, so after the loop it holds the one taken. Draws of 8,
    // 20 and 35 take the 35: 20 is not above TAKE_ABOVE, and stopping at the third draw adds one
    // to salgoantes.
    for (int round = 0; round < OFFER_DRAWS; ++round) {
        T_rondas += 1;
        const BillDraw d = drawBills(table, random);
        multi_bet = d.credits;
        for (int p = 0; p < BILLS; ++p) billetes[size_t(p)] += d.chosenAt[size_t(p)] ? 1 : 0;
        max_bet = std::max(max_bet, d.credits);
        if (d.credits > TAKE_ABOVE) {
            if (round < OFFER_DRAWS - 1) salgoantes += 1; // the fourth is taken whatever it holds
            break;
        }
    }
    T_multi += multi_bet;
    M_multi = double(T_multi) / T_billetes;
}

} // namespace slots
