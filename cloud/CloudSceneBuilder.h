#pragma once
#include "platform/Object.h"
#include "platform/PanelKit.h"
#include "platform/Scene.h"

namespace tb {

// Adds the stored-data repairs' object "BugFixManager" to the play scene "Main". Its place in
// the creation order is its start's place among the other start steps (GameSetup.cpp).
void BuildCloudRepairScene(pf::Scene& scene);

// Adds the cloud objects to the play scene "Main": the saved-game adapter on
// "PlayGameCloudData", `CloudSaveLoadBtn` on its object and the preview panels
// `CloudLoadPanel` and `SaveDataCheckPanel`; and, when the scene holds the repairs' object, its
// two modal refund panels and the hidden 100 % critical-chance button `CriticalPerTempBtn`, on
// top of the rest.
void BuildCloudScene(pf::Scene& scene);

// The cloud rows of the options panel below the last row of `content`: save, saved-data
// check, load, with their buttons bound to `CloudSaveLoadBtn`.
void AddCloudRows(pf::PanelKit& kit, pf::Object* content, float rowHeight);

}  // namespace tb
