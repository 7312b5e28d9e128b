#include "state/StateSceneBuilder.h"

#include "platform/Engine.h"
#include "state/DataCtrl.h"

namespace tb {

void BuildStateScene(pf::Scene& scene) {
  scene.Create("DataCtrl")->Add<DataCtrl>(scene.engine());
}

}  // namespace tb
