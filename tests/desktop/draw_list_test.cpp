// The draw list from display data, no SDL: pass and item order, what is skipped, near-plane clipping, mesh
// names, and where text and lines land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "desktop/draw_list.h"
#include "desktop/particles.h"
#include "engine/log.h"
#include "engine/meshes.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace {

// A 100 by 100 pixel screen puts the view's centre at (50, 50). With the default orthographic size
// of 5, ten units span the screen, so one unit is 10 pixels; the expected positions below rest on
// this.
struct Scene {
    eng::World world;
    Scene() { world.input().setScreenSize({100, 100}); }

    // The object's name comes from the depth, so two cameras of equal depth would share a name.
    // The default mask of ~0 sees every layer.
    eng::Camera& camera(eng::Vec3 at, bool ortho = true, int depth = 0, int mask = ~0) {
        auto& cam = world.create("CAM" + std::to_string(depth)).add<eng::Camera>();
        cam.object().transform.position = at;
        cam.orthographic = ortho;
        cam.depth = depth;
        cam.cullingMask = mask;
        return cam;
    }
    // The name serves both as the object's name and as its picture, so the tests can recognise
    // items by picture.
    eng::SpriteRenderer& sprite(const std::string& name, eng::Vec3 at, int order = 0) {
        auto& s = world.create(name).add<eng::SpriteRenderer>();
        s.sprite = name;
        s.sortingOrder = order;
        s.object().transform.position = at;
        return s;
    }
    // Builds a fresh list on each call, so changes made in between show up. A pass that doesn't
    // exist gives an empty list, the same as a pass with no items.
    std::vector<std::string> pictures(std::size_t pass = 0) {
        const auto passes = desktop::buildDrawList(world);
        std::vector<std::string> out;
        if (pass < passes.size())
            for (const auto& item : passes[pass].items) out.push_back(item.picture);
        return out;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(DrawList, ItemsGoBySortingOrderThenFarToNearThenCreation) {
    Scene s;
    s.camera({0, 0, -10});
    // The camera looks along +z from -10, so this sprite is the farthest, at 19 units, yet it
    // comes last: the sorting order outranks distance.
    s.sprite("FRONT_ORDER_1", {0, 0, 9}, 1);
    s.sprite("NEAR", {0, 0, 2});
    s.sprite("FAR_FIRST", {0, 0, 8});
    // Same order and same distance as FAR_FIRST, so only the order of creation can separate the
    // two.
    s.sprite("FAR_SECOND", {0, 0, 8});
    auto& mesh = s.world.create("MESH").add<eng::MeshRenderer>();
    mesh.mesh = "quad";
    mesh.material().textures["_MainTex"] = "SHEET/MESH_ORDER_-1";
    // The mesh sits at z 0, nearer than every sprite, and is created last; only its order of -1
    // can put it first. Meshes and sprites are thus sorted in one list.
    mesh.sortingOrder = -1;
    EXPECT_EQ(s.pictures(), (Names{"SHEET/MESH_ORDER_-1", "FAR_FIRST", "FAR_SECOND", "NEAR", "FRONT_ORDER_1"}));
}

TEST(DrawList, PassesGoByCameraDepthEachWithItsLayersAndClear) {
    Scene s;
    // The camera with the higher depth is created first, so a list in creation order would fail
    // below.
    auto& front = s.camera({0, 0, -10}, true, 3, 1 << 8);
    s.camera({0, 0, -10}, true, -1, 1 << 0).clear = eng::CameraClear::Color;
    s.sprite("ON_0", {0, 0, 0});
    s.sprite("ON_8", {0, 0, 0}).object().layer = 8;
    front.object().setActive(false);
    auto passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes.size(), 1u) << "an inactive camera draws nothing";
    front.object().setActive(true);
    passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_TRUE(passes[0].clear);
    EXPECT_FALSE(passes[1].clear) << "a camera draws over the ones before it unless it clears";
    EXPECT_EQ(s.pictures(0), Names{"ON_0"});
    EXPECT_EQ(s.pictures(1), Names{"ON_8"});
}

TEST(DrawList, HiddenThingsAreSkipped) {
    Scene s;
    // The mask takes in every layer except 5. Each object below is hidden for one reason of its
    // own, so an extra name in the result points to the rule that broke.
    s.camera({0, 0, -10}, true, 0, ~(1 << 5));
    s.sprite("SHOWN", {0, 0, 0});
    s.sprite("INACTIVE_PARENT", {0, 0, 0});
    // The child itself stays active; only its parent is switched off, so the check has to go up
    // the hierarchy.
    s.world.create("CHILD", s.world.find("INACTIVE_PARENT")).add<eng::SpriteRenderer>().sprite = "UNDER_INACTIVE";
    s.world.find("INACTIVE_PARENT")->setActive(false);
    s.sprite("DISABLED", {0, 0, 0}).setEnabled(false);
    s.sprite("MASKED_OUT", {0, 0, 0}).object().layer = 5;
    s.sprite("ALPHA_0", {0, 0, 0}).color.a = 0;
    s.sprite("", {0, 0, 0});
    // 40 units to the right is 50 + 400 = 450 pixels, far outside the 100 pixel screen.
    s.sprite("OFF_SCREEN", {40, 0, 0});
    auto& clear = s.world.create("CLEAR_MESH").add<eng::MeshRenderer>();
    clear.mesh = "quad";
    clear.material().colors["_Color"] = {1, 1, 1, 0};
    s.world.create("NO_MESH").add<eng::MeshRenderer>();
    EXPECT_EQ(s.pictures(), Names{"SHOWN"});
}

TEST(DrawList, PerspectiveGeometryIsClippedAtTheNearPlane) {
    Scene s;
    auto& cam = s.camera({0, 0, 0}, false);
    // A long strip to the right of the view axis from behind the camera to far in front of it.
    auto& strip = s.sprite("STRIP", {1, 0, 2});
    strip.size = {1, 20};
    // The quarter turn about x lays the 20 units of height along z. Centred on z 2, the strip runs
    // from about -8 to 12, through the camera at 0, with x between 0.5 and 1.5.
    strip.object().transform.rotation = {90, 0, 0};
    auto passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 1u);
    const auto& tris = passes[0].items[0].triangles;
    ASSERT_GE(tris.size(), 3u);
    for (const auto& v : tris) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        // The whole strip lies at positive x, so it belongs in the right half, from 50 on.
        // Dividing by a negative depth would throw a corner behind the camera to the left half.
        EXPECT_GE(v.x, 50) << "a corner behind the camera came out mirrored";
    }
    // Wholly behind: nothing.
    strip.object().transform.position = {1, 0, -30};
    EXPECT_TRUE(s.pictures().empty());
    (void)cam;
}

