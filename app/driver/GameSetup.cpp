#include "app/driver/GameSetup.h"

#include "growth/GrowthSceneBuilder.h"
#include "modes/ModesSceneBuilder.h"
#include "play/PlaySceneBuilder.h"
#include "things/ThingsSceneBuilder.h"
#include "shell/ShellSceneBuilder.h"
#include "state/StateSceneBuilder.h"

namespace tb {

void InstallGame(pf::Engine& engine) {
  engine.AddSceneBuilder("Title", BuildTitleScene);
  engine.AddSceneBuilder("Main", BuildStateScene);
  engine.AddSceneBuilder("Main", BuildPlayScene);
  engine.AddSceneBuilder("Main", BuildThingsScene);
  engine.AddSceneBuilder("Main", BuildModesScene);
  engine.AddSceneBuilder("Main", BuildGrowthScene);
}

}  // namespace tb
