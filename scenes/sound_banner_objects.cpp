// The sound manager "SONIDO" (listener, music object, music clips) and the banner object "CARTEL_INGAME"
// with its display pieces: the dark backgrounds, the three amount banners, the sign pictures, the framed
// banner's halves and the particle systems. Every piece starts hidden but the particles.
#include <string>

#include "economy/CARTEL_INGAME.h"
#include "economy/SONIDO.h"
#include "economy/TIMEAPP.h"
#include "engine/display.h"
#include "engine/world.h"
#include "scenes/lobby_kit.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

// Music tracks by music id: three-reel slots, the bonus boards' first track, video poker, two more boards'.
const char* const kMusic[] = {"MUSICA/slots.ogg", "MUSICA/bonus_1.ogg", "MUSICA/poker.ogg", "MUSICA/bonus_3.ogg",
                              "MUSICA/bonus_4.ogg"};
constexpr int kSignPictures = 21;
constexpr int kFrameBackgrounds = 3;

SONIDO& buildSound(eng::World& world) {
    eng::Object& root = world.create("SONIDO");
    SONIDO& sound = root.add<SONIDO>();
    sound.MUSICA.assign(std::begin(kMusic), std::end(kMusic));
    sound.ambience = "MUSICA/ambiente.ogg";
    sound.OIDO = &world.create("OIDO", &root);
    sound.MUSIC_MUSIC = &world.create("MUSIC_MUSIC", &root);
    world.create("MUSIC_AMB", &root);
    return sound;
}

// An amount banner: its object (animated), and the amount text inside it.
void amountBanner(eng::World& world, eng::Object& root, const char* name, const char* amount,
                  eng::Handle<eng::Object>& banner, eng::Handle<eng::Animator>& animator,
                  eng::Handle<eng::TextBox>& text) {
    eng::Object& o = hidden(world, name, root);
    banner = &o;
    animator = &o.add<eng::Animator>();
    text = &world.create(amount, &o).add<eng::TextBox>();
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Sign scale: pops up past full size, settles, shrinks away at the end.
eng::Curve signScale() { return {{{0, 0}, {120, 1.15f}, {200, 1}, {850, 1}, {1000, 0}}}; }
// Background alpha: fades in, holds, fades out.
eng::Curve backgroundAlpha() { return {{{0, 0}, {100, 0.75f}, {900, 0.75f}, {1000, 0}}}; }

void buildBanners(eng::World& world, SONIDO& sound) {
    eng::Object& root = world.create("CARTEL_INGAME");
    root.transform.position = {2.19f, 0.8455f, 16.675f};
    CARTEL_INGAME& c = root.add<CARTEL_INGAME>();
    c.SONIDO = &sound;
    c.TIMEAPP = world.findComponent<TIMEAPP>("TIMESCALE");
    c.CV_VIDA_SCALE = signScale();
    c.CV_VIDA_COLOR = backgroundAlpha();
    c.CV_STANDAR = eng::Curve::easeInOut();

    eng::Object& fondo = hidden(world, "FONDO", root);
    c.FONDO = &fondo;
    c.FONDO_SR = &sprite(fondo, 10, {0, 0, 0, 0});
    eng::Object& fondoWin = hidden(world, "FONDO_WIN", root);
    c.FONDO_WIN = &fondoWin;
    c.FONDO_SR_WIN = &sprite(fondoWin, 10, {0, 0, 0, 0});
    c.SPRITE_WIN = &hidden(world, "SPRITE_WIN", root);
    amountBanner(world, root, "BIGWIN", "TX_COINS_WIN_BW", c.BIGWIN, c.A_BIGWIN, c.TX_COINS_WIN_BW);
    amountBanner(world, root, "MEGAWIN", "TX_COINS_WIN_MW", c.MEGAWIN, c.A_MEGAWIN, c.TX_COINS_WIN_MW);
    amountBanner(world, root, "BONUSWIN", "TX_COINS_WIN_BONUSW", c.BONUSWIN, c.A_BONUSWIN, c.TX_COINS_WIN_BONUSW);

    eng::Object& sign = hidden(world, "SPRITE", root);
    c.SPRITE = &sign;
    c.SPRITE_SR = &sprite(sign, 12);
    eng::Object& sign2 = hidden(world, "SPRITE_2", root);
    c.SPRITE_2 = &sign2;
    c.SPRITE_SR2 = &sprite(sign2, 13);
    for (int half = 0; half < 2; ++half) {
        eng::Object& h = hidden(world, ("FONDO_COMPUESTO_" + std::to_string(half)).c_str(), root);
        c.FONDO_COMPUESTO[half] = &h;
        for (int i = 0; i < 2; ++i) {
            int n = half * 2 + i;
            c.SPRITE_COMPUESTO[n] = &sprite(world.create("SPRITE_COMPUESTO_" + std::to_string(n), &h), 11);
        }
    }
    c.TX_COINS = &world.create("TX_COINS", &root).add<eng::TextBox>();

    c.MONEDAS = &world.create("MONEDAS", &root).add<eng::ParticleSystem>();
    c.MONEDAS2 = &world.create("MONEDAS2", &root).add<eng::ParticleSystem>();
    c.FUEGOS = &world.create("FUEGOS", &root).add<eng::ParticleSystem>();
    c.SPRITES_CARTELES = numbered("CARTELES_", kSignPictures);
    c.SPRITES_FONDOS = numbered("FONDOS_", kFrameBackgrounds);
    // The machine camera draws last, in the lobby too: a banner shows over a machine and over the lobby.
    onMachineLayer(root);
}

} // namespace

void buildSoundAndBannerObjects(eng::World& world) { buildBanners(world, buildSound(world)); }

} // namespace scenes
