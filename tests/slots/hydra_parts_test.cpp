// The hydra's body and heads on a small stage of their own: the body grows in on its curve and shakes, a head
// nods one frame at a time between turning frames within the body's frames, and showing the stage again
// re-arms a struck head and starts its nod afresh.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object.h"
#include "slots/bonus_hydra_parts.h"
#include "tests/support/test_world.h"

namespace {

// A stage with one body and one head is run for 30 seconds in steps of DT, sampling the body's
// transform and the head's sprite after every frame. The samples are then checked as a whole:
// final scale, largest shake, and the path of the nod. Last, the head is switched off and the
// stage hidden and shown, which must bring the head back near the middle of its frames.
constexpr double DT = 0.01;

TEST(HydraParts, TheBodyGrowsInAndAHeadNodsBetweenItsTurningFrames) {
    testing_world::TestWorld tw(5, DT);
    eng::Object* stage = nullptr;
    CUERPO_HYDRA* body = nullptr;
    ANIMA_CABEZA* nod = nullptr;
    tw.world.build([&] {
        stage = &tw.world.create("HYDRA");
        body = &tw.world.create("CUERPO", stage).add<CUERPO_HYDRA>();
        // The frames are named "0" to "9" so that a sprite name can be read back as its position
        // with std::stoi.
        for (int k = 0; k < 10; ++k) body->CABEZA.push_back(std::to_string(k));
        body->curva2 = eng::Curve::linear();
        eng::Object& head = tw.world.create("HYDRACABEZA_0", stage);
        nod = &head.add<ANIMA_CABEZA>();
        nod->CUERPO_HYDRA = body;
        nod->head = &head.add<eng::SpriteRenderer>();
        // The head's parent is the stage, not the body, so the body is given it through this list.
        body->CABEZA2.emplace_back(&head);
    });
    EXPECT_GE(nod->POS, 4);
    EXPECT_LE(nod->POS, 5);
    std::vector<int> frames;
    float scale = 0, shake = 0;
    for (double t = 0; t < 30; t += DT) {
        tw.frames(1);
        const int frame = std::stoi(nod->head->sprite);
        // Repeats are dropped, leaving one entry per move: 5 5 4 4 3 becomes 5 4 3.
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
        if (t < 1.2) {
            EXPECT_GE(body->object().transform.scale.x, scale - 1e-6f) << "grows in";
        }
        scale = body->object().transform.scale.x;
        shake = std::max(shake, body->object().transform.position.x);
    }
    EXPECT_NEAR(scale, 1, 0.02f);
    EXPECT_GT(shake, 0.4f);
    EXPECT_FLOAT_EQ(body->object().transform.position.z, -0.6f);
    int turnsUp = 0, turnsDown = 0;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        EXPECT_GE(frames[k], 0);
        EXPECT_LE(frames[k], 9);
        if (k > 0) {
            EXPECT_EQ(std::abs(frames[k] - frames[k - 1]), 1) << "one frame a step, at " << k;
        }
        // The first and last entries lack a neighbour on one side and cannot be judged as turns.
        if (k == 0 || k + 1 == frames.size()) continue;
        // A turn is a strict local extreme: in 4 3 2 3 the 2 counts for turnsUp, and it must lie
        // at 3 or below.
        turnsUp += frames[k] < frames[k - 1] && frames[k] < frames[k + 1];
        turnsDown += frames[k] > frames[k - 1] && frames[k] > frames[k + 1];
        if (frames[k] < frames[k - 1] && frames[k] < frames[k + 1]) {
            EXPECT_LE(frames[k], 3);
        }
        if (frames[k] > frames[k - 1] && frames[k] > frames[k + 1]) {
            EXPECT_GE(frames[k], 6);
        }
    }
    EXPECT_GE(turnsUp, 3);
    EXPECT_GE(turnsDown, 3);

    // This clears the head's own active flag, the one activeSelf reads below, before the stage
    // itself is hidden and shown.
    nod->object().setActive(false); // struck
    stage->setActive(false);
    stage->setActive(true);
    EXPECT_TRUE(nod->object().activeSelf()) << "re-armed with the stage";
    EXPECT_GE(nod->POS, 4);
    EXPECT_LE(nod->POS, 5);
    EXPECT_FALSE(nod->INC);
}

} // namespace
