#pragma once
// The first ad network's banner: created at the bottom of the screen and hidden in the same
// step, once per run of the program (`isAdsBannerSet`); a later start of its scene leaves the
// banner as it is. The play screen keeps no room for it.
#include <string>

#include "platform/Component.h"

namespace tb {

class AdmobScript_Banner : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static AdmobScript_Banner* adMobBanner;
  // Whether this run has created the banner.
  static bool isAdsBannerSet;

  // The banner's identifiers (set by the scene builder from the build's settings).
  std::string bannerId, testDeviceId;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace tb
