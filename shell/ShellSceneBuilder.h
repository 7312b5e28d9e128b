#pragma once
#include "platform/Scene.h"

namespace tb {

// Builds the title scene "Title", the first scene the game loads.
void BuildTitleScene(pf::Scene& scene);

}  // namespace tb
