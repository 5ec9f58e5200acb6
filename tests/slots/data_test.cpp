// Creating a machine: the stored weights text, "REELS", the reels, frames, separators and bonus board built
// under the machine by its id.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "scenes/machine_objects.h"
#include "slot_fixtures.h"
#include "slots/DATA.h"
#include "slots/weights.h"
#include "tests/support/test_world.h"

namespace {

// Creates one machine from its template and lets the tests read the finished objects by path. The
// constructor stores the weights text under the machine's FREQ_ key first, registers the templates
// next and instantiates last, because the text is read while the machine is being created and no
// frame runs afterwards. A template that cannot be instantiated leaves both pointers null, which
// the null checks on the data pointer catch.
struct Machine {
    testing_world::TestWorld t;
    eng::Object* root = nullptr;
    DATA* data = nullptr;
    Machine(int id, const std::string& weights) {
        t.store.setString("FREQ_" + std::to_string(id), weights);
        scenes::buildMachineTemplates(t.world);
        root = t.world.instantiate(scenes::machineTemplateName(id));
        data = root ? root->get<DATA>() : nullptr;
    }
    eng::Object* at(const std::string& path) const { return root->child(path); }
    // Neither the child nor its renderer is checked for null, so the path must name an existing
    // object that has a sprite renderer.
    std::string sprite(const std::string& path) const { return at(path)->get<eng::SpriteRenderer>()->sprite; }
};

TEST(MachineCreation, AppliesTheStoredWeightsText) {
    Machine m(7, slots::test::firstRunWeights(7));
    ASSERT_NE(m.data, nullptr);
    EXPECT_EQ(m.t.store.getInt("REELS"), 3);
    EXPECT_EQ(m.data->HUECO, 48);
    EXPECT_EQ(m.data->SYMBOLOS[4].FRECUENCIA, (std::array<int, 5>{7, 7, 7, 0, 0}));
    EXPECT_EQ(m.data->RATE_FREE, (std::array<int, 5>{0, 0, 0, 0, 0})) << "machine 7 hides nothing";

    // The number before the ampersand is the blank percentage; after it come a symbol id and its
    // weights reel by reel. Here that is 10 percent, then symbol 0 with 1, 2 and 3, and the two
    // reels left out count as 0.
    Machine changed(1, "10&0-1-2-3");
    EXPECT_EQ(changed.data->HUECO, 10);
    EXPECT_EQ(changed.data->RATE_FREE, (std::array<int, 5>{1, 2, 3, 0, 0})) << "its hidden symbol 0";
}

TEST(MachineCreation, RefusedTextKeepsTheRecordsWeights) {
    // The capture has to exist before the machine, since the refusal is logged during
    // construction.
    eng::log::Capture log;
    // One unreadable weight, the x, refuses the whole text: blank percentage, symbol weights and
    // free-spin range must all match the built-in record, not a mix of the two.
    Machine m(1, "28&0-50-x-50");
    ASSERT_NE(m.data, nullptr);
    // Machine ids start at 1 and this list at 0, so machine 1 is entry 0.
    const slots::MachineData& record = slots::builtInMachines()[0];
    EXPECT_TRUE(log.contains("weights text for FREQ_1 refused"));
    EXPECT_EQ(m.data->HUECO, record.HUECO);
    EXPECT_EQ(m.data->SYMBOLOS[0].FRECUENCIA, record.SYMBOLOS[0].FRECUENCIA);
    EXPECT_EQ(m.data->RATE_FREE, record.RATE_FREE) << "the free-spin range still skips the hidden symbols";
}

TEST(MachineCreation, BuildsTheSceneByMachineId) {
    struct Case {
        int id, reels;
        const char* column;
        float reelX, reelY, columnTurn;
        std::vector<std::string> separators;
        bool board;
        // Compared only when board is true; the other rows leave it at its default.
        eng::Vec3 boardAt;
    } cases[] = {
        {7, 3, "REEL_MOVE/COLUMNA1", -2.21f, 0.421f, 8, {"separador01", "separador02"}, false, {}},
        {15,
         3,
         "REEL_MOVE/COLUMNA1",
         -3.2f,
         0.59f,
         8,
         {"separador01", "separador02", "separador03"},
         true,
         {7.48f, 0.63f, -4}},
        {13,
         3,
         "REEL_MOVE/COLUMNA1",
         -2.21f,
         0.421f,
         8,
         {"separador01", "separador02"},
         true,
         {1.8088f, 8.0258f, -3.132871f}},
        {2, 4, "REEL_MOVE/COLUMNA1", -3.2f, 0.59f, 8, {"separador01", "separador02", "separador03"}, false, {}},
        {9, 5, "COLUMNA1", -2.56f, 0.84f, 0, {"separador01", "separador01", "separador01", "separador01"}, false, {}},
    };
    for (const Case& c : cases) {
        eng::log::Capture log;
        Machine m(c.id, slots::test::firstRunWeights(c.id));
        ASSERT_NE(m.data, nullptr) << c.id;
        // Ids below 10 are padded to two digits in both places: machine 7 gives
        // "MAQ_07/maq07-01/", machine 15 gives "MAQ_15/maq15-01/".
        const std::string sheet = "MAQ_" + std::string(c.id < 10 ? "0" : "") + std::to_string(c.id) + "/maq" +
                                  std::string(c.id < 10 ? "0" : "") + std::to_string(c.id) + "-01/";
        EXPECT_EQ(m.t.store.getInt("REELS"), c.reels) << c.id;
        for (int r = 0; r < c.reels; ++r)
            ASSERT_NE(m.at("REELS/REEL_" + std::to_string(r)), nullptr) << c.id << " reel " << r;
        // Reels are numbered from 0, so a three-reel machine must have no REEL_3.
        EXPECT_EQ(m.at("REELS/REEL_" + std::to_string(c.reels)), nullptr) << c.id;
        const eng::Object* first = m.at("REELS/REEL_0");
        EXPECT_FLOAT_EQ(first->transform.position.x, c.reelX) << c.id;
        EXPECT_FLOAT_EQ(first->transform.position.y, c.reelY) << c.id;
        EXPECT_FLOAT_EQ(first->child(c.column)->transform.rotation.y, c.columnTurn) << c.id;
        EXPECT_EQ(m.sprite("PAYTABLE"), sheet + "paytable") << c.id;
        EXPECT_EQ(m.sprite("marco4"), sheet + "marco04") << c.id;
        // All four separator objects exist on these machines; those past the end of the row's list
        // must have an empty sprite name.
        for (size_t i = 0; i < 4; ++i) {
            const std::string expected = i < c.separators.size() ? sheet + c.separators[i] : "";
            EXPECT_EQ(m.sprite("separador" + std::to_string(i + 1)), expected) << c.id << " separator " << i + 1;
        }
        if (c.separators.size() == 3) {
            EXPECT_FLOAT_EQ(m.at("separador3")->transform.rotation.z, 90) << c.id;
        }
        EXPECT_EQ(bool(m.data->CS_BONUS_10), c.board) << c.id;
        if (c.board) {
            EXPECT_EQ(m.data->CS_BONUS_10->transform.position, c.boardAt) << c.id;
        }
        EXPECT_FALSE(log.contains("no object")) << c.id;
    }
}

} // namespace
