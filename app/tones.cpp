// lumaspire-tones OUTDIR: writes the stand-in sounds under the game's own paths in OUTDIR: a tone for every
// effect and spin loop of the sound manager, and a chord for every music clip the scene names.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/tones.h"
#include "economy/SONIDO.h"
#include "engine/log.h"
#include "engine/memory_store.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace {

bool write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// The music clips as the scene sets them on the sound manager.
std::vector<std::string> musicClips() {
    eng::log::setQuiet(true);
    eng::MemoryStore store;
    eng::World world;
    world.services().store = &store;
    world.build([&] { scenes::buildSoundAndBannerObjects(world); });
    std::vector<std::string> clips;
    if (const SONIDO* sound = world.findComponent<SONIDO>("SONIDO")) {
        clips = sound->MUSICA;
        clips.push_back(sound->ambience);
    }
    eng::log::setQuiet(false);
    return clips;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumaspire-tones OUTDIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    bool ok = true;
    for (int id = 0; id < economy::kEffectCount; ++id)
        ok &= write(root / economy::effectPath(id), desktop::toneWav(desktop::ToneKind::Effect, id));
    for (int id = 0; id < economy::kLoopCount; ++id)
        ok &= write(root / economy::loopPath(id), desktop::toneWav(desktop::ToneKind::Loop, id));
    const std::vector<std::string> clips = musicClips();
    for (std::size_t i = 0; i < clips.size(); ++i)
        ok &= write(root / clips[i], desktop::toneWav(desktop::ToneKind::Music, int(i)));
    if (!ok) std::fprintf(stderr, "lumaspire-tones: cannot write under %s\n", argv[1]);
    return ok ? 0 : 1;
}
