#pragma once
// Synthesised sounds: short cues (hits, breaks, coins, clicks) and looping music tracks,
// written as 16-bit mono WAV files.
#include <string>
#include <vector>

namespace art {

constexpr int kSampleRate = 22050;

// The samples of a clip by its name (a cue or a "music_..." track), in [-1, 1].
std::vector<float> SynthesizeSound(const std::string& name);

// Writes samples as a WAV file; false on an I/O failure.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

}  // namespace art
