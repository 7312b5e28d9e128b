#pragma once
// The two game-services screen buttons: each forwards to the game-services component's
// registered instance (nothing while there is none), without a sound of its own.
#include "platform/Component.h"

namespace tb {

class ShowGooglePlayServiceUI : public pf::Component {
 public:
  void Awake() override;  // registers the operations
  void ShowAchivementUI();  // GooglePlayServiceManager::ShowAchivementUI
  void ShowRainkingUI();    // GooglePlayServiceManager::ShowRankingUI
};

}  // namespace tb
