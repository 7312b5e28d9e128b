/*
 * Gives the title scene's two sounds a static access point and named operations; a source left
 * unassigned is silently skipped.
 */
#include "shell/TitleAudioManager.h"

namespace tb {

TitleAudioManager* TitleAudioManager::audioManager = nullptr;

void TitleAudioManager::Awake() {
  audioManager = this;
  Expose("TitleAudioManager.btnGemEffectPlay", [this] { btnGemEffectPlay(); });
  Expose("TitleAudioManager.AudioChallangePlay", [this] { AudioChallangePlay(); });
  Expose("TitleAudioManager.AudioChallangeStop", [this] { AudioChallangeStop(); });
}

void TitleAudioManager::OnDestroy() {
  // The check keeps a newer instance registered when an older one is destroyed after it woke.
  if (audioManager == this) audioManager = nullptr;
}

void TitleAudioManager::btnGemEffectPlay() {
  if (btnGemEffect) btnGemEffect->Play();
}

void TitleAudioManager::AudioChallangePlay() {
  if (audioChallange) audioChallange->Play();
}

void TitleAudioManager::AudioChallangeStop() {
  if (audioChallange) audioChallange->Stop();
}

}  // namespace tb
