#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the cloud objects to the play scene "Main": the saved-game adapter on
// "PlayGameCloudData".
void BuildCloudScene(pf::Scene& scene);

}  // namespace tb
