// Hit tests through cameras, as a press reaches them: 2D order front to back, 3D nearest box, and the driver's
// refusal to press what another collider covers.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/driver.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace {

// Sets up small scenes and asks what lies under a point, through the hit tests directly and
// through the driver that presses for a test. Pressed takes the path of a game component, from
// pointer to world point to 2D hit test, and counts a press only when its own object is the one
// hit; it needs the "C_UI" camera that Scene::SetUp() makes. Both cameras stand at z = -10 and
// look towards larger z, so the smaller z is in front. The last test needs no scene and feeds the
// input queue by hand.
struct Pressed : eng::Component {
    int downs = 0;
    void update() override {
        if (world().input().pointerDown()) {
            auto* cam = world().findComponent<eng::Camera>("C_UI");
            eng::Vec3 w = cam->screenToWorldPoint(world().input().pointerPosition());
            if (eng::hitTest2D(world(), {w.x, w.y}) == &object()) ++downs;
        }
    }
};

struct Scene : ::testing::Test {
    eng::World world;
    // Declared after world, because it is constructed with a reference to it.
    eng::Driver driver{world};
    // Makes an object with a default 2D collider, which reaches less than 0.6 from its centre and
    // at least 0.4.
    eng::Object& box(const char* name, eng::Vec3 pos, int order = 0) {
        eng::Object& o = world.create(name);
        o.transform.position = pos;
        o.add<eng::BoxCollider2D>().order = order;
        return o;
    }
    void SetUp() override {
        eng::Object& ui = world.create("C_UI");
        ui.transform.position = {0, 0, -10};
        auto& cam = ui.add<eng::Camera>();
        cam.orthographic = true;
        eng::Object& c3 = world.create("C_3D");
        c3.transform.position = {0, 0, -10};
        c3.add<eng::Camera>();
    }
};

} // namespace

// Depth decides first, then the collider's order, then the later creation.
TEST_F(Scene, FrontMost2DColliderWins) {
    struct Row {
        float zA, zB;
        int orderA, orderB;
        const char* expected;
    };
    const Row rows[] = {
        {0, 1, 0, 0, "A"}, // nearer camera
        {1, 0, 0, 0, "B"},
        {0, 0, 1, 0, "A"}, // same z: higher order
        {0, 0, 0, 0, "B"}, // all equal: created last
    };
    for (const auto& r : rows) {
        // A new world per row holds just A and B. It has no camera, so depth is judged by z alone.
        eng::World w;
        auto mk = [&](const char* n, float z, int order) {
            eng::Object& o = w.create(n);
            o.transform.position = {0, 0, z};
            o.add<eng::BoxCollider2D>().order = order;
        };
        mk("A", r.zA, r.orderA);
        mk("B", r.zB, r.orderB);
        eng::Object* hit = eng::hitTest2D(w, {0.2f, 0.2f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), r.expected);
    }
}

TEST_F(Scene, InactiveAndOtherLayersAreNotHit) {
    eng::Object& a = box("A", {0, 0, 0});
    EXPECT_EQ(eng::hitTest2D(world, {0.4f, -0.4f}), &a);
    EXPECT_EQ(eng::hitTest2D(world, {0.6f, 0}), nullptr);
    a.layer = 5;
    // The mask has every bit set but that of layer 5, so only this layer is left out.
    EXPECT_EQ(eng::hitTest2D(world, {0, 0}, ~(1 << 5)), nullptr);
    // Back on a layer that is hit, so being inactive is the only reason for the miss below.
    a.layer = 0;
    a.setActive(false);
    EXPECT_EQ(eng::hitTest2D(world, {0, 0}), nullptr);
}

