#include "things/ThingsSceneBuilder.h"

#include "things/ThingMaxHpRewardDamageSetting.h"
#include "things/ThingUpgrade.h"

namespace tb {

void BuildThingsScene(pf::Scene& scene) {
  pf::Object* catalogue = scene.Create("ThingUpgrade");
  auto* upgrade = catalogue->Add<ThingUpgrade>();
  upgrade->HpSlider = scene.Find("HpSlider");
  scene.Create("ThingMaxHpRewardDamageSetting")->Add<ThingMaxHpRewardDamageSetting>();
}

}  // namespace tb
