// Sound through SDL_mixer behind the engine's pool and music interfaces.
//
// The pool's 16 streams map one to one onto mixer channels 0..15; music sources take reserved channels above
// them and play looped chunks (the sound manager plays two music sources at once, the mixer's own music
// stream is one). Whether a stream plays is the pool's own state (the mixer counts paused channels as
// playing). Channels that came to their end are found by poll() on the main thread, never in the mixer's
// callback thread. A rate other than 1 plays a copy of the sound resampled when it starts (linear
// interpolation, kept per sound and rate); setRate on a playing stream is kept for its next play.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "engine/sound.h"

namespace desktop {

// The samples of a chunk played at `rate`: 16-bit frames of `channels` samples, linearly interpolated, one
// frame for every `rate` frames of the original (at least one frame for a non-empty sound).
std::vector<int16_t> resampled(const int16_t* samples, std::size_t frames, int channels, float rate);

class MixerSoundPool final : public eng::SilentSoundPool {
public:
    static constexpr int MUSIC_CHANNELS = 4;

    // The audio device must be open (openSound does it); `root` is where sound paths are found.
    explicit MixerSoundPool(std::string root);
    ~MixerSoundPool() override;

    int load(const std::string& path) override;
    int play(int sound, float volume, bool loop, float rate) override;
    void setVolume(int stream, float volume) override;
    void stop(int stream) override;
    void pauseAll() override;
    void resumeAll() override;

    // Ends the streams whose channel fell silent, and the music sources' finished clips. Once a frame.
    void poll();

    // For the music sources: a reserved channel, or -1 when all are taken; the chunk of a clip path (nullptr
    // when missing: logged once).
    int takeMusicChannel();
    void giveBackMusicChannel(int channel);
    Mix_Chunk* clipChunk(const std::string& path);
    // The chunk a sound plays at `rate` (made and kept on first use).
    Mix_Chunk* chunkAt(int sound, float rate);

private:
    struct Resampled {
        std::vector<int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    std::string root_;
    std::vector<Mix_Chunk*> chunks_; // by sound id
    std::map<std::pair<int, int>, Resampled> rates_;
    std::map<std::string, int> clips_; // clip path -> sound id
    std::vector<bool> musicTaken_ = std::vector<bool>(MUSIC_CHANNELS, false);
    int channels_ = 2;
};

class MixerMusicSource final : public eng::MusicSource {
public:
    explicit MixerMusicSource(MixerSoundPool& pool);
    ~MixerMusicSource() override;

    bool setClip(const std::string& path) override;
    std::string clip() const override { return clip_; }
    void play() override;
    void stop() override;
    void pause() override;
    void setVolume(float volume) override;
    float volume() const override { return volume_; }
    void setLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }
    // Playing and not come to its end (a clip that does not loop ends); main thread.
    bool isPlaying() const override;

private:
    enum class State { Stopped, Playing, Paused };
    MixerSoundPool& pool_;
    int channel_;
    std::string clip_;
    Mix_Chunk* chunk_ = nullptr;
    float volume_ = 1;
    bool loop_ = false;
    State state_ = State::Stopped;
};

// The audio of the desktop: the mixer when a device opens, else the silent pool (one log line).
class Sound {
public:
    // `root` holds the sound files. SDL's audio driver is the one SDL_AUDIODRIVER names, else its choice.
    explicit Sound(const std::string& root);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    eng::SoundPool& pool() { return *pool_; }
    bool audible() const { return mixer_ != nullptr; }
    std::unique_ptr<eng::MusicSource> newMusicSource();
    void poll();

private:
    std::unique_ptr<eng::SilentSoundPool> pool_;
    MixerSoundPool* mixer_ = nullptr;
    bool opened_ = false;
};

} // namespace desktop