TEST(DrawList, MeshesComeFromTheCatalogue) {
    eng::log::Capture log;
    Scene s;
    s.camera({0, 0, -5}, false);
    auto mesh = [&](const char* name) -> eng::MeshRenderer& {
        auto& m = s.world.create(name).add<eng::MeshRenderer>();
        m.mesh = name;
        return m;
    };
    mesh("cube");
    auto passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 1u);
    // Two triangles of three corners. The side faces look away from a camera in front of the
    // cube's middle, so they are dropped.
    EXPECT_EQ(passes[0].items[0].triangles.size(), 6u) << "a cube straight ahead shows its front face only";
    // Taken out of the picture so that the items counted below are the two unknown meshes only.
    s.world.find("cube")->setActive(false);

    mesh("no-such-mesh");
    mesh("no-such-mesh");
    passes = desktop::buildDrawList(s.world);
    // Two objects in two builds make four failed lookups, but the same name may be reported only
    // once; otherwise the log would grow with every frame.
    passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 2u);
    EXPECT_EQ(passes[0].items[0].triangles.size(), 6u) << "an unknown mesh draws as a quad";
    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.find("no mesh \"no-such-mesh\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// Screen width of the first item's geometry.
float widthOf(const desktop::DrawPass& pass) {
    // The starting values lie far outside the screen, so the first vertex replaces both. Without
    // triangles the result is a huge negative number, which fails the width checks instead of
    // passing them.
    float x0 = 1e9f, x1 = -1e9f;
    for (const desktop::ScreenVertex& v : pass.items.at(0).triangles) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    return x1 - x0;
}

TEST(DrawList, AScenesOwnShapesAndTheWheelDrawAtTheirSize) {
    eng::log::Capture log;
    Scene s;
    s.camera({0, 0, -5}); // orthographic, 10 pixels a unit
    auto& m = s.world.create("TILE").add<eng::MeshRenderer>();
    m.mesh = "test-tile";
    // Registered after the renderer was given the name, so the shape is looked up when drawing and
    // not when the name is set. A width of 2 units makes 20 pixels.
    eng::registerMesh("test-tile", eng::quadMesh(2, 3));
    EXPECT_FLOAT_EQ(widthOf(desktop::buildDrawList(s.world).at(0)), 20);
    eng::registerMesh("test-tile", eng::quadMesh(4, 3));
    EXPECT_FLOAT_EQ(widthOf(desktop::buildDrawList(s.world).at(0)), 40) << "registered again: replaced";
    // Tries to replace a built-in shape. If that worked, the quad would come out 40 pixels wide
    // instead of 10.
    eng::registerMesh("quad", eng::quadMesh(4, 4));
    m.mesh = "quad";
    EXPECT_FLOAT_EQ(widthOf(desktop::buildDrawList(s.world).at(0)), 10) << "a built-in shape stays";

    m.mesh = "wheel";
    const desktop::DrawPass wheel = desktop::buildDrawList(s.world).at(0);
    EXPECT_NEAR(widthOf(wheel), 10, 0.01f) << "a unit diameter";
    // Its notched rim: points on both radii, so a turn of half a segment changes its outline.
    float nearest = 1e9f, farthest = 0;
    for (const desktop::ScreenVertex& v : wheel.items[0].triangles) {
        const float r = std::hypot(v.x - 50, v.y - 50);
        // The centre of the wheel lies at (50, 50) with a radius of about 0 and is left out, or it
        // would always be the nearest point.
        if (r > 0.01f) nearest = std::min(nearest, r), farthest = std::max(farthest, r);
    }
    // The outer radius is 5 pixels, so some rim point has to lie within 4.5. On a plain round rim
    // both values would be equal and the turning would not show.
    EXPECT_LT(nearest, farthest * 0.9f);
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("no mesh"), std::string::npos) << line;
}

