/*
 * Plays the play scene's sound cues and music tracks through one registered instance, by direct
 * call or by named operation. Cues pass through PlayCue, which reads the stored effect option each
 * time. Music methods act on their source without reading any option; only Start consults the
 * music option, so other callers must decide for themselves whether a track may sound. Sources
 * that were never assigned are skipped throughout.
 */
#include "state/AudioManager.h"

#include "state/DataCtrl.h"

namespace tb {

AudioManager* AudioManager::audioManager = nullptr;

// The order is tied to the field list in SourceField, and the names also serve as clip names for
// the asset list. The flag is true for the four music tracks and false for the ten cues.
const std::array<AudioSourceInfo, 14> AudioManager::kSources{{
    {"audioIdle", true},
    {"audioFever", true},
    {"audioChallange", true},
    {"audioGoldBarMode", true},
    {"btnClickEffect", false},
    {"btnClick02Effect", false},
    {"btnOKEffect", false},
    {"btnNoEffect", false},
    {"btnGemEffect", false},
    {"btnCheerEffect", false},
    {"effectCoin", false},
    {"effectCoins", false},
    {"effectHit", false},
    {"effectBreak", false},
}};

// Returns the address of the member pointer, not the source itself, so a caller can assign the
// field by name. An unknown name gives null, which must be checked before writing.
pf::AudioSource** AudioManager::SourceField(std::string_view name) {
  // Must hold the same entries in the same order as kSources, because the index found there is
  // used here. For example, "effectCoin" is at index 10 in both. A new source needs an entry in
  // each list.
  pf::AudioSource** fields[] = {
      &audioIdle,        &audioFever,  &audioChallange, &audioGoldBarMode, &btnClickEffect,
      &btnClick02Effect, &btnOKEffect, &btnNoEffect,    &btnGemEffect,     &btnCheerEffect,
      &effectCoin,       &effectCoins, &effectHit,      &effectBreak};
  for (std::size_t i = 0; i < kSources.size(); ++i)
    if (kSources[i].name == name) return fields[i];
  return nullptr;
}

void AudioManager::Awake() {
  audioManager = this;
  struct Op {
    const char* name;
    void (AudioManager::*fn)();
  };
  // These names, prefixed with "AudioManager.", are the keys under which the operations are
  // registered. They must be kept letter for letter, "EffectBreackPlay" included, or lookups by
  // the old name no longer match.
  static constexpr Op kOps[] = {
      {"btnClickEffectPlay", &AudioManager::btnClickEffectPlay},
      {"btnClick02EffectPlay", &AudioManager::btnClick02EffectPlay},
      {"btnOKEffectPlay", &AudioManager::btnOKEffectPlay},
      {"btnNoEffectPlay", &AudioManager::btnNoEffectPlay},
      {"btnGemEffectPlay", &AudioManager::btnGemEffectPlay},
      {"btnCheerEffectPlay", &AudioManager::btnCheerEffectPlay},
      {"EffectCoinPlay", &AudioManager::EffectCoinPlay},
      {"EffectCoinsPlay", &AudioManager::EffectCoinsPlay},
      {"EffectHitPlay", &AudioManager::EffectHitPlay},
      {"EffectBreackPlay", &AudioManager::EffectBreackPlay},
      {"AudioIdlePlay", &AudioManager::AudioIdlePlay},
      {"AudioIdlePause", &AudioManager::AudioIdlePause},
      {"AudioIdleUnPause", &AudioManager::AudioIdleUnPause},
      {"AudioIdleStop", &AudioManager::AudioIdleStop},
      {"AudioFeverPlay", &AudioManager::AudioFeverPlay},
      {"AudioFeverStop", &AudioManager::AudioFeverStop},
      {"AudioChallangePlay", &AudioManager::AudioChallangePlay},
      {"AudioChallangePause", &AudioManager::AudioChallangePause},
      {"AudioChallangeUnPause", &AudioManager::AudioChallangeUnPause},
      {"AudioChallangeStop", &AudioManager::AudioChallangeStop},
      {"AudioGoldBarModePlay", &AudioManager::AudioGoldBarModePlay},
      {"AudioGoldBarModePause", &AudioManager::AudioGoldBarModePause},
      {"AudioGoldBarModeUnPause", &AudioManager::AudioGoldBarModeUnPause},
      {"AudioGoldBarModeStop", &AudioManager::AudioGoldBarModeStop},
  };
  for (const Op& op : kOps) {
    // Copies the member pointer so that the stored callback owns its value and does not refer to
    // the loop variable.
    auto fn = op.fn;
    Expose(std::string("AudioManager.") + op.name, [this, fn] { (this->*fn)(); });
  }
}

void AudioManager::Start() {
  DataCtrl* data = DataCtrl::dataCtrl;
  // Music starts by itself only when the stored option is exactly 1; without a DataCtrl instance
  // the scene begins silent.
  if (data && data->isBGM.Get() == 1) AudioIdlePlay();
}

void AudioManager::OnDestroy() {
  if (audioManager == this) audioManager = nullptr;
}

// Shared gate for all cues: a missing source, a missing DataCtrl or an option other than 1 means
// no sound. Because the option is read per call, switching it takes effect with the next cue,
// while one already playing is not cut off.
void AudioManager::PlayCue(pf::AudioSource* cue) {
  DataCtrl* data = DataCtrl::dataCtrl;
  if (cue && data && data->isEffectSound.Get() == 1) cue->Play();
}

void AudioManager::btnClickEffectPlay() { PlayCue(btnClickEffect); }
void AudioManager::btnClick02EffectPlay() { PlayCue(btnClick02Effect); }
void AudioManager::btnOKEffectPlay() { PlayCue(btnOKEffect); }
void AudioManager::btnNoEffectPlay() { PlayCue(btnNoEffect); }
void AudioManager::btnGemEffectPlay() { PlayCue(btnGemEffect); }
void AudioManager::btnCheerEffectPlay() { PlayCue(btnCheerEffect); }
void AudioManager::EffectCoinPlay() { PlayCue(effectCoin); }
void AudioManager::EffectCoinsPlay() { PlayCue(effectCoins); }
void AudioManager::EffectHitPlay() { PlayCue(effectHit); }
void AudioManager::EffectBreackPlay() { PlayCue(effectBreak); }

namespace {
// Null-tolerant helpers for the music methods below. They leave the music option unread, unlike
// PlayCue with the effect option.
void Play(pf::AudioSource* s) {
  if (s) s->Play();
}
void Pause(pf::AudioSource* s) {
  if (s) s->Pause();
}
void UnPause(pf::AudioSource* s) {
  if (s) s->UnPause();
}
void Stop(pf::AudioSource* s) {
  if (s) s->Stop();
}
}  // namespace

void AudioManager::AudioIdlePlay() { Play(audioIdle); }
void AudioManager::AudioIdlePause() { Pause(audioIdle); }
void AudioManager::AudioIdleUnPause() { UnPause(audioIdle); }
void AudioManager::AudioIdleStop() { Stop(audioIdle); }
void AudioManager::AudioFeverPlay() { Play(audioFever); }
void AudioManager::AudioFeverStop() { Stop(audioFever); }
void AudioManager::AudioChallangePlay() { Play(audioChallange); }
void AudioManager::AudioChallangePause() { Pause(audioChallange); }
void AudioManager::AudioChallangeUnPause() { UnPause(audioChallange); }
void AudioManager::AudioChallangeStop() { Stop(audioChallange); }
void AudioManager::AudioGoldBarModePlay() { Play(audioGoldBarMode); }
void AudioManager::AudioGoldBarModePause() { Pause(audioGoldBarMode); }
void AudioManager::AudioGoldBarModeUnPause() { UnPause(audioGoldBarMode); }
void AudioManager::AudioGoldBarModeStop() { Stop(audioGoldBarMode); }

}  // namespace tb
