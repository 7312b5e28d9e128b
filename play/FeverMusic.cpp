/*
 * Switches the player's stance and the music as its object is enabled or disabled. Neither hook
 * remembers anything for the other: the disabling one reads the selection, mode and challenge
 * flags afresh, so whatever changed during fever decides the stance trigger and the track that
 * resumes.
 */
#include "play/FeverMusic.h"

#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

constexpr int kUniThing10 = 23;
constexpr int kUniThing13 = 26;

// Checks `Is(23)` to `Is(26)`, both ends included; only a flag of exactly 1 counts.
bool PlanetThingSelected(DataCtrl& d) {
  for (int n = kUniThing10; n <= kUniThing13; ++n)
    if (d.Is(n).Get() == 1) return true;
  return false;
}

}  // namespace

// The game state and the sound manager may already be gone when the scene is unloaded with
// fever on: then there is nothing to switch.
void FeverMusic::OnEnable() {
  DataCtrl* d = DataCtrl::dataCtrl;
  if (!d) return;
  bool planet = PlanetThingSelected(*d);
  if (PlayerAni) PlayerAni->SetTrigger(planet ? "FeverIdleMoonOn_t" : "FeverIdleOn_t");
  AudioManager* audio = AudioManager::audioManager;
  if (!audio || d->isBGM.Get() != 1) return;
  int goldBarMode = d->goldBarMode.Get();
  if (goldBarMode == 0) {
    audio->AudioFeverPlay();
  } else if (goldBarMode == 1) {
    audio->AudioFeverPlay();
    audio->AudioGoldBarModePause();
  } else {
    // The stance has already changed here, but no track has been touched.
    return;
  }
  audio->AudioIdlePause();
  audio->AudioChallangePause();
}

void FeverMusic::OnDisable() {
  DataCtrl* d = DataCtrl::dataCtrl;
  if (!d) return;
  bool planet = PlanetThingSelected(*d);
  if (PlayerAni) PlayerAni->SetTrigger(planet ? "FeverIdleMoonOff_t" : "FeverIdleOff_t");
  AudioManager* audio = AudioManager::audioManager;
  if (!audio || d->isBGM.Get() != 1) return;
  audio->AudioFeverStop();
  int challenge = d->isChallange.Get();
  int goldBarMode = d->goldBarMode.Get();
  // The challenge flag outranks the mode: with it at 1 the gold-bar track stays paused even if
  // `goldBarMode` is 1.
  if (challenge == 0) {
    if (goldBarMode == 0) audio->AudioIdleUnPause();
    if (goldBarMode == 1) audio->AudioGoldBarModeUnPause();
  } else if (challenge == 1) {
    audio->AudioChallangeUnPause();
  }
}

}  // namespace tb
