#include "cloud/CloudSceneBuilder.h"

#include "cloud/PlayCloudDataManager.h"

namespace tb {

void BuildCloudScene(pf::Scene& scene) {
  scene.Create("PlayGameCloudData")->Add<PlayCloudDataManager>();
}

}  // namespace tb
