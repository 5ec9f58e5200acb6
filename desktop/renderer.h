// Draws a draw list with an SDL renderer: geometry with its picture (a PNG found by picturePath) or, without
// one, a flat tint with the picture's name written on it; text in the DejaVu fonts. Pictures, fonts and text
// images are kept between frames; a text image unused for a few seconds is let go.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "desktop/draw_list.h"
#include "engine/capture.h"

namespace desktop {

struct Fonts {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class Renderer {
public:
    // TTF must be initialised while the renderer lives.
    Renderer(SDL_Renderer* sdl, std::string pictureRoot, Fonts fonts = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws the passes (no present).
    void draw(const std::vector<DrawPass>& passes);
    // What the renderer's target holds now.
    eng::Texture read() const;

private:
    struct TextImage {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    using TextKey = std::tuple<std::string, int, bool>; // glyphs, pixel size, bold

    SDL_Texture* picture(const std::string& name);
    TTF_Font* font(int pixels, bool bold);
    const TextImage* textImage(const std::string& text, int pixels, bool bold);
    void drawGeometry(const DrawItem& item);
    void drawLabel(const DrawItem& item);
    void drawText(const TextItem& text);
    void putText(const TextImage& image, float x, float centreY, eng::Color color);
    void forgetUnusedText();

    SDL_Renderer* sdl_;
    std::string pictureRoot_;
    Fonts fonts_;
    int height_ = 0; // output height, for the y flip
    uint64_t frame_ = 0;
    std::map<std::string, SDL_Texture*> pictures_; // nullptr: no such file
    std::map<std::pair<int, bool>, TTF_Font*> fonts_open_;
    std::map<TextKey, TextImage> texts_;
    bool fontMissingLogged_ = false;
};

} // namespace desktop
