#pragma once
// The first ad network's rewarded video: when its scene starts it initialises the network and
// loads one rewarded video. Nothing asks it to show one (the ad layer shows nothing).
#include <string>

#include "platform/Component.h"

namespace tb {

class AdmobScript_RewardVideo : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static AdmobScript_RewardVideo* admobScript_RewardVideo;

  // The network's identifiers (set by the scene builder from the build's settings).
  std::string appId, rewardedVideoId, testDeviceId;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace tb
