// Stand-in sounds: short tones, distinct per id, written as WAV content (the mixer reads a file by its
// content, whatever its name says). Effects are a short blip, spin loops a second of whole cycles that loops
// without a click, music a soft two-note chord.
#pragma once
#include <cstdint>
#include <vector>

namespace desktop {

enum class ToneKind { Effect, Loop, Music };

inline constexpr int TONE_RATE = 22050; // samples a second, mono, 16 bits

// The WAV file bytes of tone `id` of that kind.
std::vector<uint8_t> toneWav(ToneKind kind, int id);

} // namespace desktop
