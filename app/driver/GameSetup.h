#pragma once
#include "platform/Engine.h"

namespace tb {

// Registers the game's scenes and sprite names with the engine.
void InstallGame(pf::Engine& engine);

}  // namespace tb
