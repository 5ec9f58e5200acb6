// Sound interfaces: the sound-effect pool (16 streams, played by id with volume, loop and rate) and looping
// music sources. `SoundPoolCore` is the bookkeeping every pool back end shares (sound ids, stream slots,
// which stream gives way); `SoundFiles` says which files can be played and logs a missing one once.
// `SilentSoundPool` and `SilentMusicSource` keep the full state but make no sound: the desktop stand-in
// until an audio back end is plugged in, and the test doubles (`RecordingSoundPool` adds a call log).
// Main thread only.
#pragma once
#include "engine/call_log.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace eng {

inline constexpr int kSoundStreams = 16;
inline constexpr float kMinSoundRate = 0.5f;
inline constexpr float kMaxSoundRate = 2.0f;

class SoundPool {
public:
    virtual ~SoundPool() = default;
    // Loads the file at `path`; the same path again gives the same id. Returns the sound id, or -1 when the
    // file is missing (logged the first time for each path); playing -1 stays silent.
    virtual int load(const std::string& path) = 0;
    // From beginBatch() to endBatch(), the files found missing (by load() or by a music source reading the
    // pool's files) are logged together in one line at endBatch(); a path logged before is not named again.
    virtual void beginBatch() = 0;
    virtual void endBatch() = 0;
    // Starts `sound` at `volume` (0..1), endlessly when `loop`, at `rate` (clamped to 0.5..2). With all 16
    // streams taken, the oldest non-looping one is cut off for it. Returns the stream id (never reused), or
    // -1 for sound -1 or when all 16 streams loop.
    virtual int play(int sound, float volume, bool loop, float rate) = 0;
    // These do nothing for a stream id that has ended, was cut off or stopped.
    virtual void setRate(int stream, float rate) = 0;
    virtual void setVolume(int stream, float volume) = 0;
    virtual void stop(int stream) = 0;
    // Pauses every playing stream; resumeAll() resumes those.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // True while the stream sounds (false when paused, ended or unknown).
    virtual bool isPlaying(int stream) const = 0;
};

class MusicSource {
public:
    virtual ~MusicSource() = default;
    // Stops the source and puts the clip at `path` on it; "" removes the clip. Returns false when the file is
    // missing (logged the first time for each path): the source then has no clip and stays silent.
    virtual bool setClip(const std::string& path) = 0;
    virtual std::string clip() const = 0;
    // Resumes a paused clip, else starts it from the beginning; does nothing without a clip.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void setVolume(float volume) = 0; // clamped to 0..1
    virtual float volume() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual bool loop() const = 0;
    virtual bool isPlaying() const = 0;
};

enum class StreamState { Playing, Paused };

struct SoundStream {
    int id = -1; // -1: the slot is free
    int sound = -1;
    float volume = 1.0f;
    float rate = 1.0f;
    bool loop = false;
    StreamState state = StreamState::Playing;
};

// Sound ids by path and the 16 stream slots. A back end mirrors each slot on one voice of its mixer.
class SoundPoolCore {
public:
    // The id of `path`, made on its first call.
    int addSound(const std::string& path);
    bool knowsSound(int sound) const { return sound >= 0 && sound < static_cast<int>(paths_.size()); }
    // The path of a known sound.
    const std::string& soundPath(int sound) const;

    struct Start {
        int stream = -1; // -1: every slot holds a looping stream
        int slot = -1;
        int cutOff = -1; // the stream that gave way, or -1
    };
    // Takes a free slot, else the one of the oldest non-looping stream. Volume and rate are clamped.
    Start start(int sound, float volume, bool loop, float rate);
    // The stream's state, or nullptr for a stream that ended.
    SoundStream* find(int stream);
    const SoundStream* find(int stream) const;
    int slotOf(int stream) const;
    // Frees the stream's slot (stopped, or came to its end); nothing for an unknown id.
    void end(int stream);
    void pauseAll();
    void resumeAll();
    const std::array<SoundStream, kSoundStreams>& slots() const { return slots_; }

private:
    int freeSlot() const;
    int oldestOneShot() const;

    std::vector<std::string> paths_;
    std::array<SoundStream, kSoundStreams> slots_{};
    int nextStream_ = 1;
};

float clampSoundRate(float rate);
float clampSoundVolume(float volume);

// Files under `root` ("" for paths as given) count as playable when they exist or a test declared them.
class SoundFiles {
public:
    explicit SoundFiles(std::string root = "") : root_(std::move(root)) {}
    void declarePresent(const std::string& path) { declared_.insert(path); }
    // True when the file can be played; logs the first miss of each path (inside a batch: at its end).
    bool available(const std::string& path);
    // Between the two, first misses are gathered; endBatch logs them in one line.
    void beginBatch() { batching_ = true; }
    void endBatch();

private:
    std::string root_;
    std::set<std::string> declared_;
    std::set<std::string> missingLogged_;
    std::vector<std::string> batchMissing_;
    bool batching_ = false;
};

class SilentSoundPool : public SoundPool {
public:
    explicit SilentSoundPool(std::string root = "") : files_(std::move(root)) {}
    SoundFiles& files() { return files_; }

    int load(const std::string& path) override;
    void beginBatch() override { files_.beginBatch(); }
    void endBatch() override { files_.endBatch(); }
    int play(int sound, float volume, bool loop, float rate) override;
    void setRate(int stream, float rate) override;
    void setVolume(int stream, float volume) override;
    void stop(int stream) override { core_.end(stream); }
    void pauseAll() override { core_.pauseAll(); }
    void resumeAll() override { core_.resumeAll(); }
    bool isPlaying(int stream) const override;

    // The stream's state, or nullptr once it has ended.
    const SoundStream* stream(int id) const { return core_.find(id); }
    // Ends a stream as if its sound had come to its end (nothing plays here, so tests say when).
    void finish(int stream) { core_.end(stream); }

protected:
    SoundPoolCore core_;
    SoundFiles files_;
};

class RecordingSoundPool final : public SilentSoundPool {
public:
    using SilentSoundPool::SilentSoundPool;
    const CallLog& calls() const { return calls_; }

    int load(const std::string& path) override;
    int play(int sound, float volume, bool loop, float rate) override;
    void setRate(int stream, float rate) override;
    void setVolume(int stream, float volume) override;
    void stop(int stream) override;
    void pauseAll() override;
    void resumeAll() override;

private:
    CallLog calls_;
};

class SilentMusicSource final : public MusicSource {
public:
    // `files` (usually the pool's) decides which clips exist; it must outlive the source.
    explicit SilentMusicSource(SoundFiles& files) : files_(files) {}

    bool setClip(const std::string& path) override;
    std::string clip() const override { return clip_; }
    void play() override;
    void stop() override { state_ = State::Stopped; }
    void pause() override;
    void setVolume(float volume) override { volume_ = clampSoundVolume(volume); }
    float volume() const override { return volume_; }
    void setLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }
    bool isPlaying() const override { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Times play() started the clip from its beginning.
    int starts() const { return starts_; }

private:
    enum class State { Stopped, Playing, Paused };
    SoundFiles& files_;
    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    State state_ = State::Stopped;
    int starts_ = 0;
};

} // namespace eng
