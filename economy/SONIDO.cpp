// The sound manager: effect and loop tables, loop-id lists and the SONIDO component; see SONIDO.h.
#include "economy/SONIDO.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstdio>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/sound.h"
#include "engine/store.h"
#include "engine/world.h"

namespace economy {
namespace {

constexpr std::string_view kSoundFolder = "SONIDOS/";

// Effect files by effect id.
constexpr std::array<std::string_view, kEffectCount> kEffectFiles = {
    "ascensor_close",
    "bonus_palanca",
    "clic",
    "freespin",
    "reel_stop",
    "ruleta",
    "slot_bet+",
    "slot_bet-",
    "slot_betmax",
    "slot_spin",
    "whoosh",
    "win_big",
    "win_mega",
    "win_normal",
    "ascensor_open",
    "clic_down",
    "clic_up",
    "keno_bola",
    "keno_bola_normal",
    "keno_seleccionar",
    "final_sala",
    "maquinaxl_reels_stop",
    "score_conteo",
    "torneo_up",
    "torneo_finished",
    "win_5ofakind",
    "ruleta_barra",
    "ruleta_spin",
    "cerdito",
    "evento_finalizado",
    "letreros_generico",
    "levelup",
    "monedas",
    "bonus01_01",
    "bonus01_02",
    "bonus01_03",
    "bonus01_04",
    "bonus01_04a",
    "bonus01_04b",
    "bonus01_04c",
    "bonus01_06",
    "win_generico",
    "varnel_bonus_start",
    "varnel_bonus_pito",
    "egipto_wild",
    "egipto_scatter",
    "egipto_bonus_start",
    "china_wild",
    "china_scatter",
    "china_bonus_start",
    "poker/poker_beep",
    "poker/poker_repartir",
    "poker/poker_select",
    "poker/poker_win_0",
    "poker/poker_win_1",
    "poker/poker_win_2",
    "poker/poker_win_3",
    "wild01",
    "wild02",
    "wild03",
    "suspense",
    "maq11/bonus_abrir_ventana",
    "maq11/bonus_cerrar_ventana",
    "maq11/bonus_dinero",
    "maq11/bonus_disparo",
    "maq11/bonus_end",
    "maq11/bonus_loop",
    "maq11/bonus_start",
    "maq12/bonus_aparicioncofre",
    "maq12/bonus_end",
    "maq12/bonus_get",
    "maq12/bonus_hydra_bg",
    "maq12/bonus_hydra_hit",
    "maq12/bonus_openchest",
    "maq12/maq12_bonus_start",
    "maq12/maq12_respin2",
    "maq15/maq15_multi",
    "maq15/maq15_multioff",
};

// Spin-loop files by loop id.
constexpr std::array<std::string_view, kLoopCount> kLoopFiles = {
    "Spins/spin_delayed", "Spins/spin01",          "Spins/spin02", "Spins/spin03", "Spins/spin04",
    "Spins/spin05",       "Spins/spin06",          "Spins/spin07", "Spins/spin08", "Spins/spin09",
    "Spins/spin10",       "Spins/spin11",          "Spins/spin12", "Spins/spin13", "Spins/spin14",
    "Spins/spin15",       "Spins/spin16",          "Spins/spin17", "Spins/spin18", "Spins/maquinaxl_spin",
    "Spins/spin19",       "maq15/maq15_multispin",
};

// Effects mixed below full volume: the wheel's tick repeats many times a second.
struct Mix {
    int effect;
    float volume;
};
// The ids index kEffectFiles, so 5 is "ruleta" and 26 is "ruleta_barra". An id without a row here
// plays at 1.0, and inserting a file above either one means renumbering its row.
constexpr Mix kQuietEffects[] = {{5, 0.2f}, {26, 0.3f}};

// A table entry may hold a subfolder but no extension: "poker/poker_beep" becomes
// "SONIDOS/poker/poker_beep.ogg".
std::string soundPath(std::string_view file) { return std::string(kSoundFolder) + std::string(file) + ".ogg"; }

std::string shortText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

// The assert is gone in builds with NDEBUG, so callers must pass an id already in range;
// ensureLoaded counts from 0 to kEffectCount - 1.
std::string effectPath(int id) {
    assert(id >= 0 && id < kEffectCount);
    return soundPath(kEffectFiles[id]);
}

std::string loopPath(int id) {
    assert(id >= 0 && id < kLoopCount);
    return soundPath(kLoopFiles[id]);
}

float effectVolume(int id) {
    for (const Mix& m : kQuietEffects)
        if (m.effect == id) return m.volume;
    return 1.0f;
}

// With music off the answer is 0 for every id. Otherwise ids 0 and 2 play at 0.2 and the others at
// 0.7.
float musicVolume(int id, bool musicOn) {
    if (!musicOn) return 0.0f;
    return id == 0 || id == 2 ? 0.2f : 0.7f;
}

// Reads ids joined by dashes: "3-5-7" gives {3, 5, 7}. One bad part refuses the whole list, so "",
// "3-", "3-x" and "-1" (its first part is empty) all give an empty vector. No id can come out
// negative, but the upper bound is left to validLoop.
std::vector<int> parseLoopList(std::string_view text) {
    std::vector<int> ids;
    for (std::size_t from = 0;;) {
        std::size_t dash = text.find('-', from);
        std::string_view part = text.substr(from, dash == std::string_view::npos ? dash : dash - from);
        int id = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // from_chars stops at the first character that is not a digit, so the end test is what
        // refuses "3a". A number too large for int sets the error and is refused as well.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return {};
        ids.push_back(id);
        if (dash == std::string_view::npos) return ids;
        from = dash + 1;
    }
}

} // namespace economy

using economy::kEffectCount;
using economy::kLoopCount;
using economy::kPitchedLoop;
using economy::kSuspenseEffect;

SONIDO::SONIDO() = default;
SONIDO::~SONIDO() = default;

void SONIDO::awake() { ensureLoaded(); }

// Loads every file once; a component may ask for a sound before this one has woken.
void SONIDO::ensureLoaded() {
    if (CARGADO) return;
    // Set before the loading, because UPDATE_MUSIC below calls ensureLoaded again and would
    // otherwise recurse without end.
    CARGADO = true;
    pool_ = world().services().sound;
    if (!pool_) eng::log::warn("SONIDO: no sound pool; effects and spin loops stay silent");
    // In one batch, so a folder without its sounds is one log line, not one a file.
    if (pool_) pool_->beginBatch();
    // Without a pool the list still gets its full length, filled with -1, so indexing by id stays
    // valid and playPool turns each request away.
    auto loadAll = [this](int count, auto path) {
        std::vector<int> files(count, -1);
        for (int id = 0; pool_ && id < count; ++id) files[id] = pool_->load(path(id));
        return files;
    };
    FileID_SONIDOS = loadAll(kEffectCount, economy::effectPath);
    FileID_SPIN = loadAll(kLoopCount, economy::loopPath);
    // -1 means no stream has been started for that id; stopCurrentLoop skips it.
    SoundID_SONIDOS.assign(kEffectCount, -1);
    SoundID_SPIN.assign(kLoopCount, -1);
    VOLUMEN_SONIDOS.resize(kEffectCount);
    for (int id = 0; id < kEffectCount; ++id) VOLUMEN_SONIDOS[id] = economy::effectVolume(id);
    VOLUMEN_SPINS.assign(kLoopCount, 1.0f);
    // The sources must exist before UPDATE_MUSIC, which sets their volumes and does so only when
    // MUSIC_MAQ is there.
    makeSources();
    UPDATE_MUSIC();
    if (pool_) pool_->endBatch();
}

void SONIDO::makeSources() {
    auto& make = world().services().newMusicSource;
    if (!make) {
        eng::log::warn("SONIDO: no music sources; music and the engine-source spin loop stay silent");
        return;
    }
    // The three sources are made together or not at all. playMusic and UPDATE_MUSIC rely on this
    // when they test MUSIC_MAQ alone and then use MUSIC_AMB_AS.
    MUSIC_SPIN = make();
    MUSIC_MAQ = make();
    MUSIC_AMB_AS = make();
    for (auto* source : sources()) source->setLoop(true);
    // Only the clip is set here; the ambience starts with the first piece that playMusic plays.
    if (!ambience.empty()) MUSIC_AMB_AS->setClip(ambience);
}

// Borrowed pointers, owned by the members. All are null when no sources were made, so code that
// can run in that state checks each one.
std::array<eng::MusicSource*, 3> SONIDO::sources() const {
    return {MUSIC_SPIN.get(), MUSIC_MAQ.get(), MUSIC_AMB_AS.get()};
}

bool SONIDO::effectsOn() const { return store().getBool("MENU_EFECTOS"); }
bool SONIDO::musicOn() const { return store().getBool("MENU_MUSIC"); }

// Returns the pool's stream, or -1 when nothing was played. Callers store it by id so that a loop
// can be stopped later.
int SONIDO::playPool(int file, float volume, bool loop, float rate) {
    if (!pool_ || file < 0) return -1; // a missing file was logged when loading
    return pool_->play(file, volume, loop, rate);
}

// The music sources are ours, not the engine's, so they pause here with the pool; only those that were
// sounding resume.
void SONIDO::onApplicationPause(bool paused) {
    if (pool_ && paused) pool_->pauseAll();
    if (pool_ && !paused) pool_->resumeAll();
    if (paused) {
        for (auto* source : sources())
            if (source && source->isPlaying()) {
                source->pause();
                pausedSources_.push_back(source);
            }
        return;
    }
    for (auto* source : pausedSources_) source->play();
    // Emptied so that the next resume does not restart a source that was silent at its own pause.
    pausedSources_.clear();
}

// ---- effects

void SONIDO::SONAR(int ID) { playEffect(ID, 1.0f); }

void SONIDO::SONAR_TONO(int ID, float INICIO, int PASO, float INC) {
    // PASO raises the pitch in even steps: INICIO 1, INC 0.1 and PASO 3 give rate 1.3.
    float rate = static_cast<float>(PASO) * INC + INICIO;
    if (eng::log::debugOn()) eng::log::debug("SONAR_TONO " + std::to_string(ID) + " rate " + economy::shortText(rate));
    playEffect(ID, rate);
}

void SONIDO::playEffect(int ID, float rate) {
    ensureLoaded();
    // Checked before ID indexes the file, volume and stream lists, which are all kEffectCount
    // long.
    if (ID < 0 || ID >= kEffectCount) {
        eng::log::warn("SONIDO: effect id " + std::to_string(ID) + " out of range, ignored");
        return;
    }
    if (effectsOn()) SoundID_SONIDOS[ID] = playPool(FileID_SONIDOS[ID], VOLUMEN_SONIDOS[ID], false, rate);
}

void SONIDO::EMOCIONAR() {
    ensureLoaded();
    if (!effectsOn()) return;
    // Must come before TEMP_ID changes below, since TEMP_ID says which stream to stop.
    stopCurrentLoop();
    SoundID_SONIDOS[kSuspenseEffect] =
        playPool(FileID_SONIDOS[kSuspenseEffect], VOLUMEN_SONIDOS[kSuspenseEffect], true, 1.0f);
    // TEMP_ID normally holds a loop id; this effect id marks the suspense as the current loop, so
    // the next pool "off" stops it.
    TEMP_ID = kSuspenseEffect;
}

// ---- pool spin loops

// One id of the list, drawn when it holds several; empty (logged) for a list that is not one.
std::optional<int> SONIDO::pickLoop(std::string_view list) {
    std::vector<int> ids = economy::parseLoopList(list);
    if (ids.empty()) {
        eng::log::warn("SONIDO: loop list \"" + std::string(list) + "\" refused");
        return std::nullopt;
    }
    if (ids.size() == 1) return ids.front();
    // The index is valid only if range leaves out its upper bound: with three ids the draw has to
    // be 0, 1 or 2.
    return ids[world().random().range(0, static_cast<int>(ids.size()))];
}

bool SONIDO::validLoop(int id) const {
    if (id >= 0 && id < kLoopCount) return true;
    eng::log::warn("SONIDO: loop id " + std::to_string(id) + " out of range, ignored");
    return false;
}

void SONIDO::stopCurrentLoop() {
    // The suspense keeps its stream in the effects list and spin loops keep theirs in
    // SoundID_SPIN. The effects setting is not asked, so a loop can still be stopped after effects
    // are switched off.
    int stream = TEMP_ID == kSuspenseEffect ? SoundID_SONIDOS[kSuspenseEffect] : SoundID_SPIN[TEMP_ID];
    if (pool_ && stream >= 0) pool_->stop(stream);
}

void SONIDO::startPoolLoop(int id, float rate) {
    // Recorded even with effects off, so TEMP_ID names the loop asked for last.
    TEMP_ID = id;
    if (effectsOn()) SoundID_SPIN[id] = playPool(FileID_SPIN[id], 1.0f, true, rate);
}

void SONIDO::SPINER(bool modo, std::string_view ID) {
    ensureLoaded();
    // While the engine-source loop is on, pool requests are dropped, both "on" and "off".
    if (CONTINUAR_SPIN) return;
    if (!modo) return stopCurrentLoop();
    std::optional<int> id = pickLoop(ID);
    if (id && validLoop(*id)) startPoolLoop(*id, 1.0f);
}

// The pitched loop becomes the current loop, so that any "off" stops it.
void SONIDO::SPINER_15(bool MODO, std::string_view /*ID*/, int FREQ) {
    ensureLoaded();
    if (CONTINUAR_SPIN) return;
    if (!MODO) return stopCurrentLoop();
    // Each unit of FREQ adds a tenth to the rate: 0 plays at 1.0 and 3 at 1.3.
    float rate = 1.0f + 0.1f * static_cast<float>(FREQ);
    if (eng::log::debugOn()) eng::log::debug("pich " + economy::shortText(rate));
    startPoolLoop(kPitchedLoop, rate);
}

// ---- engine-source spin loop

void SONIDO::SPINER_5(bool modo, std::string_view ID, int giros) {
    ensureLoaded();
    if (!modo) return stopSourceLoop();
    // Set before the list is read, so it holds even when the list is refused. It blocks the pool
    // loops and ends a running fade until the next "off".
    CONTINUAR_SPIN = true;
    std::optional<int> picked = pickLoop(ID);
    if (!picked) return;
    // Free spins play the loop after the machine's own.
    int id = *picked + (giros > 0 ? 1 : 0);
    if (eng::log::debugOn()) {
        eng::log::debug("giros " + std::to_string(giros));
        eng::log::debug("TEMP_ID " + std::to_string(id));
    }
    if (validLoop(id)) startSourceLoop(id, false);
}

void SONIDO::SPINER_5_2(bool modo, int ID) {
    ensureLoaded();
    if (!modo) return stopSourceLoop();
    CONTINUAR_SPIN = true;
    // Takes a single id as it stands, with no list and no shift for free spins, and sets the clip
    // even if it is the same loop.
    if (validLoop(ID)) startSourceLoop(ID, true);
}

void SONIDO::startSourceLoop(int id, bool putClipAgain) {
    TEMP_ID = id;
    if (!effectsOn() || !MUSIC_SPIN) return;
    // OLD_TEMP_ID is the loop whose clip is in the source. It changes only together with setClip,
    // so a request made with effects off does not upset it.
    if (putClipAgain || id != OLD_TEMP_ID) {
        OLD_TEMP_ID = id;
        MUSIC_SPIN->setClip(economy::loopPath(id));
        MUSIC_SPIN->setVolume(VOLUMEN_SPINS[id]);
    }
    // A loop still sounding in mid-fade is not restarted; fadeSpin sees CONTINUAR_SPIN and brings
    // the volume back.
    if (!MUSIC_SPIN->isPlaying()) MUSIC_SPIN->play();
}

// One fade at a time: a second "off" starts the fade over instead of doubling its pace.
void SONIDO::stopSourceLoop() {
    // Cleared before the fade starts, because fadeSpin takes a set flag as a new loop and gives
    // up.
    CONTINUAR_SPIN = false;
    stopRoutine(fade_);
    fade_ = startRoutine(fadeSpin());
}

eng::Routine SONIDO::fadeSpin() {
    if (!MUSIC_SPIN) co_return;
    // Half a second at full volume, then steps of 0.05 every 0.05 s: about 20 steps, so the loop
    // pauses roughly 1.5 s after the "off".
    co_await eng::wait(0.5);
    for (float volume = 1.0f;;) {
        if (CONTINUAR_SPIN) { // a new loop started during the fade
            MUSIC_SPIN->setVolume(1.0f);
            co_return;
        }
        volume -= 0.05f;
        MUSIC_SPIN->setVolume(volume);
        if (volume < 0) {
            MUSIC_SPIN->pause();
            // Restored only after the pause, so the loop is not heard at full volume again. It is
            // needed because startSourceLoop sets no volume when the same clip is reused.
            MUSIC_SPIN->setVolume(1.0f);
            co_return;
        }
        co_await eng::wait(0.05);
    }
}

// ---- music

void SONIDO::CHANGE_MUSIC(int ID) {
    ensureLoaded();
    stopRoutine(delayedMusic_); // the newest music request wins
    playMusic(ID);
}

eng::RoutineHandle SONIDO::CHANGE_MUSIC2(int ID, float LAPSUS) {
    ensureLoaded();
    stopRoutine(delayedMusic_);
    delayedMusic_ = startRoutine(delayedMusic(ID, LAPSUS));
    // The handle lets a caller wait for the change or stop it.
    return delayedMusic_;
}

eng::Routine SONIDO::delayedMusic(int ID, float LAPSUS) {
    // The old piece stops before the wait, leaving LAPSUS seconds without it. The id is checked
    // only afterwards, so a bad one leaves the music stopped.
    if (MUSIC_MAQ) MUSIC_MAQ->stop();
    co_await eng::wait(LAPSUS);
    playMusic(ID);
}

void SONIDO::playMusic(int ID) {
    // The cast matters: compared with an unsigned size, -1 would become a huge number and be
    // refused, yet it is the valid request for no music.
    if (ID < -1 || ID >= static_cast<int>(MUSICA.size())) {
        eng::log::warn("SONIDO: music id " + std::to_string(ID) + " out of range, ignored");
        return;
    }
    if (!MUSIC_MAQ) return;
    if (ID == -1) {
        MUSIC_MAQ->setClip("");
        MUSIC_AMB_AS->stop();
        return;
    }
    // With music off the piece still plays, at volume 0, so UPDATE_MUSIC can make it heard later
    // just by raising the volume.
    float volume = economy::musicVolume(ID, musicOn());
    eng::log::info("MI MUSICA " + std::to_string(ID) + "SUENA A " + economy::shortText(volume));
    MUSIC_MAQ->setClip(MUSICA[ID]);
    MUSIC_MAQ->setVolume(volume);
    MUSIC_MAQ->play();
    MUSIC_AMB_AS->play();
}

void SONIDO::UPDATE_MUSIC(bool /*modo*/) {
    ensureLoaded();
    // The setting comes from the store and the argument is ignored, so "MENU_MUSIC" must be
    // written before this call.
    bool on = musicOn();
    if (on && MUSIC_MUSIC) MUSIC_MUSIC->setActive(true);
    if (OIDO) OIDO->transform.position = on ? eng::Vec3{0, 0, 0} : eng::Vec3{-50, 0, 0};
    if (!MUSIC_MAQ) return;
    // One level for whichever piece is playing; the level by id from musicVolume applies when
    // playMusic next runs.
    MUSIC_MAQ->setVolume(on ? 0.2f : 0.0f);
    // Nothing here is heard in space, so the ambience is muted where moving the listener away would
    // have silenced it.
    MUSIC_AMB_AS->setVolume(on ? 1.0f : 0.0f);
}
