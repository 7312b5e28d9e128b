/*
 * Hands the music and the player's thing over as the gold-bar mode object is switched on and off.
 * OnEnable touches only the tracks; OnDisable first restores the thing through GoldBarManager and
 * only then looks at the music option, so that early return cannot skip the restore.
 */
#include "modes/GoldBarModeDataManager.h"

#include "modes/GoldBarManager.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

void GoldBarModeDataManager::OnEnable() {
  DataCtrl* d = DataCtrl::dataCtrl;
  AudioManager* audio = AudioManager::audioManager;
  if (!d || !audio || d->isBGM.Get() != 1) return;
  const int fever = d->isFever.Get();  // the stored copy
  if (fever == 0) {
    audio->AudioGoldBarModePlay();
  } else if (fever == 1) {
    audio->AudioGoldBarModePlay();
    audio->AudioGoldBarModePause();
  } else {
    // Leaves before the two pauses below, so another fever value changes no track at all.
    return;
  }
  audio->AudioIdlePause();
  audio->AudioChallangePause();
}

void GoldBarModeDataManager::OnDisable() {
  DataCtrl* d = DataCtrl::dataCtrl;
  GoldBarManager* manager = GoldBarManager::goldBarManager;
  if (!d || !manager) return;
  manager->LvAllZeo();
  manager->LoadThingKind();
  manager->LoadThingDatasLight();
  manager->ThingCountSetting();
  manager->HpSliderSetting();
  AudioManager* audio = AudioManager::audioManager;
  if (!audio || d->isBGM.Get() != 1) return;
  const int fever = d->isFever.Get();
  if (fever == 0) {
    audio->AudioGoldBarModeStop();
    audio->AudioIdleUnPause();
  } else if (fever == 1) {
    audio->AudioGoldBarModeStop();
    audio->AudioIdlePause();
  }
}

}  // namespace tb
