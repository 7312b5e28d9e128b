#pragma once
#include "platform/Engine.h"
#include "state/AssetNames.h"

namespace tb {

// Registers the game's scenes and sprite names with the engine.
void InstallGame(pf::Engine& engine);

// Every sprite and sound name the game's tables can ask for, gathered from each subsystem.
AssetNames GameAssetNames();

}  // namespace tb
