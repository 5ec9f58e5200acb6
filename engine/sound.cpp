// Sound pool bookkeeping and the silent pool and music source; see sound.h.
#include "engine/sound.h"

#include "engine/log.h"

#include <algorithm>
#include <cassert>
#include <filesystem>

namespace eng {

// Assigns sound ids and the 16 stream slots, remembers which files are missing, and tracks pool
// and music state without producing audio. A sound goes from load(), where SoundFiles admits the
// path and SoundPoolCore turns it into an id, to play(), where the core hands out a slot and a
// stream id. Later calls look the stream up by that id and ignore one that no longer holds a slot.
// The recording pool logs a call first and then runs the silent version.
float clampSoundRate(float rate) { return std::clamp(rate, kMinSoundRate, kMaxSoundRate); }
float clampSoundVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

// The id is the path's index in paths_, which only grows, so ids stay valid: loading a, b, a gives
// 0, 1, 0.
int SoundPoolCore::addSound(const std::string& path) {
    auto found = std::find(paths_.begin(), paths_.end(), path);
    if (found != paths_.end()) return static_cast<int>(found - paths_.begin());
    paths_.push_back(path);
    return static_cast<int>(paths_.size()) - 1;
}

const std::string& SoundPoolCore::soundPath(int sound) const {
    assert(knowsSound(sound));
    return paths_[sound];
}

SoundPoolCore::Start SoundPoolCore::start(int sound, float volume, bool loop, float rate) {
    Start started;
    started.slot = freeSlot();
    if (started.slot < 0) {
        started.slot = oldestOneShot();
        // Giving up here uses no stream id and leaves the slots as they were.
        if (started.slot < 0) return {};
        // Must be read before the slot is overwritten below, or the id of the stream that gave way
        // is lost.
        started.cutOff = slots_[started.slot].id;
    }
    started.stream = nextStream_++;
    slots_[started.slot] = {started.stream,       sound, clampSoundVolume(volume),
                            clampSoundRate(rate), loop,  StreamState::Playing};
    return started;
}

int SoundPoolCore::slotOf(int stream) const {
    // Free slots carry id -1, so without this check a lookup of -1 would find one and callers
    // could change an empty slot.
    if (stream < 0) return -1;
    for (int i = 0; i < kSoundStreams; ++i)
        if (slots_[i].id == stream) return i;
    return -1;
}

SoundStream* SoundPoolCore::find(int stream) {
    int slot = slotOf(stream);
    return slot < 0 ? nullptr : &slots_[slot];
}

const SoundStream* SoundPoolCore::find(int stream) const {
    int slot = slotOf(stream);
    return slot < 0 ? nullptr : &slots_[slot];
}

void SoundPoolCore::end(int stream) {
    if (SoundStream* s = find(stream)) *s = SoundStream{};
}

void SoundPoolCore::pauseAll() {
    for (auto& s : slots_)
        if (s.id >= 0) s.state = StreamState::Paused;
}

void SoundPoolCore::resumeAll() {
    for (auto& s : slots_)
        if (s.id >= 0) s.state = StreamState::Playing;
}

int SoundPoolCore::freeSlot() const {
    for (int i = 0; i < kSoundStreams; ++i)
        if (slots_[i].id < 0) return i;
    return -1;
}

// Stream ids grow with every start, so the smallest id is the oldest stream.
int SoundPoolCore::oldestOneShot() const {
    // Relies on every slot being taken: a free one has id -1 and loop false and would win as the
    // oldest. Among ids 5 (looping), 7 and 9, the slot of 7 is chosen.
    int oldest = -1;
    for (int i = 0; i < kSoundStreams; ++i)
        if (!slots_[i].loop && (oldest < 0 || slots_[i].id < slots_[oldest].id)) oldest = i;
    return oldest;
}

// The file is looked up again on each call, so one that appears later becomes playable; only the
// repeated log line is suppressed.
bool SoundFiles::available(const std::string& path) {
    if (declared_.count(path)) return true;
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(root_) / path, ec)) return true;
    if (!missingLogged_.insert(path).second) return false;
    if (batching_)
        batchMissing_.push_back(path);
    else
        log::warn("sound file " + log::quote(path) + " missing; it stays silent");
    return false;
}

