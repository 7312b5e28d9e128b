#pragma once
// The call icons: small markers on the play screen's menu buttons that tell the player
// something can be claimed or bought, rewritten from the stored values in every frame. The
// achievement icon (a rank title or an achievement goal can be claimed) is set in a challenge
// too; the upgrade icon (a stat upgrade can be paid) and the background icon (a background can
// be bought) only outside one. During a challenge (`isChallange` 1) these two and the
// catalogue's icon are hidden; an `isChallange` other than 0 or 1 leaves the three as they are.
//
// The catalogue's icon follows `CallIconForThingUpdate` outside a challenge: shown while a
// thing the stage has unlocked has the breaks for its next piece or step and room for it.
#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class CallIconManager : public pf::Component {
 public:
  // Scene references: the icons, each shown or hidden as a whole (a null one is skipped).
  pf::Object* CallIconForAchieve = nullptr;
  pf::Object* CallIconForUpgrade = nullptr;
  pf::Object* CallIconForThing = nullptr;
  pf::Object* CallIconForBgSkin = nullptr;

  void Awake() override;   // registers every operation "CallIconManager.X"
  // 1. In a challenge the upgrade, catalogue and background icons hidden; 2. the achievement
  // icon; 3. stop unless `isChallange` is 0; 4. the upgrade icon; 5. the background icon;
  // 6. the catalogue's icon.
  void Update() override;

  // Shown while a rank title or an achievement goal can be claimed.
  void CallIconForAchieveUpdate();
  // Shown while a stat upgrade can be paid.
  void CallIconForUpgradeUpdate();
  // Shown while a background can be bought.
  void CallIconForBgSkinUpdate();
  // Shown while an unlocked earth or universe thing has the breaks for its next level and is
  // below its highest.
  void CallIconForThingUpdate();

  // The tests of the icons on the stored values, each true when its icon shows.
  static bool AchieveClaimable();
  static bool UpgradePayable();
  static bool BgSkinPurchasable();
  static bool ThingUpgradable();
};

}  // namespace tb
