// The gold-bar mode's operations of the play screen: the gauge, the mode's start and the
// flying coins. The gauge and the mode's start arrive with the gold-bar mode; until then each
// of them does nothing.
#include "play/ClickScreen.h"
#include "play/GoldSpawnMove.h"

namespace tb {

void ClickScreen::GoldBarModeOn() {}  // Hook: starts the mode from a full gauge.
void ClickScreen::GoldBarHpInc() {}  // Hook: the tap's gold-bar charge, coin and reward text.
// A copy of `GoldObject` under `GoldSpawnPos`, at its place; it pays when it is removed.
void ClickScreen::GoldSpawn() {
  if (pf::Object* o = SpawnAt(GoldObject, GoldSpawnPos)) o->Add<GoldSpawnMove>();
}

// Ten coins, then again 0.02 s later, until "Gold10Spawn" is cancelled.
void ClickScreen::Gold10Spawn() {
  for (int i = 0; i < 10; ++i) GoldSpawn();
  Invoke("Gold10Spawn", 0.02, [this] { Gold10Spawn(); });
}

void ClickScreen::CancleGoldSpawn() { CancelInvoke("Gold10Spawn"); }
void ClickScreen::GoldBarHpDec() {}  // Hook: the gold-bar gauge, frame step 11.
void ClickScreen::GoldBarDataSaveLoad() {}  // Hook: the mode object, frame step 11.

}  // namespace tb