// FAR is created first, so the result cannot come from creation order. NEAR is turned 45 degrees
// and points an edge at the ray: half its diagonal is 0.7071, which puts the hit at 5 - 0.7071 =
// 4.2929.
TEST_F(Scene, RayHitsNearestRotatedBox) {
    eng::Object& far = world.create("FAR");
    far.transform.position = {0, 0, 10};
    far.add<eng::BoxCollider>();
    eng::Object& nearBox = world.create("NEAR");
    nearBox.transform.position = {0, 0, 5};
    nearBox.transform.rotation = {0, 45, 0};
    nearBox.add<eng::BoxCollider>();
    auto hit = eng::raycast(world, {{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &nearBox);
    EXPECT_NEAR(hit->distance, 5 - 0.7071f, 1e-3);
    EXPECT_FALSE(eng::raycast(world, {{0, 0, 0}, {0, 0, -1}}));
}

TEST_F(Scene, DriverPressesThroughTheRealHitTest) {
    eng::Object& spin = box("SLOT_BET_SPIN", {2, -1, 0});
    auto& p = spin.add<Pressed>();
    EXPECT_TRUE(driver.tap("SLOT_BET_SPIN"));
    EXPECT_EQ(p.downs, 1);
    // Same x and y but one unit nearer to the camera, so it takes the press meant for the button.
    box("COVER", {2, -1, -1});
    std::string error;
    EXPECT_FALSE(driver.press("SLOT_BET_SPIN", &error));
    EXPECT_EQ(error, "a press on \"SLOT_BET_SPIN\" lands on \"COVER\"");
    EXPECT_FALSE(driver.press("NOPE", &error));
    EXPECT_EQ(error, "no active object \"NOPE\"");
}

// A round trip for an object off the camera's axis: the screen point the driver finds is turned
// back into a ray, which must hit the same object.
TEST_F(Scene, DriverReaches3DCollidersThroughThePerspectiveCamera) {
    eng::Object& cab = world.create("CABINET");
    cab.transform.position = {3, 1, 20};
    cab.add<eng::BoxCollider>();
    auto p = driver.screenPointOf("CABINET");
    ASSERT_TRUE(p);
    auto* cam = world.findComponent<eng::Camera>("C_3D");
    auto hit = eng::raycast(world, cam->screenPointToRay(*p));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &cab);
}

TEST_F(Scene, A2DColliderOverA3DObjectTakesThePress) {
    eng::Object& cab = world.create("CABINET");
    cab.transform.position = {0, 0, 20};
    cab.add<eng::BoxCollider>();
    EXPECT_TRUE(driver.screenPointOf("CABINET"));
    eng::Object& panel = box("PANEL", {0, 0, 0}); // where the cabinet's centre shows on the UI camera
    std::string error;
    EXPECT_FALSE(driver.press("CABINET", &error));
    EXPECT_EQ(error, "a press on \"CABINET\" lands on \"PANEL\"");
    // An inactive collider no longer covers the cabinet, so the same press now goes through.
    panel.setActive(false);
    EXPECT_TRUE(driver.press("CABINET"));
}

TEST_F(Scene, LayersOutsideTheEventMaskAreSeenButNotHit) {
    eng::Object& sign = world.create("SIGN");
    sign.transform.position = {0, 0, 10};
    sign.layer = 10;
    sign.add<eng::BoxCollider>();
    eng::Object& cab = world.create("CABINET");
    cab.transform.position = {0, 0, 20};
    cab.add<eng::BoxCollider>();
    EXPECT_FALSE(driver.screenPointOf("CABINET"));
    // Clears bit 10 on both cameras. SIGN stands at z = 10 in front of the cabinet at z = 20 and
    // blocked it until its layer was left out.
    for (const char* cam : {"C_3D", "C_UI"}) world.findComponent<eng::Camera>(cam)->eventMask = ~(1 << 10);
    EXPECT_TRUE(driver.screenPointOf("CABINET"));
    std::string error;
    EXPECT_FALSE(driver.screenPointOf("SIGN", &error));
    EXPECT_EQ(error, "no camera sees \"SIGN\"");
}

// Both events are queued before the first step. The release is held back for the next frame, since
// otherwise a quick tap would never show as held. The third step checks that pointerUp lasts a
// single frame.
TEST(Input, PressAndReleaseInOneGapShowInTwoFrames) {
    eng::World world;
    world.input().pushPointer(true, {1, 1});
    world.input().pushPointer(false, {1, 1});
    world.step(0.016);
    EXPECT_TRUE(world.input().pointerDown());
    EXPECT_TRUE(world.input().pointerHeld());
    world.step(0.016);
    EXPECT_TRUE(world.input().pointerUp());
    EXPECT_FALSE(world.input().pointerHeld());
    world.step(0.016);
    EXPECT_FALSE(world.input().pointerUp());
}
