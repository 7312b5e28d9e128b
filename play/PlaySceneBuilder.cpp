#include "play/PlaySceneBuilder.h"

#include "platform/Ui.h"

namespace tb {

void BuildPlayScene(pf::Scene& scene) {
  pf::Object* area = scene.Create("TapArea");
  area->SetSize({576, 1024});
  area->SetAcceptsTaps(true);
}

}  // namespace tb