TEST(DrawList, TextSitsOnItsObjectAtTheCamerasScale) {
    Scene s;
    s.camera({0, 0, -10}); // orthographic size 5 over 100 pixels: 10 pixels a unit
    auto& box = s.world.create("TX").add<eng::TextBox>();
    box.object().transform.position = {2, -1, 0};
    box.object().transform.scale = {2, 2, 2};
    box.text = "<SCOREWIN>1,000 <ICON>A</ICON></SCOREWIN>";
    box.width = 3;
    auto passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 1u);
    const desktop::TextItem& t = passes[0].items[0].text;
    // 50 + 2 × 10 = 70 across and 50 - 1 × 10 = 40 up: screen y grows upwards here.
    EXPECT_FLOAT_EQ(t.anchor.x, 70);
    EXPECT_FLOAT_EQ(t.anchor.y, 40);
    // The object's scale is passed on separately and not multiplied in, so whoever draws the text
    // must apply both. `maxWidth` already holds both: 3 × 2 × 10 = 60.
    EXPECT_FLOAT_EQ(t.pixelsPerUnit, 10);
    EXPECT_FLOAT_EQ(t.scale, 2);
    EXPECT_NEAR(t.maxWidth, 60, 1e-3);
    ASSERT_EQ(t.runs.size(), 2u);
    EXPECT_EQ(t.runs[1].text, "A");
    EXPECT_TRUE(t.runs[1].icon);

    box.color = {1, 1, 1, 0.5f};
    box.style = "GENERAL"; // for what stands outside the tags
    box.text = "+<ICON>A</ICON>";
    passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 1u);
    EXPECT_EQ(passes[0].items[0].text.tint, box.color);
    ASSERT_EQ(passes[0].items[0].text.runs.size(), 2u);
    // The "+" stands outside any tag and takes the box's own style, while the "A" keeps that of
    // its tag.
    EXPECT_EQ(passes[0].items[0].text.runs[0].style, "GENERAL");
    EXPECT_EQ(passes[0].items[0].text.runs[1].style, "ICON");
    box.color.a = 0;
    EXPECT_TRUE(desktop::buildDrawList(s.world)[0].items.empty()) << "a box faded out draws nothing";
}

TEST(DrawList, LinePointsAreWorldPositions) {
    Scene s;
    s.camera({0, 0, -10});
    auto& line = s.world.create("LINE").add<eng::LineRenderer>();
    line.object().transform.position = {100, 100, 0}; // ignored: the points are in world space
    line.points = {{-2, 0, 0}, {2, 0, 0}};
    line.width = 1;
    auto passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 1u);
    for (const auto& v : passes[0].items[0].triangles) {
        // The line runs from x 30 to 70, and its width of 1 unit covers y 45 to 55; the extra 0.01
        // allows for rounding.
        EXPECT_NEAR(v.x, 50, 20.01);
        EXPECT_NEAR(v.y, 50, 5.01);
    }
}

