// Pictures of the screen: the front end that draws the frame offers a FrameCapture in the world's services
// (none when headless). The F12 key and the debug screenshot share both go through it.
#pragma once
#include <string>

#include "engine/image.h"

namespace eng {

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // The frame last drawn, as it is on the screen (opaque). An empty texture (width 0) when it cannot be read.
    virtual Texture captureFrame() = 0;
};

// Writes the picture as a PNG file at `path`, replacing a file of that name. Returns "" on success, else
// why not (an empty or inconsistent picture, or a file that cannot be written: nothing is left behind).
std::string writePng(const std::string& path, const Texture& picture);
// The same as a JPEG file at the default quality.
std::string writeJpeg(const std::string& path, const Texture& picture);

} // namespace eng
