#include "things/ThingsSceneBuilder.h"

#include "platform/Ui.h"
#include "things/ThingMaxHpRewardDamageSetting.h"
#include "things/ThingUpgrade.h"

namespace tb {

namespace {

// The catalogue panel, hidden until it is opened, with the captions of the piece and step
// buttons (`ChopstickText` .. `GodThing10Text`). The panel's layout is not built yet.
void AddCataloguePanel(pf::Scene& scene, ThingUpgrade& upgrade) {
  pf::Object* panel = scene.Create("ThingUpgradePanel");
  for (int n = 1; n <= ThingUpgrade::kLastSteppedThing; ++n) {
    pf::Object* caption = scene.Create(ThingUpgrade::TextName(n), panel);
    upgrade.ThingText[n] = caption->Add<pf::Text>();
  }
  panel->SetActive(false);
}

}  // namespace

void BuildThingsScene(pf::Scene& scene) {
  pf::Object* catalogue = scene.Create("ThingUpgrade");
  auto* upgrade = catalogue->Add<ThingUpgrade>();
  upgrade->HpSlider = scene.Find("HpSlider");
  AddCataloguePanel(scene, *upgrade);
  scene.Create("ThingMaxHpRewardDamageSetting")->Add<ThingMaxHpRewardDamageSetting>();
}

}  // namespace tb
