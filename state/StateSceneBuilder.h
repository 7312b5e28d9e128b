#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the game state object "DataCtrl" to the play scene.
void BuildStateScene(pf::Scene& scene);

}  // namespace tb
