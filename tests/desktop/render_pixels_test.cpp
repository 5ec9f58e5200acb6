// The renderer drawing a known display list off-screen (a software renderer on a plain surface, no X):
// colours read back at chosen points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "desktop/draw_list.h"
#include "desktop/renderer.h"
#include "engine/capture.h"
#include "engine/object.h"
#include "engine/world.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int W = 160, H = 120;

class OffScreen {
public:
    OffScreen() {
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        world.input().setScreenSize({W, H});
    }
    ~OffScreen() {
        renderer_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    eng::Texture draw() {
        if (!renderer_) renderer_ = std::make_unique<desktop::Renderer>(sdl_, pictures.path());
        renderer_->draw(desktop::buildDrawList(world));
        return renderer_->read();
    }
    eng::World world;
    testing_support::TempDir pictures;

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<desktop::Renderer> renderer_;
};

// The pixel at (x, y), y down from the top.
std::array<int, 3> at(const eng::Texture& image, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

eng::SpriteRenderer& square(eng::World& world, const char* picture, eng::Vec3 at, eng::Color color, float size) {
    auto& s = world.create(picture).add<eng::SpriteRenderer>();
    s.sprite = picture;
    s.color = color;
    s.size = {size, size};
    s.object().transform.position = at;
    return s;
}

} // namespace

TEST(RenderPixels, AKnownSceneLandsWhereItShould) {
    OffScreen o;
    auto& cam = o.world.create("CAM").add<eng::Camera>();
    cam.object().transform.position = {0, 0, -10};
    cam.orthographic = true;
    cam.orthographicSize = 6; // 10 pixels a unit
    cam.clear = eng::CameraClear::Color;
    cam.background = {0, 0, 1, 1};
    // A picture file: a 2x2 PNG, red at the top left, green at the top right, the bottom row white.
    eng::Texture png{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255}};
    ASSERT_EQ(eng::writePng(o.pictures.file("PIC.png"), png), "");
    square(o.world, "PIC", {-4, 2, 0}, {1, 1, 1, 1}, 4);
    // Picture-less: a light tint with its name; the black one under a half-transparent white one shows grey.
    square(o.world, "UNDER", {4, 2, 1}, {0, 0, 0, 1}, 4);
    square(o.world, "OVER", {4, 2, 0}, {1, 1, 1, 0.5f}, 2).sortingOrder = 1;

    const eng::Texture image = o.draw();
    ASSERT_EQ(image.width, W);
    EXPECT_EQ(at(image, 5, 115), (std::array<int, 3>{0, 0, 255})) << "background";
    // The picture spans x 20..60, y 20..60 (top down); its quarters hold the picture's pixels.
    EXPECT_EQ(at(image, 30, 30), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(image, 50, 30), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(image, 40, 55), (std::array<int, 3>{255, 255, 255}));
    // Around x 120, y 40: the black square's edge, the blended middle.
    EXPECT_EQ(at(image, 103, 23), (std::array<int, 3>{0, 0, 0}));
    // The light tint at half alpha over black: each channel about half of 140..255.
    for (int c : at(image, 120, 32)) {
        EXPECT_GE(c, 65) << "a half-transparent tint over black";
        EXPECT_LE(c, 132) << "a half-transparent tint over black";
    }
}

// In its style's colour, faded by its box's alpha.
TEST(RenderPixels, TextIsDrawnInItsStyleColour) {
    const struct {
        float alpha;
        int brightestFrom, brightestTo; // the red channel
    } cases[] = {{1, 200, 255}, {0.5f, 90, 170}, {0, 0, 0}};
    for (const auto& c : cases) {
        OffScreen o;
        auto& cam = o.world.create("CAM").add<eng::Camera>();
        cam.object().transform.position = {0, 0, -10};
        cam.orthographic = true;
        cam.orthographicSize = 6;
        cam.clear = eng::CameraClear::Color;
        cam.background = {0, 0, 0, 1};
        auto& box = o.world.create("TX").add<eng::TextBox>();
        box.text = "<NEON_ROJO>MMMM</NEON_ROJO>";
        box.scale = 2;
        box.color.a = c.alpha;
        const eng::Texture image = o.draw();
        int lit = 0, other = 0, brightest = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const auto p = at(image, x, y);
                brightest = std::max(brightest, p[0]);
                if (p[0] > 40 && p[1] < 100) ++lit;
                if (p[1] > 150) ++other;
            }
        EXPECT_EQ(lit > 100, c.alpha > 0) << "alpha " << c.alpha << ": red letters";
        EXPECT_GE(brightest, c.brightestFrom) << "alpha " << c.alpha;
        EXPECT_LE(brightest, c.brightestTo) << "alpha " << c.alpha;
        EXPECT_EQ(other, 0) << "alpha " << c.alpha;
    }
}
