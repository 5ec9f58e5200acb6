// The mixer behind the sound pool and music sources; see mixer_sound.h.
#include "desktop/mixer_sound.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/log.h"

namespace desktop {
namespace {

// Resampled copies are cached by this step, so 1.251 and 1.254 both become 125 and share one copy.
constexpr int RATE_STEPS = 100; // rates kept apart to a hundredth

// From the engine's scale to the mixer's whole numbers: 0.5 x 128 gives 64.
int mixVolume(float volume) { return int(std::lround(eng::clampSoundVolume(volume) * MIX_MAX_VOLUME)); }

} // namespace

std::vector<int16_t> resampled(const int16_t* samples, std::size_t frames, int channels, float rate) {
    // Written as !(rate > 0) so that NaN is turned away along with zero and negative rates.
    if (frames == 0 || channels <= 0 || !(rate > 0)) return {};
    // A higher rate gives fewer frames: 1000 frames at rate 2 become 500, at 0.5 they become 2000.
    // At least one frame is left, however short the sound.
    const std::size_t out = std::max<std::size_t>(1, std::size_t(double(frames) / double(rate)));
    std::vector<int16_t> result(out * std::size_t(channels));
    for (std::size_t f = 0; f < out; ++f) {
        const double at = double(f) * double(rate);
        // Both neighbours are held to the last frame, so the tail repeats it instead of reading
        // past the end.
        const std::size_t i = std::min(std::size_t(at), frames - 1), j = std::min(i + 1, frames - 1);
        // At rate 1.5, output frame 1 falls at 1.5, halfway between source frames 1 and 2. A blend
        // of two samples lies between them, so it fits 16 bits.
        const double t = at - double(i);
        for (int c = 0; c < channels; ++c) {
            const double a = samples[i * std::size_t(channels) + std::size_t(c)];
            const double b = samples[j * std::size_t(channels) + std::size_t(c)];
            result[f * std::size_t(channels) + std::size_t(c)] = int16_t(std::lround(a + (b - a) * t));
        }
    }
    return result;
}

// ---- the pool --------------------------------------------------------------------------------------------

MixerSoundPool::MixerSoundPool(std::string root) : SilentSoundPool(root), root_(std::move(root)) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels)) channels_ = channels;
    // Fixes the channel layout: the pool's slot n plays on mixer channel n, and the music channels
    // follow after the last slot.
    Mix_AllocateChannels(eng::kSoundStreams + MUSIC_CHANNELS);
}

MixerSoundPool::~MixerSoundPool() {
    // Channels stop before their chunks are freed, so the mixer does not read freed samples.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
        if (c) Mix_FreeChunk(c);
    // These chunks only point at the sample vectors in the same entries, which free themselves.
    for (auto& [key, r] : rates_) Mix_FreeChunk(r.chunk);
}

int MixerSoundPool::load(const std::string& path) {
    const int sound = SilentSoundPool::load(path);
    // The base class hands out the sound number and chunks_ is indexed by it. A number already
    // covered was loaded before; a negative one has no entry.
    if (sound < 0 || sound < int(chunks_.size())) return sound;
    Mix_Chunk* chunk = Mix_LoadWAV((root_ + "/" + path).c_str());
    if (!chunk) {
        eng::log::warn("sound file \"" + path + "\" cannot be read (" + Mix_GetError() + "); it stays silent");
        // The empty entry keeps later numbers in line with their chunks, and stops the file from
        // being tried again on the next load.
        chunks_.push_back(nullptr);
        return sound;
    }
    chunks_.push_back(chunk);
    return sound;
}

