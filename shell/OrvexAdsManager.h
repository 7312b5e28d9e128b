#pragma once
// The second ad network: initialised when its scene starts; nothing asks it for an ad.
#include <string>

#include "platform/Component.h"

namespace tb {

class OrvexAdsManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static OrvexAdsManager* orvexAdsManager;

  // The network's game identifier (set by the scene builder from the build's settings).
  std::string gameId;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace tb
