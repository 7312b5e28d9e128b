// The gold-bar mode's operations of the play screen: the gauge, the mode's start and the
// flying coins. They arrive with the gold-bar mode; until then each does nothing.
#include "play/ClickScreen.h"

namespace tb {

void ClickScreen::GoldBarModeOn() {}  // Hook: starts the mode from a full gauge.
void ClickScreen::GoldBarHpInc() {}  // Hook: the tap's gold-bar charge, coin and reward text.
void ClickScreen::GoldSpawn() {}  // Hook: one flying coin.
void ClickScreen::Gold10Spawn() {}  // Hook: a burst of ten coins, every 0.02 s.
void ClickScreen::CancleGoldSpawn() {}  // Hook: ends the bursts.
void ClickScreen::GoldBarHpDec() {}  // Hook: the gold-bar gauge, frame step 11.
void ClickScreen::GoldBarDataSaveLoad() {}  // Hook: the mode object, frame step 11.

}  // namespace tb
