/*
 * Registers two named operations on waking; each looks up the game-services instance afresh when
 * called, so a press made before that instance is registered does nothing and a later press works.
 */
#include "shell/ShowGooglePlayServiceUI.h"

#include "shell/GooglePlayServiceManager.h"

namespace tb {

void ShowGooglePlayServiceUI::Awake() {
  Expose("ShowGooglePlayServiceUI.ShowAchivementUI", [this] { ShowAchivementUI(); });
  Expose("ShowGooglePlayServiceUI.ShowRainkingUI", [this] { ShowRainkingUI(); });
}

void ShowGooglePlayServiceUI::ShowAchivementUI() {
  if (auto* services = GooglePlayServiceManager::googlePlayServiceManager)
    services->ShowAchivementUI();
}

void ShowGooglePlayServiceUI::ShowRainkingUI() {
  if (auto* services = GooglePlayServiceManager::googlePlayServiceManager)
    services->ShowRankingUI();
}

}  // namespace tb
