// Pictures: a PNG made here decodes to the same pixels, a JPEG to the same size and nearly the same colours; bytes that are no picture, a cut-off file and a
// header that declares a huge picture are refused before any pixel is decoded.
#include <gtest/gtest.h>

#include "engine/image.h"

namespace {

eng::Texture checkerboard(int width, int height) {
    eng::Texture t{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        const uint8_t v = (i % 2) ? 255 : 0;
        t.rgba.insert(t.rgba.end(), {v, uint8_t(i), uint8_t(255 - v), 255});
    }
    return t;
}

// Rewrites the width and height a PNG's header declares (stb does not check the header's CRC).
std::string withDeclaredSize(std::string png, uint32_t width, uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    return png;
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    const eng::Texture picture = checkerboard(5, 3);
    const std::string png = eng::encodePng(picture);
    ASSERT_FALSE(png.empty());
    const eng::ImageDecode decoded = eng::decodeImage(png);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.texture->width, 5);
    EXPECT_EQ(decoded.texture->height, 3);
    EXPECT_EQ(decoded.texture->rgba, picture.rgba);
}

TEST(Image, JpegRoundTripKeepsTheSizeAndTheColours) {
    // Two flat halves: lossy coding keeps each half's colour within a small error.
    eng::Texture picture{16, 8, {}};
    for (int i = 0; i < 16 * 8; ++i) {
        const bool left = i % 16 < 8;
        picture.rgba.insert(picture.rgba.end(), {uint8_t(left ? 200 : 20), 40, uint8_t(left ? 30 : 220), 255});
    }
    const std::string jpeg = eng::encodeJpeg(picture);
    ASSERT_FALSE(jpeg.empty());
    const eng::ImageDecode decoded = eng::decodeImage(jpeg);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    ASSERT_EQ(decoded.texture->width, 16);
    ASSERT_EQ(decoded.texture->height, 8);
    for (int x : {1, 14}) {
        SCOPED_TRACE(x);
        const std::size_t at = std::size_t(4 * (3 * 16 + x));
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(decoded.texture->rgba[at + std::size_t(c)], picture.rgba[at + std::size_t(c)], 12);
    }
    EXPECT_TRUE(eng::encodeJpeg(eng::Texture{2, 2, {1, 2, 3}}).empty());
    EXPECT_TRUE(eng::encodeJpeg(picture, 0).empty());
}

TEST(Image, BadBytesAreRefused) {
    const std::string png = eng::encodePng(checkerboard(4, 4));
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a picture"},
        {"text", "<html>no picture here</html>", "not a picture"},
        {"cut off", png.substr(0, png.size() / 2), "cannot be decoded"},
        {"too wide", withDeclaredSize(png, 4097, 4), "refused: at most 4096 x 4096"},
        {"huge", withDeclaredSize(png, 60000, 60000), "picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::ImageDecode decoded = eng::decodeImage(c.bytes);
        EXPECT_FALSE(decoded.ok());
        EXPECT_NE(decoded.error.find(c.error), std::string::npos) << decoded.error;
    }
    EXPECT_TRUE(eng::encodePng(eng::Texture{2, 2, {1, 2, 3}}).empty());
}

} // namespace
