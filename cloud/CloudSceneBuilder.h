#pragma once
#include "platform/Scene.h"

namespace tb {

// Adds the cloud objects to the play scene "Main": the saved-game adapter on
// "PlayGameCloudData", `CloudSaveLoadBtn` on its object, the play screen's cloud button
// "CloudBtn", the cloud rows' panel "CloudPanel" and the preview panels `CloudLoadPanel` and
// `SaveDataCheckPanel`.
void BuildCloudScene(pf::Scene& scene);

}  // namespace tb
