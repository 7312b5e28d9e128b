#include "growth/GrowthSceneBuilder.h"

#include "growth/BuffBtnManager.h"

namespace tb {

void BuildGrowthScene(pf::Scene& scene) {
  pf::Object* buffs = scene.Create("BuffBtnManager");
  buffs->SetTag("buffBtnManager");
  buffs->Add<BuffBtnManager>();
}

}  // namespace tb
