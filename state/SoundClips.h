#pragma once
// The clip each audio source of the game plays: the play scene's ten cues and four music
// tracks (`AudioManager`) and the title's two sounds (`TitleAudioManager`). Music loops; cues
// play once.
#include <string_view>

namespace tb {

struct SoundClip {
  std::string_view source;  // the audio source's object name
  std::string_view clip;    // the sound's resource name
  bool loop;
};

inline constexpr SoundClip kPlaySoundClips[] = {
    {"audioIdle", "music_idle", true},
    {"audioFever", "music_fever", true},
    {"audioChallange", "music_challenge", true},
    {"audioGoldBarMode", "music_goldbar", true},
    {"btnClickEffect", "click", false},
    {"btnClick02Effect", "click02", false},
    {"btnOKEffect", "ok", false},
    {"btnNoEffect", "no", false},
    {"btnGemEffect", "gem", false},
    {"btnCheerEffect", "cheer", false},
    {"effectCoin", "coin", false},
    {"effectCoins", "coins", false},
    {"effectHit", "hit", false},
    {"effectBreak", "break", false},
};

inline constexpr SoundClip kTitleSoundClips[] = {
    {"btnGemEffect", "gem", false},
    {"audioChallange", "music_title", true},
};

}  // namespace tb
