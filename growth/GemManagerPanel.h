#pragma once
// The gem manager's objects: the gem counter `GemText` in the top bar beside the gold, on the
// power's line at the right, with its icon `GemIcon` (the counter is the flying gems'
// destination, tagged "GemDestiPos"; the backgrounds' confirmation has another `GemText`), and
// the gem exchange's three rows in the shop's place for them, `GemToGoldPlace`: `GemToGold100Row`,
// `GemToGold1000Row` and `GemToGold10000Row`, each with the gems it pays beside a gem, its
// label (`GemToGold10text`, `GemToGold100text`, `GemToGold1000text`) and its button
// (`GemToGold100Btn`, `GemToGold1000Btn`, `GemToGold10000Btn`). A place the scene lacks is
// skipped.
#include "platform/Scene.h"

namespace tb {

class GemManager;

// Builds the objects and hands their texts to `gems`.
void BuildGemManagerObjects(pf::Scene& scene, GemManager& gems);

}  // namespace tb
