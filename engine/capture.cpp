// PNG encoding through stb_image_write; see capture.h.
#include "engine/capture.h"

#include <cstdio>
#include <filesystem>

#include <stb_image_write.h>

namespace eng {

std::string writePng(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 3)
        return "no picture to write";
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    const std::string partial = path + ".partial";
    if (!stbi_write_png(partial.c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3)) {
        std::remove(partial.c_str());
        return "cannot write " + path;
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::remove(partial.c_str());
        return "cannot write " + path + ": " + ec.message();
    }
    return "";
}

} // namespace eng
