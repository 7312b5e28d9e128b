#pragma once
// Holds the four bottom UI groups of the play screen and leaves them where the scene puts
// them: no room is kept for a banner, since none is ever shown.
#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class BannerManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static BannerManager* bannerManager;

  // The groups: the menu panels' close layer, the bottom menu, the call icons and the panels.
  // A reference left empty is taken by name when the component wakes ("UIPanel", "BottomUI",
  // "CallIcons", "Panels"); a group the scene does not have stays empty.
  pf::ObjectRef UIPanel, BottomBtns, CallIcons, Panels;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tb
