#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the game state's objects to the play scene: "DataCtrl", and the sound manager
// "AudioManager" with its sources.
void BuildStateScene(pf::Scene& scene);

}  // namespace tb