Mix_Chunk* MixerSoundPool::chunkAt(int sound, float rate) {
    if (sound < 0 || sound >= int(chunks_.size()) || !chunks_[std::size_t(sound)]) return nullptr;
    Mix_Chunk* original = chunks_[std::size_t(sound)];
    const int step = int(std::lround(eng::clampSoundRate(rate) * RATE_STEPS));
    // Normal speed uses the loaded chunk itself; after rounding, so does a rate such as 1.004.
    if (step == RATE_STEPS) return original;
    auto [it, fresh] = rates_.try_emplace({sound, step});
    if (fresh) {
        // Bytes to frames: 4000 bytes of 16-bit stereo are 1000 frames. This relies on the 16-bit
        // output format that Sound opens.
        const std::size_t frames = original->alen / sizeof(int16_t) / std::size_t(channels_);
        it->second.samples =
            resampled(reinterpret_cast<const int16_t*>(original->abuf), frames, channels_, float(step) / RATE_STEPS);
        // The mixer does not copy the samples, so the vector must be filled first and stay
        // unchanged while the chunk lives.
        it->second.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(it->second.samples.data()),
                                             Uint32(it->second.samples.size() * sizeof(int16_t)));
    }
    return it->second.chunk;
}

int MixerSoundPool::play(int sound, float volume, bool loop, float rate) {
    const int stream = SilentSoundPool::play(sound, volume, loop, rate);
    const int slot = core_.slotOf(stream);
    // No slot means nothing is playing under this number, so the mixer is left alone.
    if (slot < 0) return stream;
    Mix_HaltChannel(slot); // the stream cut off for this one, if any
    const eng::SoundStream& s = core_.slots()[std::size_t(slot)];
    // A sound whose file could not be read still gets its stream, but no channel starts; the next
    // poll ends it if it counts as playing.
    if (Mix_Chunk* chunk = chunkAt(sound, s.rate)) {
        // The volume is set first, so the sound does not start at the level of the slot's previous
        // stream.
        Mix_Volume(slot, mixVolume(s.volume));
        Mix_PlayChannel(slot, chunk, loop ? -1 : 0);
    }
    return stream;
}

void MixerSoundPool::setVolume(int stream, float volume) {
    SilentSoundPool::setVolume(stream, volume);
    if (const int slot = core_.slotOf(stream); slot >= 0) Mix_Volume(slot, mixVolume(volume));
}

void MixerSoundPool::stop(int stream) {
    // The slot is looked up before the base class handles the stop, while the stream still has it.
    if (const int slot = core_.slotOf(stream); slot >= 0) Mix_HaltChannel(slot);
    SilentSoundPool::stop(stream);
}

void MixerSoundPool::pauseAll() {
    // Only the pool's slots in use are touched; music channels lie beyond this range and are
    // paused by their own sources.
    for (int slot = 0; slot < eng::kSoundStreams; ++slot)
        if (core_.slots()[std::size_t(slot)].id >= 0) Mix_Pause(slot);
    SilentSoundPool::pauseAll();
}

void MixerSoundPool::resumeAll() {
    for (int slot = 0; slot < eng::kSoundStreams; ++slot)
        if (core_.slots()[std::size_t(slot)].id >= 0) Mix_Resume(slot);
    SilentSoundPool::resumeAll();
}

void MixerSoundPool::poll() {
    for (int slot = 0; slot < eng::kSoundStreams; ++slot) {
        const eng::SoundStream& s = core_.slots()[std::size_t(slot)];
        // The mixer does not tell the core when a sound runs out, so this check frees the slot.
        // Paused streams are passed over by their state.
        if (s.id >= 0 && s.state == eng::StreamState::Playing && !Mix_Playing(slot)) core_.end(s.id);
    }
}

int MixerSoundPool::takeMusicChannel() {
    for (int i = 0; i < MUSIC_CHANNELS; ++i)
        if (!musicTaken_[std::size_t(i)]) {
            musicTaken_[std::size_t(i)] = true;
            return eng::kSoundStreams + i;
        }
    eng::log::warn("no mixer channel left for another music source; it stays silent");
    // The source goes on without a channel: its state still changes, and its mixer calls are
    // skipped.
    return -1;
}