TEST(DrawList, SparksBurstFromNewlyEmittedCountsWithTheirOwnRandom) {
    Scene s;
    s.camera({0, 0, -10});
    auto& system = s.world.create("FX").add<eng::ParticleSystem>();
    desktop::Particles particles(7);
    system.emit(3);
    // Draws from a copy, which shows the next number without advancing the game's own source.
    // After the update the real source must still give that same number.
    const uint32_t gameRandom = eng::Random(s.world.random()).next32();
    particles.update(s.world, 0.01);
    EXPECT_EQ(particles.sparks().size(), 3u);
    EXPECT_EQ(s.world.random().next32(), gameRandom) << "sparks drew from the game's random source";
    // The emitted count is compared with the one seen at the last update, so only the increase
    // bursts.
    particles.update(s.world, 0.01);
    EXPECT_EQ(particles.sparks().size(), 3u) << "an unchanged count bursts no more";
    EXPECT_EQ(desktop::buildDrawList(s.world, &particles)[0].items.size(), 3u);
    // The sparks already have some age, so one more full lifetime is enough to remove them all.
    particles.update(s.world, desktop::Particles::LIFETIME);
    EXPECT_TRUE(particles.sparks().empty());
}

TEST(DrawList, TapTargetsWithNothingDrawnShowAsNamedQuads) {
    Scene s;
    auto& cam = s.camera({0, 0, -10});
    // Takes taps from every layer except 4, so the collider on that layer is no target and gets no
    // quad.
    cam.eventMask = ~(1 << 4);
    s.world.create("BARE_2D").add<eng::BoxCollider2D>().size = {2, 1};
    auto& bare3d = s.world.create("BARE_3D").add<eng::BoxCollider>();
    bare3d.size = {1, 1, 2};
    s.sprite("DRAWN", {0, 0, 0}).object().add<eng::BoxCollider2D>();
    s.world.create("UNTAPPABLE_LAYER").layer = 4;
    s.world.find("UNTAPPABLE_LAYER")->add<eng::BoxCollider2D>();
    // 30 units make 300 pixels on a 100 pixel screen. A target this large is left out, as its quad
    // would cover everything else.
    s.world.create("FULL_SCREEN_BLOCKER").add<eng::BoxCollider2D>().size = {30, 30};
    auto passes = desktop::buildDrawList(s.world);
    std::vector<std::string> labels;
    for (const auto& item : passes[0].items) labels.push_back(item.label);
    std::sort(labels.begin(), labels.end());
    // DRAWN appears once: its sprite's item carries the label, and no second quad is added. The
    // names were sorted first because the drawing order is not the point here.
    EXPECT_EQ(labels, (Names{"BARE_2D", "BARE_3D", "DRAWN"}));
    for (const auto& item : passes[0].items) {
        if (item.label == "BARE_3D") {
            // The box is 2 deep, so its front face is at z -1, 9 units from the camera, while its
            // centre is at 10.
            EXPECT_LT(item.depth, 10) << "sorted by its front face, over a body inside it";
        }
    }
}

TEST(DrawList, ASolidsFacesDarkenAsTheyTurnAway) {
    Scene s;
    // Needs perspective: an orthographic camera looking straight ahead would see the front face
    // alone, and there would be nothing to compare.
    s.camera({0, 0, -5}, false);
    auto& cube = s.world.create("CUBE").add<eng::MeshRenderer>();
    cube.mesh = "cube";
    cube.object().transform.position = {3, 0, 0}; // seen from the side: front and left faces
    auto passes = desktop::buildDrawList(s.world);
    ASSERT_EQ(passes[0].items.size(), 1u);
    float darkest = 1, brightest = 0;
    for (const auto& v : passes[0].items[0].triangles) {
        darkest = std::min(darkest, v.color.r);
        brightest = std::max(brightest, v.color.r);
    }
    // Two visible faces of two triangles each give 2 × 6 = 12 corners.
    EXPECT_EQ(passes[0].items[0].triangles.size(), 12u);
    EXPECT_LT(darkest, brightest - 0.1f);
}
