#include "app/driver/GameSetup.h"

#include "play/PlaySceneBuilder.h"

namespace tb {

void InstallGame(pf::Engine& engine) { engine.AddSceneBuilder("Main", BuildPlayScene); }

}  // namespace tb