void MixerSoundPool::giveBackMusicChannel(int channel) {
    // Also covers the -1 of a source that never got a channel.
    if (channel < eng::kSoundStreams) return;
    Mix_HaltChannel(channel);
    musicTaken_[std::size_t(channel - eng::kSoundStreams)] = false;
}

Mix_Chunk* MixerSoundPool::clipChunk(const std::string& path) {
    auto it = clips_.find(path);
    // The number is kept even when loading failed, so a bad path is not loaded again here on each
    // request.
    const int sound = it != clips_.end() ? it->second : clips_[path] = load(path);
    return chunkAt(sound, 1);
}

// ---- music sources ---------------------------------------------------------------------------------------

MixerMusicSource::MixerMusicSource(MixerSoundPool& pool) : pool_(pool), channel_(pool.takeMusicChannel()) {}

// Uses the pool, so a source must be destroyed before the pool it was made from.
MixerMusicSource::~MixerMusicSource() { pool_.giveBackMusicChannel(channel_); }

bool MixerMusicSource::setClip(const std::string& path) {
    // Stops the channel before the chunk is swapped. After a failed load the source has no clip
    // and play does nothing; an empty path clears the clip and counts as success.
    stop();
    clip_.clear();
    chunk_ = nullptr;
    if (path.empty()) return true;
    chunk_ = pool_.clipChunk(path);
    if (!chunk_) return false;
    clip_ = path;
    return true;
}

void MixerMusicSource::play() {
    if (!chunk_) return;
    // Only a paused clip carries on from where it was; calling play on one already playing starts
    // it again from the beginning.
    if (state_ == State::Paused) {
        if (channel_ >= 0) Mix_Resume(channel_);
    } else if (channel_ >= 0) {
        Mix_Volume(channel_, mixVolume(volume_));
        Mix_PlayChannel(channel_, chunk_, loop_ ? -1 : 0);
    }
    state_ = State::Playing;
}

void MixerMusicSource::stop() {
    if (channel_ >= 0) Mix_HaltChannel(channel_);
    state_ = State::Stopped;
}

void MixerMusicSource::pause() {
    if (state_ != State::Playing) return;
    if (channel_ >= 0) Mix_Pause(channel_);
    state_ = State::Paused;
}

void MixerMusicSource::setVolume(float volume) {
    // Kept even while nothing plays, because play applies it when the clip starts.
    volume_ = eng::clampSoundVolume(volume);
    if (channel_ >= 0) Mix_Volume(channel_, mixVolume(volume_));
}

bool MixerMusicSource::isPlaying() const {
    // state_ stays Playing when a clip runs out by itself, so for a clip played once the mixer is
    // asked. Without a channel there is nothing to ask, and the source counts as playing until it
    // is stopped or paused.
    return state_ == State::Playing && (channel_ < 0 || loop_ || Mix_Playing(channel_));
}

// ---- the desktop's audio ---------------------------------------------------------------------------------

Sound::Sound(const std::string& root) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        opened_ = true;
        // Made only after the device is open, because the constructor asks the mixer for its
        // channel count. mixer_ is a plain view of the pool that pool_ owns, and stays null in the
        // silent case.
        auto mixer = std::make_unique<MixerSoundPool>(root);
        mixer_ = mixer.get();
        pool_ = std::move(mixer);
        return;
    }
    eng::log::warn(std::string("no audio device (") + SDL_GetError() + "): the game plays silent");
    pool_ = std::make_unique<eng::SilentSoundPool>(root);
}

Sound::~Sound() {
    // The pool halts channels and frees chunks as it goes, so it must go before the mixer closes.
    // Music sources must already be gone by then.
    pool_.reset();
    if (opened_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<eng::MusicSource> Sound::newMusicSource() {
    if (mixer_) return std::make_unique<MixerMusicSource>(*mixer_);
    return std::make_unique<eng::SilentMusicSource>(pool_->files());
}

void Sound::poll() {
    // Does nothing without a device. With one it has to be called regularly, or finished sounds
    // keep their slots.
    if (mixer_) mixer_->poll();
}

} // namespace desktop
