// Pictures: PNG and JPEG decoding into RGBA pixels and PNG and JPEG encoding, on stb_image and stb_image_write.
// Decoding reads the declared size from the header first and refuses a picture larger than the limit, so a
// small file cannot ask for gigabytes of pixels.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// RGBA pixels, 4 bytes each, top row first.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct ImageDecode {
    std::shared_ptr<const Texture> texture; // null on failure
    std::string error;                      // why it failed; empty on success
    bool ok() const { return texture != nullptr; }
};

inline constexpr int kMaxImageSide = 4096;

// Decodes a PNG or JPEG file's bytes. Fails when the bytes are no such picture, or either declared side is
// above `maxSide`.
ImageDecode decodeImage(std::string_view bytes, int maxSide = kMaxImageSide);
// The texture as a PNG file's bytes; empty when it cannot be encoded (no pixels, a wrong pixel count).
std::string encodePng(const Texture& texture);
// The texture as a JPEG file's bytes at `quality` 1..100 (alpha dropped); empty when it cannot be encoded.
inline constexpr int kDefaultJpegQuality = 75;
std::string encodeJpeg(const Texture& texture, int quality = kDefaultJpegQuality);

} // namespace eng
