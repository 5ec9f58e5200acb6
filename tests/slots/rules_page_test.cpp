// The rules page a placed machine builds from its record: every row on its slot, with its picture and text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "scenes/machine_objects.h"
#include "slots/DATA.h"
#include "slots/MAQ_RULES.h"
#include "slots/machine_data.h"
#include "slots/rules_page.h"
#include "tests/support/test_world.h"

namespace {

// One line per row, in the order the page made them: "simple <slot> <picture> <text>" or "special <slot> ...",
// the slot read back from where the row stands.
std::vector<std::string> page(int machine) {
    eng::log::Capture quiet;
    testing_world::TestWorld t;
    scenes::buildMachineTemplates(t.world);
    const DATA* data = scenes::placeMachine(t.world, machine);
    if (!data) return {"no machine"};
    t.frames(2);
    std::vector<std::string> lines;
    const eng::Object* rules = t.world.find("DATA_MACHINE/PAYTABLE/RULES");
    if (!rules) return {"no page"};
    const std::string sheet = data->ATLAS_MAQ + "/";
    auto name = [&](const std::string& sprite) {
        return sprite.starts_with(sheet) ? sprite.substr(sheet.size()) : "wrong sheet " + sprite;
    };
    for (const eng::Object* row : rules->children()) {
        const eng::Vec3 at = row->transform.position;
        if (const PAY_SIMPLE* s = row->get<PAY_SIMPLE>()) {
            const long slot = std::lround((at.y + 1.175f) / 0.225f);
            const bool same =
                s->symbols[0]->sprite == s->symbols[1]->sprite && s->symbols[1]->sprite == s->symbols[2]->sprite;
            lines.push_back("simple " + std::to_string(slot) + " " + name(s->symbols[0]->sprite) + " " +
                            s->texto->text + (same && at.x == 1.067f ? "" : " misplaced"));
        } else if (const PAY_ESPECIAL* e = row->get<PAY_ESPECIAL>()) {
            const long slot = std::lround((at.y + 0.88f) / 0.88f);
            lines.push_back("special " + std::to_string(slot) + " " + name(e->symbols->sprite) + " " + e->texto->text +
                            (at.x == -1.078f ? "" : " misplaced"));
        }
    }
    return lines;
}

TEST(RulesPage, EachMachineListsItsPaysFromItsRecord) {
    const struct {
        int machine;
        std::vector<std::string> rows;
    } cases[] = {
        // A group row first; a wild of multiplier 2 that pays nothing itself still has both rows; the free-spin
        // symbol has none.
        {1,
         {"simple 3 ANY BAR 2", "simple 4 BAR 2.5", "simple 5 DOUBLE BAR 3.5", "simple 6 TRIPLE BAR 6",
          "simple 7 BELL 7", "simple 8 RED SEVEN 36", "simple 9 DIAMOND 90", "simple 2 DOUBLER 0",
          "special 0 DOUBLER WILD\n 1# X2\n 2# X4", "simple 10 VAULT 150", "special 1 VAULT WILD\n 1# X1\n 2# X1"}},
        // A scatter with one pay: the pays it lacks read 0.
        {8,
         {"simple 6 WHEEL 2.8", "simple 7 HELMET 4.1", "simple 8 FLAG 5.6", "simple 5 TURBO X2 0",
          "special 0 TURBO X2 WILD\n 1# X2\n 2# X4", "simple 9 TROPHY 22", "simple 10 ENGINE 56",
          "special 1 ENGINE WILD\n 1# X1\n 2# X1", "special 2 NITRO SCATTER!\n1# PAY 2.8\n2# PAY 0\n3# PAY 0"}},
        // The multiplier reel's factors have no pay for three and get no row.
        {2,
         {"simple 10 PICKAXE 25", "special 0 PICKAXE WILD\n 1# X1\n 2# X1", "simple 5 LANTERN 1.5", "simple 6 CART 2.5",
          "simple 7 DYNAMITE 4", "simple 8 GOLD NUGGET 6", "simple 9 RUBY 12"}},
    };
    for (const auto& c : cases) EXPECT_EQ(page(c.machine), c.rows) << "machine " << c.machine;
}

TEST(RulesPage, StartUpCheckRefusesRowsThatShareOrLeaveThePage) {
    const struct {
        int machine, symbol, ORDENPAY;
        const char* error;
    } cases[] = {
        {1, 4, 11, "machine 1: ORDENPAY of \"RED SEVEN\": not a row of the rules page (0 to 10)"},
        {1, 4, -1, "machine 1: ORDENPAY of \"RED SEVEN\": not a row of the rules page (0 to 10)"},
        {1, 4, 9, "machine 1: ORDENPAY of \"DIAMOND\": row 9 already holds \"RED SEVEN\""},
        {2, 7, 11, ""}, // a multiplier-reel factor has no row
    };
    for (const auto& c : cases) {
        slots::MachineData m = slots::builtInMachines()[size_t(c.machine - 1)];
        m.SYMBOLOS[size_t(c.symbol)].ORDENPAY = c.ORDENPAY;
        EXPECT_EQ(slots::checkMachine(m), c.error) << c.ORDENPAY;
    }
    slots::MachineData four = slots::builtInMachines()[7]; // three special rows already
    four.SYMBOLOS[0].MODO = slots::KIND::SCATTER;
    EXPECT_NE(slots::checkMachine(four).find("more than 3 wild and scatter symbols"), std::string::npos)
        << slots::checkMachine(four);
}

} // namespace
