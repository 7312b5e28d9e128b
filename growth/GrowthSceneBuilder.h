#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects (buffs, gems, backgrounds) to the play scene "Main"; the backgrounds draw
// on the play builder's `BGImage`, `PlanetBG` and `ChallangeBGImage`.
void BuildGrowthScene(pf::Scene& scene);

}  // namespace tb