// One line however many are missing: a data folder without sounds would otherwise log one per file.
void SoundFiles::endBatch() {
    batching_ = false;
    const std::size_t n = batchMissing_.size();
    if (n == 0) return;
    constexpr std::size_t NAMED = 3;
    std::string names;
    // With five files missing, the first three are named here and the next line adds "and 2 more".
    for (std::size_t i = 0; i < n && i < NAMED; ++i) names += (i ? ", " : "") + log::quote(batchMissing_[i]);
    if (n > NAMED) names += " and " + std::to_string(n - NAMED) + " more";
    log::warn(std::to_string(n) +
              (n == 1 ? " sound file missing; it stays silent: " : " sound files missing; they stay silent: ") + names);
    batchMissing_.clear();
}

int SilentSoundPool::load(const std::string& path) { return files_.available(path) ? core_.addSound(path) : -1; }

int SilentSoundPool::play(int sound, float volume, bool loop, float rate) {
    if (sound < 0) return -1;
    // Debug builds stop here on an unknown id; with NDEBUG the next line turns it into -1 before
    // it reaches a slot.
    assert(core_.knowsSound(sound) && "sound id was not given by load()");
    if (!core_.knowsSound(sound)) return -1;
    SoundPoolCore::Start started = core_.start(sound, volume, loop, rate);
    if (started.stream < 0)
        log::warn("sound \"" + core_.soundPath(sound) + "\" not played: all 16 streams are looping");
    return started.stream;
}

void SilentSoundPool::setRate(int stream, float rate) {
    if (SoundStream* s = core_.find(stream)) s->rate = clampSoundRate(rate);
}

void SilentSoundPool::setVolume(int stream, float volume) {
    if (SoundStream* s = core_.find(stream)) s->volume = clampSoundVolume(volume);
}

bool SilentSoundPool::isPlaying(int stream) const {
    const SoundStream* s = core_.find(stream);
    return s && s->state == StreamState::Playing;
}

int RecordingSoundPool::load(const std::string& path) {
    calls_.record("load", {path});
    return SilentSoundPool::load(path);
}

int RecordingSoundPool::play(int sound, float volume, bool loop, float rate) {
    // Logs the arguments as passed, before clamping: a rate of 3 is recorded as given while the
    // stream keeps 2.
    calls_.record("play", {callArg(sound), callArg(volume), callArg(loop), callArg(rate)});
    return SilentSoundPool::play(sound, volume, loop, rate);
}

void RecordingSoundPool::setRate(int stream, float rate) {
    calls_.record("setRate", {callArg(stream), callArg(rate)});
    SilentSoundPool::setRate(stream, rate);
}

void RecordingSoundPool::setVolume(int stream, float volume) {
    calls_.record("setVolume", {callArg(stream), callArg(volume)});
    SilentSoundPool::setVolume(stream, volume);
}

void RecordingSoundPool::stop(int stream) {
    calls_.record("stop", {callArg(stream)});
    SilentSoundPool::stop(stream);
}

void RecordingSoundPool::pauseAll() {
    calls_.record("pauseAll");
    SilentSoundPool::pauseAll();
}

void RecordingSoundPool::resumeAll() {
    calls_.record("resumeAll");
    SilentSoundPool::resumeAll();
}

bool SilentMusicSource::setClip(const std::string& path) {
    // Stopping and clearing come first, so a missing file leaves the source empty instead of
    // keeping the previous clip.
    state_ = State::Stopped;
    clip_.clear();
    if (path.empty()) return true;
    if (!files_.available(path)) return false;
    clip_ = path;
    return true;
}

void SilentMusicSource::play() {
    if (clip_.empty()) return;
    // Only a resume from pause is not counted; play() on a clip already playing counts as a new
    // start.
    if (state_ != State::Paused) ++starts_;
    state_ = State::Playing;
}

void SilentMusicSource::pause() {
    // A stopped source must not become paused, or the next play() would pass for a resume and not
    // be counted.
    if (state_ == State::Playing) state_ = State::Paused;
}

} // namespace eng
