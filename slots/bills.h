// The bill draw of the machine-10 offer game: its tables (the game's own, the simulation's and the older offer
// game's, which differ in the chances and in how much of the visiting order is walked), the draw of one round of bills, and the bill-offer simulation's counters
// with the simple strategy it measures. Pure: values in, values out, the random source given.
#pragma once
#include <array>
#include <cstdint>

#include "engine/random.h"

namespace slots {

constexpr int BILLS = 10;

// The bill tables, by bill 0 to 9: credits, chance of being chosen when visited (chosen when a draw of
// 1..100 falls below it) and the visiting order, of which the first `orderLength` entries are walked round.
struct BillTable {
    std::array<int, BILLS> multiplicador{};
    std::array<int, BILLS> int_rand{};
    std::array<int, BILLS> int_orden{};
    int orderLength = BILLS;
};

inline constexpr BillTable OFFER_BILLS{
    {200, 2, 5, 3, 10, 3, 2, 5, 10, 25}, {15, 30, 55, 30, 60, 60, 60, 40, 30, 20}, {1, 6, 5, 3, 2, 7, 4, 8, 9, 0}};
inline constexpr BillTable SIMULATION_BILLS{
    {200, 2, 5, 3, 10, 3, 2, 5, 10, 25}, {10, 65, 60, 50, 60, 65, 50, 60, 65, 30}, {1, 6, 5, 3, 2, 7, 4, 8, 9, 0}};
// The older offer game wraps after the ninth entry: bill 0 is never visited, so a draw pays at most 50.
inline constexpr BillTable OLDER_OFFER_BILLS{
    {200, 2, 5, 3, 10, 3, 2, 5, 10, 25}, {55, 30, 55, 30, 60, 60, 60, 40, 30, 15}, {1, 6, 5, 3, 2, 7, 4, 8, 9, 0}, 9};

constexpr int MOST_BILLS = 4; // bills in one draw at most

// The walked part of the order visits at least MOST_BILLS bills, each once, and each can be chosen: a draw
// always ends.
constexpr bool drawEnds(const BillTable& t) {
    if (t.orderLength < MOST_BILLS || t.orderLength > BILLS) return false;
    std::array<bool, BILLS> seen{};
    for (int i = 0; i < t.orderLength; ++i) {
        const int bill = t.int_orden[i];
        if (bill < 0 || bill >= BILLS || seen[bill] || t.int_rand[bill] < 2) return false;
        seen[bill] = true;
    }
    return true;
}
static_assert(drawEnds(OFFER_BILLS) && drawEnds(SIMULATION_BILLS) && drawEnds(OLDER_OFFER_BILLS));

// Bills in a draw from b, uniform 1..100: 2 up to 35, 3 up to 82, else MOST_BILLS.
int billCount(int b);

struct BillDraw {
    std::array<bool, BILLS> chosen{};   // by bill
    std::array<bool, BILLS> chosenAt{}; // by visiting position
    int count = 0;
    int64_t credits = 0; // `multi_bet`: the chosen bills' credits
};

// One draw: the count, then the visiting order walked round until that many bills are chosen. `table` must
// satisfy drawEnds.
BillDraw drawBills(const BillTable& table, eng::Random& random);

// Draws of the simulated strategy: a draw above this many credits is taken at once, else the next is tried.
constexpr int64_t TAKE_ABOVE = 20;
constexpr int OFFER_DRAWS = 4;
// Expected bills in a draw: 2 x 0.35 + 3 x 0.47 + 4 x 0.18.
constexpr double EXPECTED_BILLS = 2.83;

// The simulation's counters (all from 0).
struct BillStats {
    int64_t T_juegos = 0;                  // games
    int64_t T_rondas = 0;                  // draws
    double T_billetes = 0;                 // expected bills
    int64_t T_multi = 0;                   // credits taken
    double M_billetes = 0;                 // T_billetes / T_juegos
    double M_multi = 0;                    // T_multi / T_billetes
    int64_t salgoantes = 0;                // games that took a draw before the fourth
    int64_t max_bet = 0;                   // the best draw
    std::array<int64_t, BILLS> billetes{}; // bills chosen, by visiting position
    int64_t multi_bet = 0;                 // the current draw's credits

    // One simulated game: up to four draws, taking the first above TAKE_ABOVE credits, else the fourth.
    void playDraw(const BillTable& table, eng::Random& random);
};

} // namespace slots
