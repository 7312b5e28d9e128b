#pragma once
#include "platform/Scene.h"
#include "shell/GameSettings.h"

namespace tb {

// Builds the title scene "Title", the first scene the game loads.
void BuildTitleScene(pf::Scene& scene);
// Adds the application shell's components to the play scene "Main" (before the other
// builders: its start step chooses the language the others read, and the game-services
// component must be registered before the game state wakes), with the program's settings.
void BuildShellPlayScene(pf::Scene& scene, const GameSettings& settings);
// Adds the options panel `OptionPanel` with its sub-panels and `OptionCntl` to the play scene,
// after every other builder: it takes in the cloud rows and the skill-break speed button, puts
// the options button where the top bar ends, and lies over the menus (the exit panel, the
// cloud's preview panels and the message box are raised over it).
void BuildShellOptionsScene(pf::Scene& scene, const GameSettings& settings);

}  // namespace tb
