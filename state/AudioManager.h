#pragma once
// The play scene's sound component: ten sound cues that any component plays through it, and
// four music tracks. A cue plays only while `isEffectSound` is 1; the music operations act on
// their track whatever `isBGM` says (their callers test it). Sources follow pf::AudioSource:
// play restarts, pause keeps the position, resume acts only on a paused source, stop ends.
#include <array>
#include <string>
#include <string_view>

#include "platform/AudioSource.h"
#include "platform/Component.h"

namespace tb {

// One audio source of the play scene, named as the manager's field: its scene object and its
// clip carry that name. Music tracks loop; cues play once.
struct AudioSourceInfo {
  std::string_view name;
  bool music;
};

class AudioManager : public pf::Component {
 public:
  // The 14 sources, the four tracks first, then the ten cues (the clips the scene asks for).
  static const std::array<AudioSourceInfo, 14> kSources;

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static AudioManager* audioManager;

  // Scene references, set by the scene builder; a missing source makes its operations do
  // nothing.
  pf::AudioSource* audioIdle = nullptr;
  pf::AudioSource* audioFever = nullptr;
  pf::AudioSource* audioChallange = nullptr;
  pf::AudioSource* audioGoldBarMode = nullptr;
  pf::AudioSource* btnClickEffect = nullptr;
  pf::AudioSource* btnClick02Effect = nullptr;
  pf::AudioSource* btnOKEffect = nullptr;
  pf::AudioSource* btnNoEffect = nullptr;
  pf::AudioSource* btnGemEffect = nullptr;
  pf::AudioSource* btnCheerEffect = nullptr;
  pf::AudioSource* effectCoin = nullptr;
  pf::AudioSource* effectCoins = nullptr;
  pf::AudioSource* effectHit = nullptr;
  pf::AudioSource* effectBreak = nullptr;

  // The field of the source named `name` in kSources, or null for another name.
  pf::AudioSource** SourceField(std::string_view name);

  void Awake() override;  // registers the instance and the operations
  void Start() override;  // plays the idle track when `isBGM` is 1
  void OnDestroy() override;

  // Cues: each plays its source from the beginning when `isEffectSound` is 1.
  void btnClickEffectPlay();
  void btnClick02EffectPlay();
  void btnOKEffectPlay();
  void btnNoEffectPlay();
  void btnGemEffectPlay();
  void btnCheerEffectPlay();
  void EffectCoinPlay();
  void EffectCoinsPlay();
  void EffectHitPlay();
  void EffectBreackPlay();

  // Music: each acts on its track at once, whatever the options say.
  void AudioIdlePlay();
  void AudioIdlePause();
  void AudioIdleUnPause();
  void AudioIdleStop();
  void AudioFeverPlay();
  void AudioFeverStop();
  void AudioChallangePlay();
  void AudioChallangePause();
  void AudioChallangeUnPause();
  void AudioChallangeStop();
  void AudioGoldBarModePlay();
  void AudioGoldBarModePause();
  void AudioGoldBarModeUnPause();
  void AudioGoldBarModeStop();

 private:
  void PlayCue(pf::AudioSource* cue);
};

}  // namespace tb
