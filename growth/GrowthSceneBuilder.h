#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects (buffs, backgrounds, the menu panels' manager and close layer, the
// bottom menu) to the play scene "Main"; the backgrounds draw on the play builder's `BGImage`,
// `PlanetBG` and `ChallangeBGImage`. The menu panels built by earlier builders
// (`ThingUpgradePanel`) are drawn over the close layer, and the message box over the menus.
void BuildGrowthScene(pf::Scene& scene);

}  // namespace tb
