#pragma once
#include "platform/Object.h"
#include "platform/PanelKit.h"
#include "platform/Scene.h"

namespace tb {

// Adds the cloud objects to the play scene "Main": the saved-game adapter on
// "PlayGameCloudData", `CloudSaveLoadBtn` on its object and the preview panels
// `CloudLoadPanel` and `SaveDataCheckPanel`.
void BuildCloudScene(pf::Scene& scene);

// The cloud rows of the options panel below the last row of `content`: save, saved-data
// check, load, with their buttons bound to `CloudSaveLoadBtn`.
void AddCloudRows(pf::PanelKit& kit, pf::Object* content, float rowHeight);

}  // namespace tb
