#pragma once
// The title scene's own sounds: the title music and the touch's gem sound. They play whatever
// the stored sound and music options say.
#include "platform/AudioSource.h"
#include "platform/Component.h"

namespace tb {

class TitleAudioManager : public pf::Component {
 public:
  // The registered instance: set when it wakes, cleared when it is destroyed.
  static TitleAudioManager* audioManager;

  pf::AudioSource* btnGemEffect = nullptr;    // the gem sound of the touch
  pf::AudioSource* audioChallange = nullptr;  // the title music

  void Awake() override;
  void OnDestroy() override;

  void btnGemEffectPlay();
  void AudioChallangePlay();
  void AudioChallangeStop();
};

}  // namespace tb
