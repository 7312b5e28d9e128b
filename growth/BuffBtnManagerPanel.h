#pragma once
// The buff panel's objects: the fold button with its arrow and label `FoldText`, then the
// buttons `BuffPower10Btn` (x2), `BuffPower100Btn` (x5), `BuffAutoInfinityBtn` and
// `BuffAutoBoxPickingBtn` in a column below it, each with its label (`BuffPower10Text`,
// `BuffPower100Text`, `BuffAutoInfinityText`, `BuffAutoBoxPickingText`); the gem icons
// `GemImage01` and `GemImage02` under their power buttons (other panels have objects of these
// names: reach them by path, "BuffPower10Btn/GemImage01"); and the three timed auto buttons
// `BuffAutoTimeBtn01` to `BuffAutoTimeBtn03`, hidden. The labels and colours are the frame
// step's.
#include "platform/Scene.h"

namespace tb {

class BuffBtnManager;

// The column's object, placed by the play screen's builder (created at the scene's root when
// it is missing); the panel fills it from its top edge.
inline constexpr const char* kBuffBtnPanel = "BuffBtnPanel";

// Builds the panel under `kBuffBtnPanel` and hands its objects to `buffs`.
void BuildBuffBtnPanel(pf::Scene& scene, BuffBtnManager& buffs);

}  // namespace tb
