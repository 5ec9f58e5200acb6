// Writing a picture as a PNG or JPEG file; see capture.h.
#include "engine/capture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace eng {

namespace {

std::string writePicture(const std::string& path, const std::string& bytes) {
    if (bytes.empty()) return "no picture to write";
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out.flush()) {
            out.close();
            std::remove(partial.c_str());
            return "cannot write " + path;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::remove(partial.c_str());
        return "cannot write " + path + ": " + ec.message();
    }
    return "";
}

} // namespace

std::string writePng(const std::string& path, const Texture& picture) { return writePicture(path, encodePng(picture)); }

std::string writeJpeg(const std::string& path, const Texture& picture) {
    return writePicture(path, encodeJpeg(picture));
}

} // namespace eng
