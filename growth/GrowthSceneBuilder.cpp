#include "growth/GrowthSceneBuilder.h"

#include "growth/BgSkinPanelManager.h"
#include "growth/BuffBtnManager.h"
#include "growth/GemManager.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

namespace {

pf::Image* ImageOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Image>() : nullptr;
}

}  // namespace

void BuildGrowthScene(pf::Scene& scene) {
  pf::Object* buffs = scene.Create("BuffBtnManager");
  buffs->SetTag("buffBtnManager");
  buffs->Add<BuffBtnManager>();

  scene.Create("GemManager")->Add<GemManager>();

  // The backgrounds draw on the play screen's background objects.
  auto* bgs = scene.Create("BgSkinPanelManager")->Add<BgSkinPanelManager>();
  bgs->BgImage = ImageOf(scene, "BGImage");
  bgs->PlanetBG = ImageOf(scene, "PlanetBG");
  bgs->ChallangeBgImage = ImageOf(scene, "ChallangeBGImage");
}

}  // namespace tb
