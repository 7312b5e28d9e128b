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
// Adds the shell's play-screen objects after every other builder's but the options': the free-gem offer with
// its button and panel, the game-services screen buttons (both buttons in the play screen's
// column `ServiceBtnPanel`), and the bottom groups' holder and the ad components with the
// settings' identifiers.
void BuildShellPlayScreen(pf::Scene& scene, const GameSettings& settings);
// Adds the options panel `OptionPanel` with its sub-panels and `OptionCntl` to the play scene,
// last of all: it takes in the cloud rows and the skill-break speed button, puts the options
// button where the top bar ends, and lies over the menus and the play screen's buttons (the
// exit, preview, refund and free-gem panels and the message box are raised over it).
void BuildShellOptionsScene(pf::Scene& scene, const GameSettings& settings);

}  // namespace tb
