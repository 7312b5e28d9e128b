#pragma once
#include "platform/Scene.h"

namespace tb {

// Builds the play scene "Main": the objects of the breaking loop.
void BuildPlayScene(pf::Scene& scene);

}  // namespace tb
