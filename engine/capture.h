// Pictures of the screen: the front end that draws the frame offers a FrameCapture in the world's services
// (none when headless); writePng encodes any RGB picture. The F12 key and the debug screenshot share both go
// through these.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGB bytes, rows top first, no padding.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // The frame last drawn, as it is on the screen. An empty image (width 0) when it cannot be read.
    virtual RgbImage captureFrame() = 0;
};

// Writes the picture as a PNG file at `path`, replacing a file of that name. Returns "" on success, else
// why not (an empty or inconsistent picture, or a file that cannot be written: nothing is left behind).
std::string writePng(const std::string& path, const RgbImage& image);

} // namespace eng
