/*
 * Synthesizes game sounds by name as mono float samples and saves sample buffers as 16-bit WAV.
 * SynthesizeSound sends a name either to Track, which builds a looping tune, or to Cue, which
 * builds a short effect. Both mix layers by adding Note and Noise output into one buffer, so sums
 * may pass 1.0 until Normalize scales the finished mix. The random choices come from Dice objects
 * seeded with names.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

#include "Paint.h"

namespace art {

namespace {

using Samples = std::vector<float>;

// Phase counts cycles, not radians, and its whole part has no effect on the wave. The triangle
// runs from -1 at phase 0 to 1 at phase 0.5.
double Tone(double phase, int wave) {
  switch (wave) {
    case 1: return 2 * std::fabs(2 * (phase - std::floor(phase + 0.5))) - 1;  // triangle
    case 2: return phase - std::floor(phase) < 0.5 ? 0.6 : -0.6;            // square
    default: return std::sin(2 * M_PI * phase);
  }
}

// Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz. Fractional notes
// work too.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds a note with an attack-decay envelope at `start` seconds.
void Note(Samples& out, double start, double length, double freq, double gain, int wave = 0,
          double slide = 0) {
  int s0 = static_cast<int>(start * kSampleRate);
  int n = static_cast<int>(length * kSampleRate);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    int at = s0 + i;
    if (at < 0) continue;
    // New samples must be zero because layers are added with +=.
    if (at >= static_cast<int>(out.size())) out.resize(at + 1, 0);
    double t = i / double(kSampleRate);
    // A 5 ms rise hides the jump of waves that don't start at zero; the decay then reaches about
    // 5% of the gain at the end, whatever the length.
    double env = std::min(1.0, t / 0.005) * std::exp(-3.0 * t / length);
    double f = freq * (1 + slide * t / length);
    // Summing the phase step by step keeps the wave continuous while the pitch slides. With slide
    // -0.6, 140 Hz falls towards 56 Hz.
    phase += f / kSampleRate;
    out[at] += static_cast<float>(gain * env * Tone(phase, wave));
  }
}

// Start must not be negative, since samples are indexed without the skip that Note has. Decay is
// per second, not relative to length as in Note.
void Noise(Samples& out, double start, double length, double gain, double decay, Dice& d,
           double lowpass = 0.5) {
  int s0 = static_cast<int>(start * kSampleRate), n = static_cast<int>(length * kSampleRate);
  double last = 0;
  for (int i = 0; i < n; ++i) {
    int at = s0 + i;
    if (at >= static_cast<int>(out.size())) out.resize(at + 1, 0);
    double t = i / double(kSampleRate);
    double v = d.Range(-1, 1);
    // One-pole filter: a lowpass of 1 passes the raw noise, and smaller values make it duller.
    last += (v - last) * lowpass;
    out[at] += static_cast<float>(gain * std::exp(-decay * t) * last);
  }
}

// Quiet mixes are raised as well as loud ones lowered, so gains matter relative to each other.
// Silence returns early to avoid dividing by zero.
void Normalize(Samples& s, double peak) {
  double m = 0;
  for (float v : s) m = std::max(m, static_cast<double>(std::fabs(v)));
  if (m <= 0) return;
  for (float& v : s) v = static_cast<float>(v * peak / m);
}

// The latest-ending layer sets the length of the result. An unknown name gets a short 880 Hz beep.
Samples Cue(const std::string& name) {
  Samples s;
  Dice d(name);
  if (name == "hit") {
    Note(s, 0, 0.12, 140, 0.9, 0, -0.6);
    Noise(s, 0, 0.08, 0.6, 40, d, 0.35);
  } else if (name == "break") {
    Noise(s, 0, 0.6, 1.0, 7, d, 0.6);
    Note(s, 0, 0.35, 90, 0.8, 0, -0.5);
    for (int i = 0; i < 6; ++i) Note(s, 0.05 + i * 0.04, 0.15, d.Range(1200, 2600), 0.15, 1);
  } else if (name == "coin") {
    Note(s, 0, 0.08, Midi(88), 0.5, 2);
    Note(s, 0.07, 0.3, Midi(95), 0.5, 2);
  } else if (name == "coins") {
    for (int i = 0; i < 7; ++i) Note(s, i * 0.05 + d.Range(0, 0.02), 0.18, Midi(86 + d.Range(0, 12)), 0.35, 2);
  } else if (name == "click") {
    Note(s, 0, 0.05, 1800, 0.6, 1);
  } else if (name == "click02") {
    Note(s, 0, 0.04, 1200, 0.5, 0);
    Note(s, 0.03, 0.05, 1600, 0.4, 0);
  } else if (name == "ok") {
    Note(s, 0, 0.12, Midi(72), 0.5, 1);
    Note(s, 0.1, 0.25, Midi(79), 0.5, 1);
  } else if (name == "no") {
    Note(s, 0, 0.12, Midi(52), 0.5, 2);
    Note(s, 0.12, 0.22, Midi(47), 0.5, 2);
  } else if (name == "gem") {
    for (int i = 0; i < 4; ++i) Note(s, i * 0.06, 0.35, Midi(84 + i * 4), 0.35, 0);
  } else if (name == "cheer") {
    for (int n : {60, 64, 67, 72}) Note(s, 0, 0.7, Midi(n), 0.25, 1);
    Note(s, 0.15, 0.6, Midi(76), 0.3, 1);
  } else {
    Note(s, 0, 0.1, 880, 0.5);
  }
  Normalize(s, 0.85);
  return s;
}

struct Song {
  double bpm;
  int root;                  // MIDI note of the key
  std::vector<int> chords;   // scale degrees (semitones above the root), one per bar
  bool minor;
  int lead;                  // lead wave
  // Delay of every second arpeggio note, in beats: 0.08 at 100 bpm is 0.048 s.
  double swing;
};

// Eight bars of chords, bass, a lead arpeggio and a beat; the end meets the start.
Samples Track(const Song& song, const std::string& seed) {
  Dice d(seed);
  double beat = 60.0 / song.bpm, bar = beat * 4;
  int bars = static_cast<int>(song.chords.size());
  Samples s(static_cast<std::size_t>(bars * bar * kSampleRate), 0);
  for (int b = 0; b < bars; ++b) {
    int c = song.root + song.chords[b];
    int third = song.minor ? 3 : 4;
    double t0 = b * bar;
    // Root 57 with chord 5 in major gives notes 62, 66 and 69.
    for (int n : {0, third, 7}) Note(s, t0, bar * 0.98, Midi(c + n), 0.09, 0);
    for (int k = 0; k < 4; ++k) Note(s, t0 + k * beat, beat * 0.9, Midi(c - 12), 0.25, 1);
    const int arp[] = {0, third, 7, 12, 7, third, 12, 7};
    for (int k = 0; k < 8; ++k) {
      double t = t0 + k * beat / 2 + (k % 2 ? song.swing * beat : 0);
      if (d.Unit() < 0.85) Note(s, t, beat * 0.45, Midi(c + 12 + arp[k]), 0.12, song.lead);
    }
    // Drums draw from their own dice, so changing a drum's length leaves the arpeggio's rests
    // alone.
    Dice noise(seed + std::to_string(b));
    for (int k = 0; k < 4; ++k) {
      if (k % 2 == 0) Note(s, t0 + k * beat, 0.15, 60, 0.5, 0, -0.5);  // kick
      else Noise(s, t0 + k * beat, 0.12, 0.25, 30, noise, 0.7);         // snare
      Noise(s, t0 + k * beat + beat / 2, 0.04, 0.08, 80, noise, 0.95);  // hat
    }
  }
  // Notes that ring past the end wrap to the start, so the loop is seamless.
  std::size_t len = static_cast<std::size_t>(bars * bar * kSampleRate);
  // Wrapping must precede Normalize, because the added tail can raise the peak. The index stays
  // valid as long as the tail is no longer than the loop.
  for (std::size_t i = len; i < s.size(); ++i) s[i - len] += s[i];
  s.resize(len);
  Normalize(s, 0.8);
  return s;
}

}  // namespace

Samples SynthesizeSound(const std::string& name) {
  // The play scene's sources play the clip of their own name; the title's have short names.
  static const std::map<std::string, Song> songs = {
      {"audioIdle", {100, 55, {0, 5, 7, 5, 0, 9, 5, 7}, false, 1, 0.08}},
      {"audioFever", {160, 57, {0, 0, 5, 7, 0, 0, 10, 7}, false, 2, 0}},
      {"audioChallange", {132, 52, {0, 8, 3, 10, 0, 8, 10, 7}, true, 2, 0}},
      {"audioGoldBarMode", {140, 60, {0, 4, 5, 7, 0, 4, 7, 7}, false, 0, 0.1}},
      {"music_title", {112, 50, {0, 7, 9, 5, 0, 7, 5, 7}, false, 1, 0.05}},
  };
  static const std::map<std::string, std::string> cues = {
      {"btnClickEffect", "click"}, {"btnClick02Effect", "click02"}, {"btnOKEffect", "ok"},
      {"btnNoEffect", "no"},       {"btnGemEffect", "gem"},         {"btnCheerEffect", "cheer"},
      {"effectCoin", "coin"},      {"effectCoins", "coins"},        {"effectHit", "hit"},
      {"effectBreak", "break"},
  };
  if (auto it = songs.find(name); it != songs.end()) return Track(it->second, name);
  // Prefix test for tracks without an entry above; it must follow the exact lookup, or listed
  // songs would get these default chords.
  if (name.rfind("music_", 0) == 0 || name.rfind("audio", 0) == 0)
    return Track({120, 57, {0, 5, 7, 0}, false, 1, 0}, name);
  if (auto it = cues.find(name); it != cues.end()) return Cue(it->second);
  // Cue's own short names, such as "hit", also work directly.
  return Cue(name);
}

bool WriteWav(const std::string& path, const Samples& samples) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Shifting out bytes lowest first gives WAV's little-endian order on any host.
  auto u32 = [&](std::uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](std::uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The 44-byte header minus the first 8 bytes, plus the samples.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  for (float v : samples) {
    // Clamping comes first because a larger value would wrap in the 16-bit cast; 1.0 becomes 32767
    // and -1.0 becomes -32767.
    long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
  }
  // The error flag must be read before closing. fclose stands first in the && so the file is
  // closed even after a failed write, and its own result catches a failed final flush.
  bool ok = std::ferror(f) == 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace art
