#pragma once
#include "platform/Engine.h"
#include "shell/GameSettings.h"
#include "state/AssetNames.h"

namespace tb {

// Registers the game's scenes and sprite names with the engine; every play scene reads
// `settings` (the program's settings file; none: no links and no gift codes).
void InstallGame(pf::Engine& engine, GameSettings settings = {});

// Every sprite and sound name the game's tables can ask for, gathered from each subsystem.
AssetNames GameAssetNames();

}  // namespace tb
