#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the thing catalogue's components to the play scene.
void BuildThingsScene(pf::Scene& scene);

}  // namespace tb
