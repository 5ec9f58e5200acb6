// The game in a real window on a virtual display of the test's own, seen through the scene's own cameras: a
// click pushed as an SDL event on a cabinet sits the player down at its machine, whose reels are on the
// screen; a click on spin starts a spin with its sound, and the reels on the screen move; the lobby button
// stands up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "desktop/tones.h"
#include "desktop/window.h"
#include "economy/SONIDO.h"
#include "engine/capture.h"
#include "engine/display.h"
#include "engine/image.h"
#include "engine/object.h"
#include "slots/MECANIC_SLOT.h"
#include "tests/desktop/xvfb.h"
#include "tests/lobby/lobby_world.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double DT = 1.0 / 60;

struct Box {
    int x0, y0, x1, y1; // SDL pixels, top left origin
};

// The screen box of the reels through the machine's own camera: the reel objects' points and a margin of
// half a reel around them.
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

// Pixels of the box that are not black: what the cameras drew there.
int drawnPixels(const eng::Texture& t, Box box) {
    int drawn = 0;
    for (int y = std::max(0, box.y0); y < std::min(t.height, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(t.width, box.x1); ++x) {
            const std::size_t i = (std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4;
            drawn += t.rgba[i] > 16 || t.rgba[i + 1] > 16 || t.rgba[i + 2] > 16;
        }
    return drawn;
}

void pushButton(eng::Vec2 engineScreen, int height, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = int(engineScreen.x);
    e.button.y = height - int(engineScreen.y);
    SDL_PushEvent(&e);
}

class WindowedLobby {
public:
    WindowedLobby() {
        // The window's sound pool and capture go into the services before the scene loads its sounds.
        lobby = std::make_unique<lobby_world::LobbyWorld>(3, 0, [&](testing_world::TestWorld& tw) {
            tw.world.services().dataFolder = dir.path();
            desktop::WindowOptions options;
            options.fixedFrameTime = DT;
            options.pictureRoot = dir.file("pictures");
            window = desktop::Window::open(tw.world, options, &sound, &error);
        });
    }

    eng::World& world() { return lobby->tw.world; }
    bool frames(int n) {
        for (int i = 0; i < n; ++i)
            if (!window->frame(DT)) return false;
        return true;
    }
    template <class Pred>
    bool framesUntil(Pred done, double seconds) {
        for (double t = 0; t < seconds && !done(); t += DT)
            if (!window->frame(DT)) return false;
        return done();
    }
    // A press and a release on the named object at its point through the scene's camera that sees it.
    ::testing::AssertionResult click(const char* name) {
        std::string why;
        const auto at = lobby->tw.driver.screenPointOf(name, &why);
        if (!at) return ::testing::AssertionFailure() << why;
        const int height = int(world().screenSize().y);
        pushButton(*at, height, SDL_MOUSEBUTTONDOWN);
        window->frame(DT);
        pushButton(*at, height, SDL_MOUSEBUTTONUP);
        window->frame(DT);
        return ::testing::AssertionSuccess();
    }
    void keep(const eng::Texture& frame, const char* name) {
        if (const char* folder = std::getenv("LUMASPIRE_KEEP_CAPTURES"))
            eng::writePng(std::string(folder) + "/" + name + ".png", frame);
    }

    // Before the sound opens its device: the dummy driver, no session bus, the config folder in the test's own,
    // and the stand-in tones of the effects and spin loops where the sound pool looks for them.
    static bool testEnvironment(const testing_support::TempDir& dir) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        auto write = [&](const std::string& path, const std::vector<uint8_t>& bytes) {
            std::filesystem::create_directories(std::filesystem::path(dir.file(path)).parent_path());
            std::ofstream(dir.file(path), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        };
        for (int id = 0; id < economy::kEffectCount; ++id)
            write(economy::effectPath(id), desktop::toneWav(desktop::ToneKind::Effect, id));
        for (int id = 0; id < economy::kLoopCount; ++id)
            write(economy::loopPath(id), desktop::toneWav(desktop::ToneKind::Loop, id));
        return true;
    }

    testing_desktop::Xvfb display;
    testing_support::TempDir dir;
    bool environment = testEnvironment(dir);
    desktop::Sound sound{dir.path()}; // outlives the world: the scene's music sources play on it
    std::unique_ptr<lobby_world::LobbyWorld> lobby;
    std::unique_ptr<desktop::Window> window; // closed before the world goes
    std::string error;
};

} // namespace

TEST(Window, ClickingACabinetSitsDownAndClickingSpinTurnsTheReelsOnTheScreen) {
    auto game = std::make_unique<WindowedLobby>();
    ASSERT_EQ(game->display.error(), "");
    ASSERT_TRUE(game->window) << game->error;
    eng::World& world = game->world();
    ASSERT_TRUE(game->frames(4 * 60)); // the offline road opens the lobby's doors
    const eng::Texture lobby = game->window->captureFrame();
    game->keep(lobby, "lobby");
    ASSERT_EQ(lobby.width, 1280);
    ASSERT_EQ(lobby.height, 720);

    ASSERT_TRUE(game->click("01_MAQUINA(Clone)"));
    HUB& hub = game->lobby->hub();
    ASSERT_TRUE(game->framesUntil([&] { return hub.MAQ && !world.find("BLOQUEADOR"); }, 10)) << "not seated";
    ASSERT_TRUE(game->frames(3 * 60)); // the machine's own load
    const eng::Texture seated = game->window->captureFrame();
    game->keep(seated, "seated");
    MECANIC_SLOT& slot = *world.findComponent<MECANIC_SLOT>("MAQ");
    ASSERT_TRUE(slot.C_SLOT);
    const Box reels = reelArea(world, *slot.C_SLOT, seated.height);
    const int area = (reels.x1 - reels.x0) * (reels.y1 - reels.y0);
    EXPECT_GT(drawnPixels(seated, reels), area / 2) << "the seated machine's reels are not drawn";

    ASSERT_TRUE(game->sound.audible()) << "no dummy audio device";
    ASSERT_TRUE(game->click("SLOT_BET_SPIN"));
    ASSERT_TRUE(game->framesUntil([&] { return slot.GIRANDO; }, 1)) << "the click started no spin";
    EXPECT_GT(Mix_Playing(-1), 0) << "the spin is silent";
    ASSERT_TRUE(game->frames(20));
    const eng::Texture spinning = game->window->captureFrame();
    game->keep(spinning, "spinning");
    EXPECT_GT(changedPixels(seated, spinning, reels), area / 20) << "the reels did not move on the screen";

    // Once the reels rest, the header's lobby button stands up, and nothing of the machine's takes the click.
    ASSERT_TRUE(game->framesUntil(
        [&] {
            return !slot.GIRANDO && !slot.BLOCK_SPIN && !slot.BLOCK_MAQ && !slot.MOSTRANDO_CARTEL && !slot.SUBIENDO;
        },
        20));
    ASSERT_TRUE(game->click("SLOT_LOBBY"));
    EXPECT_FALSE(slot.GIRANDO) << "the click also spun the machine";
    ASSERT_TRUE(game->framesUntil([&] { return world.find("LOBBY_G") && !world.find("BLOQUEADOR"); }, 10))
        << "not back in the lobby";
    EXPECT_EQ(game->lobby->tw.store.getInt("MAQ"), 0);

    // F12 writes the frame into the data folder, named by the device clock.
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&f12);
    game->frames(1);
    const std::string shot = testing_support::readFile(game->dir.file("screenshot-2026-03-07-160509.png"));
    ASSERT_FALSE(shot.empty()) << "no screenshot in the data folder";
    const eng::ImageDecode decoded = eng::decodeImage(shot);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width, 1280);
}
