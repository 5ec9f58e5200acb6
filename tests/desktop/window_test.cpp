// The game in a real window on a virtual display of the test's own: a click pushed as an SDL event at the
// spin button's point reaches the slot machine, and the reels on the screen move.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/window.h"
#include "engine/capture.h"
#include "engine/display.h"
#include "engine/image.h"
#include "engine/object.h"
#include "tests/desktop/xvfb.h"
#include "tests/slots/mecanic_world.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int REEL_LAYER = 0;

// What the lobby's machine camera does for a seated player: an orthographic view of the machine's layer.
eng::Camera& addMachineCamera(eng::World& world) {
    eng::Object& o = world.create("C_MACHINE_TEST");
    o.transform.position = {0, 0, -10};
    auto& cam = o.add<eng::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 8;
    cam.cullingMask = 1 << REEL_LAYER;
    cam.depth = 0;
    return cam;
}

struct Box {
    int x0, y0, x1, y1; // SDL pixels, top left origin
};

// The screen box of the reels, from the reel objects' positions and a reel's size around them.
Box reelArea(eng::World& world, const eng::Camera& cam, int height) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (int r = 0; r < 5; ++r) {
        eng::Object* reel = world.find("REEL_" + std::to_string(r));
        if (!reel) continue;
        const auto p = cam.project(reel->worldPosition());
        if (!p) continue;
        x0 = std::min(x0, p->x), x1 = std::max(x1, p->x), y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
    }
    const float margin = 40;
    return {int(x0 - margin), int(float(height) - y1 - 2 * margin), int(x1 + margin),
            int(float(height) - y0 + 2 * margin)};
}

int changedPixels(const eng::Texture& a, const eng::Texture& b, Box box) {
    int changed = 0;
    for (int y = std::max(0, box.y0); y < std::min(a.height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(a.width, box.x1); ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4;
            changed += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
        }
    return changed;
}

void click(eng::Vec2 engineScreen, int height, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(engineScreen.x);
    e.button.y = height - int(engineScreen.y);
    SDL_PushEvent(&e);
}

} // namespace

TEST(Window, AClickOnSpinReachesTheMachineAndTheReelsMove) {
    testing_desktop::Xvfb display;
    ASSERT_EQ(display.error(), "");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    testing_support::TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);

    desktop::Sound sound(dir.path());
    mecanic::SlotWorld slot;
    eng::World& world = slot.tw.world;
    world.services().dataFolder = dir.path();
    const eng::Camera& cam = addMachineCamera(world);
    slot.load(1);

    desktop::WindowOptions options;
    options.fixedFrameTime = mecanic::SlotWorld::DT;
    options.pictureRoot = dir.file("pictures");
    std::string error;
    auto window = desktop::Window::open(world, options, &sound, &error);
    ASSERT_TRUE(window) << error;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(window->frame(mecanic::SlotWorld::DT));
    const eng::Texture before = window->captureFrame();
    ASSERT_EQ(before.width, 1280);
    ASSERT_EQ(before.height, 720);

    const auto spin = slot.tw.driver.screenPointOf("SLOT_BET_SPIN", &error);
    ASSERT_TRUE(spin) << error;
    click(*spin, before.height, SDL_MOUSEBUTTONDOWN);
    window->frame(mecanic::SlotWorld::DT);
    click(*spin, before.height, SDL_MOUSEBUTTONUP);
    bool spun = false;
    for (int i = 0; i < 60 && !spun; ++i) {
        window->frame(mecanic::SlotWorld::DT);
        spun = slot.slot().GIRANDO;
    }
    ASSERT_TRUE(spun) << "the click started no spin";
    for (int i = 0; i < 20; ++i) window->frame(mecanic::SlotWorld::DT);
    const eng::Texture during = window->captureFrame();
    if (const char* keep = std::getenv("LUMASPIRE_KEEP_CAPTURES")) {
        eng::writePng(std::string(keep) + "/before.png", before);
        eng::writePng(std::string(keep) + "/during.png", during);
    }
    const Box reels = reelArea(world, cam, before.height);
    EXPECT_GT(changedPixels(before, during, reels), 1000) << "the reels did not move on the screen";

    // F12 writes the frame into the data folder, named by the device clock.
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&f12);
    window->frame(mecanic::SlotWorld::DT);
    const std::string shot = testing_support::readFile(dir.file("screenshot-2026-03-07-160509.png"));
    ASSERT_FALSE(shot.empty()) << "no screenshot in the data folder";
    const eng::ImageDecode decoded = eng::decodeImage(shot);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width, 1280);
}
