// Every one of the fifteen machines loads the way the lobby loads it, takes a paid spin through its button,
// stops its reels on the drawn cells and pays the spin's win, without a warning in the log. The spin's
// outcome is a winning draw of the machine's own weights, found beforehand with the pure draw.
#include <gtest/gtest.h>

#include "economy/denom_core.h"
#include "economy/numbers.h"
#include "economy/text_ops.h"
#include "engine/log.h"
#include "mecanic_world.h"

namespace {

// The first draw from `seed` that pays coins and nothing else (no free spins, respin, bonus or jackpot).
slots::Cells winningDraw(const slots::MachineData& m, uint64_t seed, float& credits) {
    const slots::DrawTables tables = slots::CARGARSIMBOLOS(m);
    eng::Random random(seed);
    slots::Cells cells = slots::restCells(m);
    for (;;) {
        slots::ModeState state;
        slots::SpinRecords records;
        slots::drawSpin(m, tables, state, random, cells);
        slots::evaluateSpin(m, cells, {}, state, records);
        if (records.RECUENTO_COIN > 0 && records.RECUENTO_FREE == 0 && !records.bonusStart && records.jackpotTier < 0) {
            credits = records.RECUENTO_COIN;
            return cells;
        }
    }
}

TEST(MecanicMachines, EachMachineLoadsSpinsStopsAndPays) {
    for (int id = 1; id <= slots::MACHINE_COUNT; ++id) {
        SCOPED_TRACE("machine " + std::to_string(id));
        mecanic::SlotWorld w(100 + uint64_t(id));
        w.store().setLong("BALANCE", 50'000);
        w.store().setLong("F_EXP", 1'000'000'000); // no level-up reward in the balance
        DATA& data = w.load(id);
        MECANIC_SLOT& slot = w.slot();
        ASSERT_EQ(slot.REELS.size(), size_t(data.N_REELS));
        float credits = 0;
        const slots::Cells win = winningDraw(data, uint64_t(id), credits);
        w.script({win}, win);

        if (economy::DENOM_int_id(w.store().getInt("DENOM")) > w.balance()) {
            w.tw.tap("SLOT_BET_SPIN"); // lowers the bet the load moved to; no spin
            w.tw.frames(5);
            ASSERT_FALSE(slot.GIRANDO);
        }
        const int64_t before = w.balance();
        const int step = w.store().getInt("DENOM");
        ASSERT_LE(economy::DENOM_int_id(step), before);
        w.spinAndSettle();
        EXPECT_EQ(w.store().getInt("L_SPIN"), 1);
        EXPECT_EQ(w.store().getInt("L_SPIN_" + std::to_string(id)), 1);
        for (int r = 0; r < data.N_REELS; ++r) {
            const REEL_CS& reel = *slot.REELS[size_t(r)];
            EXPECT_TRUE(reel.reelStepper.PARADO) << "reel " << r;
            const std::array<int, 3> shown = reel.reelStepper.rows();
            const std::array<int, 3>& drawn = win.reels[size_t(r)];
            // A drum shows gaps beside a middle symbol whatever the outer cells hold.
            if (data.isDigital() || drawn[1] == slots::BLANK) {
                EXPECT_EQ(shown, drawn) << "reel " << r;
            } else {
                EXPECT_EQ(shown[1], drawn[1]) << "reel " << r;
            }
        }
        const int64_t coins = economy::DENOM_LONG_CREDIT(step, credits);
        EXPECT_EQ(w.balance(), before - economy::DENOM_int_id(step) + coins);
        EXPECT_FLOAT_EQ(w.store().getFloat("L_WIN_" + std::to_string(id)), credits);
        EXPECT_EQ(economy::visibleText(w.text("TX_WIN")), economy::formatN0(coins));
        EXPECT_FALSE(slot.BLOCK_MAQ);
        for (const std::string& line : w.log.lines()) {
            const bool known = line.find("no jackpot display template") != std::string::npos; // not built yet
            if (!known) {
                EXPECT_EQ(line.find("warn"), std::string::npos) << line;
            }
        }
    }
}

} // namespace
