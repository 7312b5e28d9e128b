#pragma once
// The menu panels of the growth builder (growth/GrowthSceneBuilder.h), one function each.
#include "platform/PanelKit.h"
#include "platform/Scene.h"

namespace tb {

// `HandUpgradePanel`: the hint, then a row per stat, each with its level text, its description
// and its buy button carrying the upgrade and hold components. Built shown, so that the
// buttons' components wake with the scene; the menu panels' first frame step hides it.
pf::Object* BuildHandUpgradePanel(pf::PanelKit& kit, pf::Scene& scene);

}  // namespace tb
