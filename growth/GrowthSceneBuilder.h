#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the growth objects (buffs) to the play scene "Main".
void BuildGrowthScene(pf::Scene& scene);

}  // namespace tb
