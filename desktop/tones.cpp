// Tone synthesis and WAV writing; see tones.h.
#include "desktop/tones.h"

#include <cmath>
#include <cstring>

namespace desktop {
namespace {

constexpr double PI = 3.14159265358979323846;

// Semitones above 220 Hz, stepping through a pentatonic pattern so neighbouring ids sound apart.
double pitchOf(int id) {
    static constexpr int STEPS[5] = {0, 2, 4, 7, 9};
    return 220.0 * std::pow(2.0, double(12 * (id / 5 % 4) + STEPS[id % 5]) / 12.0);
}

void put16(std::vector<uint8_t>& out, uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

std::vector<uint8_t> wav(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> out;
    out.reserve(44 + samples.size() * 2);
    const uint32_t bytes = uint32_t(samples.size() * 2);
    put(out, "RIFF");
    put32(out, 36 + bytes);
    put(out, "WAVE");
    put(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, TONE_RATE);
    put32(out, TONE_RATE * 2);
    put16(out, 2);
    put16(out, 16);
    put(out, "data");
    put32(out, bytes);
    for (int16_t s : samples) put16(out, uint16_t(s));
    return out;
}

} // namespace

std::vector<uint8_t> toneWav(ToneKind kind, int id) {
    const double seconds = kind == ToneKind::Effect ? 0.18 : kind == ToneKind::Loop ? 1.0 : 2.0;
    const int n = int(seconds * TONE_RATE);
    // Loops hold whole cycles so the end meets the start.
    double f = pitchOf(id) * (kind == ToneKind::Music ? 0.5 : 1.0);
    if (kind != ToneKind::Effect) f = std::round(f * seconds) / seconds;
    const double amplitude = kind == ToneKind::Music ? 0.12 : 0.3;
    std::vector<int16_t> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / TONE_RATE;
        double v = std::sin(2 * PI * f * t);
        if (kind == ToneKind::Music) v = 0.6 * v + 0.4 * std::sin(2 * PI * f * 1.5 * t);
        if (kind == ToneKind::Loop) v = 0.7 * v + 0.3 * std::sin(2 * PI * f * 2 * t);
        // Effects fade out; loops and music keep their level so the seam is silent.
        const double envelope = kind == ToneKind::Effect ? std::min(1.0, t * 200) * std::exp(-t * 14) : 1.0;
        samples[std::size_t(i)] = int16_t(std::lround(v * envelope * amplitude * 32767));
    }
    return wav(samples);
}

} // namespace desktop
