#include "app/driver/GameSetup.h"

#include <memory>
#include <utility>

#include "cloud/CloudSceneBuilder.h"
#include "growth/GrowthAssetNames.h"
#include "growth/GrowthSceneBuilder.h"
#include "modes/ModesSceneBuilder.h"
#include "play/PlayAssetNames.h"
#include "play/PlaySceneBuilder.h"
#include "shell/ShellAssetNames.h"
#include "shell/ShellSceneBuilder.h"
#include "state/StateSceneBuilder.h"
#include "things/ThingsAssetNames.h"
#include "things/ThingsSceneBuilder.h"

namespace tb {

void InstallGame(pf::Engine& engine, GameSettings settings) {
  AssetNames names = GameAssetNames();
  for (const auto& sprite : names.sprites()) engine.sprites().Add(sprite);
  engine.AddSceneBuilder("Title", BuildTitleScene);
  // The play scene's creation order, which is its order of wake-ups, starts and frame steps
  // (and the draw order of its objects): shell (language, game services, analytics,
  // notifications), game state, breaking loop, the stored-data repairs, modes, things, growth,
  // cloud, the shell's play-screen objects (the free-gem offer, the screen buttons, the ad
  // components), and last the options panel (over the menus and the play screen's buttons,
  // holding the cloud rows). Start steps that read and write the same keys rely on it: the
  // breaking loop restores its gauges from their stored copies; then the repairs end a game
  // left in gold-bar mode (the HP bar they empty stays empty) and set the stored stats from
  // their levels (the first frame step gives the hand gauge the repaired maximum); then the
  // challenge gives back the thing and the gauges of a challenge left running; then the stats
  // by level are written for every thing's stored level, the restored ones included. Within
  // growth, the player info panel's stat text comes after the item factors of the frame and
  // the call icons after every other growth component, so both show the frame's own values;
  // the buffs' resume, the rank-title set-up and the panel flags at 0 do not depend on the
  // order of growth's start steps. The step after the cloud's only links growth objects to
  // the cloud's (the 100 % critical-chance button into the hand-upgrade panel) and creates
  // nothing.
  auto shared = std::make_shared<const GameSettings>(std::move(settings));
  engine.AddSceneBuilder("Main",
                         [shared](pf::Scene& scene) { BuildShellPlayScene(scene, *shared); });
  engine.AddSceneBuilder("Main", BuildStateScene);
  engine.AddSceneBuilder("Main", BuildPlayScene);
  engine.AddSceneBuilder("Main", BuildCloudRepairScene);
  engine.AddSceneBuilder("Main", BuildModesScene);
  engine.AddSceneBuilder("Main", BuildThingsScene);
  engine.AddSceneBuilder("Main", BuildGrowthScene);
  engine.AddSceneBuilder("Main", BuildCloudScene);
  engine.AddSceneBuilder("Main", BuildGrowthLinks);
  engine.AddSceneBuilder("Main",
                         [shared](pf::Scene& scene) { BuildShellPlayScreen(scene, *shared); });
  engine.AddSceneBuilder("Main",
                         [shared](pf::Scene& scene) { BuildShellOptionsScene(scene, *shared); });
}

AssetNames GameAssetNames() {
  AssetNames names;
  AddShellAssetNames(names);
  AddStateAssetNames(names);
  AddPlayAssetNames(names);
  AddThingsAssetNames(names);
  AddGrowthAssetNames(names);
  return names;
}

}  // namespace tb
