// Picture decoding and encoding on stb (see image.h).
#include "engine/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

namespace eng {

// Turns picture bytes into a shared RGBA texture and textures back into file bytes. Decoding
// checks the sides declared in the header before stb unpacks any pixels, and each failure returns
// a null texture with its reason. Both encoders first pass the texture through consistent, then
// stb hands the output to append piece by piece, so a refused or failed encode returns an empty
// string.
ImageDecode decodeImage(std::string_view bytes, int maxSide) {
    // stb takes the length as an int, so longer input has to be refused before the cast below.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return {nullptr, "not a picture (empty or too large)"};
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return {nullptr, std::string("not a picture: ") + stbi_failure_reason()};
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return {nullptr, "picture of " + std::to_string(width) + " x " + std::to_string(height) + " refused: at most " +
                             std::to_string(maxSide) + " x " + std::to_string(maxSide)};
    // The final 4 asks for RGBA whatever the file holds; channels still receives the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) return {nullptr, std::string("picture cannot be decoded: ") + stbi_failure_reason()};
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->rgba.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return {std::move(texture), {}};
}

namespace {

// stb reads width * height * 4 bytes through a bare pointer, so a shorter buffer would be read
// past its end; 2 x 2 needs exactly 16 bytes.
bool consistent(const Texture& texture) {
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() == size_t(texture.width) * size_t(texture.height) * 4;
}

void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

} // namespace

std::string encodePng(const Texture& texture) {
    if (!consistent(texture)) return {};
    std::string out;
    // The last argument is the row stride in bytes: rows are packed without padding.
    if (!stbi_write_png_to_func(append, &out, texture.width, texture.height, 4, texture.rgba.data(), texture.width * 4))
        return {};
    return out;
}

std::string encodeJpeg(const Texture& texture, int quality) {
    if (!consistent(texture) || quality < 1 || quality > 100) return {};
    std::string out;
    if (!stbi_write_jpg_to_func(append, &out, texture.width, texture.height, 4, texture.rgba.data(), quality))
        return {};
    return out;
}

} // namespace eng
