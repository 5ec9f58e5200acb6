// Drawing the draw list; see renderer.h.
// Sections: set-up and caches; geometry and labels; text.
#include "desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fstream>
#include <sstream>

#include "engine/image.h"
#include "engine/log.h"
#include "engine/text_style.h"

namespace desktop {
namespace {

// An image last used in frame 100 survives the sweep of frame 360 (260 frames unused) and is
// destroyed in the sweep of frame 420 (320 unused).
constexpr uint64_t TEXT_KEPT_FRAMES = 300;
constexpr eng::Color LABEL_COLOR{0.08f, 0.08f, 0.12f, 1};

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 127.5 + 0.5 = 128. The
// clamp keeps overbright colours from wrapping round in the 8-bit cast.
Uint8 byte(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color sdlColor(eng::Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// A light tint of its own for each picture name, so picture-less quads tell apart.
eng::Color tintOf(const std::string& name) {
    const std::size_t h = std::hash<std::string>{}(name);
    // Each channel takes its own 8 bits of the hash and maps 0..255 onto 0.55..1.0, which keeps
    // the tint light enough for the dark label.
    auto part = [h](int shift) { return 0.55f + 0.45f * float((h >> shift) & 0xff) / 255.0f; };
    return {part(0), part(8), part(16), 1};
}

} // namespace

// ---- set-up and caches -----------------------------------------------------------------------------------

Renderer::Renderer(SDL_Renderer* sdl, std::string pictureRoot, Fonts fonts)
    : sdl_(sdl), pictureRoot_(std::move(pictureRoot)), fonts_(std::move(fonts)) {
    // Geometry without a texture blends by the renderer's draw mode, so tinted quads need this for
    // their alpha to count. Pictures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

// Textures belong to the SDL renderer and fonts to TTF, so this must run while both are still up.
// Window's destructor resets its Renderer first for that reason.
Renderer::~Renderer() {
    for (auto& [name, t] : pictures_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [key, image] : texts_) SDL_DestroyTexture(image.texture);
    for (auto& [key, f] : fonts_open_)
        if (f) TTF_CloseFont(f);
}

SDL_Texture* Renderer::picture(const std::string& name) {
    // The nullptr entry goes in before the file is tried, so each failing return below leaves it
    // behind. A missing or refused picture is then looked up on disk and logged once, not every
    // frame.
    auto [it, fresh] = pictures_.try_emplace(name, nullptr);
    if (!fresh) return it->second;
    const std::string path = eng::picturePath(pictureRoot_, name);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return nullptr; // no picture: drawn as a labelled tint
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const eng::ImageDecode decoded = eng::decodeImage(bytes.str());
    if (!decoded.ok()) {
        eng::log::warn("picture " + path + " refused: " + decoded.error);
        return nullptr;
    }
    const eng::Texture& pic = *decoded.texture;
    // ABGR8888 names the packed 32-bit value; on a little-endian machine its bytes lie in memory
    // as R, G, B, A. Each row is width * 4 bytes with no padding, which is the pitch passed below.
    SDL_Texture* t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pic.width, pic.height);
    if (t) {
        SDL_UpdateTexture(t, nullptr, pic.rgba.data(), pic.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    } else {
        eng::log::warn("picture " + path + " cannot be made a texture: " + SDL_GetError());
    }
    return it->second = t;
}

TTF_Font* Renderer::font(int pixels, bool bold) {
    // A failed open is kept as nullptr too, so it is not retried for that size and weight. The log
    // flag is shared by all sizes and both weights, so only the first failure is reported.
    auto [it, fresh] = fonts_open_.try_emplace({pixels, bold}, nullptr);
    if (fresh) {
        const std::string& path = bold ? fonts_.bold : fonts_.regular;
        it->second = TTF_OpenFont(path.c_str(), pixels);
        if (!it->second && !fontMissingLogged_) {
            fontMissingLogged_ = true;
            eng::log::warn("no font " + path + ": texts are not drawn (" + TTF_GetError() + ")");
        }
    }
    return it->second;
}

const Renderer::TextImage* Renderer::textImage(const std::string& text, int pixels, bool bold) {
    auto it = texts_.find({text, pixels, bold});
    if (it == texts_.end()) {
        TTF_Font* f = font(pixels, bold);
        // Text is rendered in white because putText multiplies the texture by the wanted colour.
        // One cached image thus serves every colour, and colour is no part of the key.
        SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (!s) return nullptr;
        TextImage image{SDL_CreateTextureFromSurface(sdl_, s), s->w, s->h, 0};
        SDL_FreeSurface(s);
        if (!image.texture) return nullptr;
        it = texts_.emplace(TextKey{text, pixels, bold}, image).first;
    }
    // Every request stamps the image with the current frame, also one made only to measure a
    // width. The returned pointer stays good for the rest of the draw: map entries do not move,
    // and the sweep runs after the last pass.
    it->second.used = frame_;
    return &it->second;
}

void Renderer::forgetUnusedText() {
    std::erase_if(texts_, [this](auto& entry) {
        if (frame_ - entry.second.used < TEXT_KEPT_FRAMES) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void Renderer::draw(const std::vector<DrawPass>& passes) {
    // The counter moves first so that images used below carry this frame's number. The output
    // height is read anew each time because the window can be resized and every y flip depends on
    // it.
    ++frame_;
    int w = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &height_);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    // The whole target starts black, so nothing of the previous frame shows where no pass draws. A
    // pass with its own background clears the whole target again, including what earlier passes
    // drew.
    SDL_RenderClear(sdl_);
    for (const DrawPass& pass : passes) {
        if (pass.clear) {
            const SDL_Color c = sdlColor(pass.background);
            SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
            SDL_RenderClear(sdl_);
        }
        for (const DrawItem& item : pass.items) {
            if (item.isText)
                drawText(item.text);
            else
                drawGeometry(item);
        }
    }
    if (frame_ % 60 == 0) forgetUnusedText();
}

// Gives an empty texture when the size or the pixels cannot be read. The format and pitch match
// those used for uploading pictures.
eng::Texture Renderer::read() const {
    eng::Texture image;
    if (SDL_GetRendererOutputSize(sdl_, &image.width, &image.height) != 0 || image.width <= 0) return {};
    image.rgba.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), image.width * 4) != 0)
        return {};
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255; // the screen is opaque
    return image;
}

// ---- geometry and labels ---------------------------------------------------------------------------------

void Renderer::drawGeometry(const DrawItem& item) {
    SDL_Texture* texture = item.picture.empty() ? nullptr : picture(item.picture);
    // Only an item that names a picture which could not be loaded gets the name's tint.
    const eng::Color tint = texture || item.picture.empty() ? eng::Color{} : tintOf(item.picture);
    std::vector<SDL_Vertex> v;
    v.reserve(item.triangles.size());
    for (const ScreenVertex& s : item.triangles) {
        const eng::Color c{s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a};
        // Draw list coordinates have y growing upwards, SDL's grow downwards: with a height of
        // 720, y = 100 lands on row 620. Without indices, each three vertices in a row form one
        // triangle.
        v.push_back({{s.x, float(height_) - s.y}, sdlColor(c), {s.u, s.v}});
    }
    SDL_RenderGeometry(sdl_, texture, v.data(), int(v.size()), nullptr, 0);
    if (!texture && !item.label.empty()) drawLabel(item);
}

void Renderer::drawLabel(const DrawItem& item) {
    // The label is placed by the bounding box of all vertices, still with y upwards, and takes the
    // strongest vertex alpha as the quad's opacity.
    float x0 = item.triangles[0].x, x1 = x0, y0 = item.triangles[0].y, y1 = y0;
    float alpha = 0;
    for (const ScreenVertex& s : item.triangles) {
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        alpha = std::max(alpha, s.color.a);
    }
    const float w = x1 - x0, h = y1 - y0;
    // Letters take at most 30% of the box height and must fit the width, counted by bytes of the
    // label. A 200 x 100 box with 14 letters gives min(30, 300 / 15) = 20 pixels. Under 7 the
    // label is left out, and 48 is the largest size used.
    const int pixels = int(std::min(h * 0.3f, 1.5f * w / float(item.label.size() + 1)));
    if (pixels < 7) return;
    const TextImage* image = textImage(item.label, std::min(pixels, 48), false);
    if (!image) return;
    const float x = (x0 + x1 - float(image->width)) / 2, y = float(height_) - (y0 + y1) / 2;
    if (alpha >= 0.6f) {
        putText(*image, x, y, {LABEL_COLOR.r, LABEL_COLOR.g, LABEL_COLOR.b, alpha});
        return;
    }
    // On a faint quad (a tap target) light letters with a shadow read over whatever is behind it.
    putText(*image, x + 1, y + 1, {0, 0, 0, 0.9f});
    // Drawn after the shadow, which lies one pixel right and down, so the white letters end up on
    // top.
    putText(*image, x, y, {1, 1, 1, 1});
}

// ---- text ------------------------------------------------------------------------------------------------

void Renderer::putText(const TextImage& image, float x, float centreY, eng::Color color) {
    const SDL_Color c = sdlColor(color);
    // The modulation stays on the shared texture after the copy, so both colour and alpha are set
    // before each use; otherwise the last user's colour would show.
    SDL_SetTextureColorMod(image.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(image.texture, c.a);
    // Rounding to whole pixels at the image's own size copies it one to one, which keeps the
    // letters sharp.
    const SDL_FRect to{std::round(x), std::round(centreY - float(image.height) / 2), float(image.width),
                       float(image.height)};
    SDL_RenderCopyF(sdl_, image.texture, nullptr, &to);
}

namespace {

struct Piece {
    std::string glyphs;
    eng::Color color;
    float height; // pixels
    bool bold;
};

// The box's runs as lines of pieces (icon runs become their glyphs).
std::vector<std::vector<Piece>> layOut(const TextItem& text) {
    // There is always at least one line, so add can use the last one and drawText can subtract one
    // from the line count.
    std::vector<std::vector<Piece>> lines(1);
    auto add = [&](std::string glyphs, eng::Color color, const eng::TextStyle& style) {
        lines.back().push_back({std::move(glyphs), color, style.height * text.scale * text.pixelsPerUnit, style.bold});
    };
    for (const eng::MarkupRun& run : text.runs) {
        const eng::TextStyle& style = eng::textStyle(run.style);
        std::size_t at = 0;
        // Only a newline opens a line, so runs without one continue on the same line. For "a\n"
        // the first turn adds "a" and a new line; the second finds an empty part, adds nothing and
        // ends the loop.
        while (at <= run.text.size()) {
            std::size_t nl = run.text.find('\n', at);
            const std::string part = run.text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
            if (run.icon)
                for (char ch : part) {
                    // Each character of an icon run becomes a piece of its own with the glyph's
                    // colour, while size and weight still come from the run's style.
                    eng::IconGlyph g = eng::iconGlyph(ch);
                    add(g.glyph, g.color, style);
                }
            else if (!part.empty())
                add(part, style.color, style);
            if (nl == std::string::npos) break;
            lines.emplace_back();
            at = nl + 1;
        }
    }
    return lines;
}

} // namespace

void Renderer::drawText(const TextItem& text) {
    const auto lines = layOut(text);
    // Widths at the asked size first: shrink-to-fit scales every line by the widest one's excess.
    auto pixelsOf = [](float h, float k) { return std::clamp(int(std::lround(h * k)), 4, 160); };
    // Widths come from the rendered images themselves, so measuring also fills the text cache. A
    // piece without an image counts as zero, just as it is skipped when drawn.
    auto widthOf = [&](const std::vector<Piece>& line, float k) {
        float w = 0;
        for (const Piece& p : line)
            if (const TextImage* img = textImage(p.glyphs, pixelsOf(p.height, k), p.bold)) w += float(img->width);
        return w;
    };
    float k = 1;
    if (text.shrinkToFit && text.maxWidth > 0) {
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, widthOf(line, 1));
        // One factor serves the whole box so that its lines keep their proportions: a widest line
        // of 400 in a box of 300 gives k = 0.75. Text that already fits is never enlarged.
        if (widest > text.maxWidth) k = text.maxWidth / widest;
    }
    // All lines share the tallest piece's height plus 15%, so empty lines take up full space too.
    float lineHeight = 0;
    for (const auto& line : lines)
        for (const Piece& p : line) lineHeight = std::max(lineHeight, p.height * k * 1.15f);
    // The block is centred on the anchor: three lines of 46 pixels start 46 above it, and the loop
    // steps down one line height at a time.
    float centreY = float(height_) - text.anchor.y - lineHeight * float(lines.size() - 1) / 2;
    for (const auto& line : lines) {
        // Measured again at the final factor, since font sizes are whole pixels and the width does
        // not shrink exactly by k.
        const float w = widthOf(line, k);
        float x = text.anchor.x;
        if (text.align == eng::TextAlign::Center) x -= w / 2;
        if (text.align == eng::TextAlign::Right) x -= w;
        for (const Piece& p : line) {
            const TextImage* img = textImage(p.glyphs, pixelsOf(p.height, k), p.bold);
            if (!img) continue;
            // From here to the end of the block k is the tint and hides the scale factor, so the
            // piece's size has to be worked out above.
            const eng::Color& k = text.tint;
            putText(*img, x, centreY, {p.color.r * k.r, p.color.g * k.g, p.color.b * k.b, p.color.a * k.a});
            x += float(img->width);
        }
        centreY += lineHeight;
    }
}

} // namespace desktop
