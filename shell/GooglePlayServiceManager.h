#pragma once
// The game-services component: signs the local player in to the platform's game services.
#include "platform/Component.h"

namespace tb {

class GooglePlayServiceManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static GooglePlayServiceManager* googlePlayServiceManager;

  void Awake() override;
  void OnDestroy() override;

  // Asks the platform's game-services sign-in to authenticate the local player; the outcome
  // is ignored.
  void Login();
};

}  // namespace tb
