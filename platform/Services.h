#pragma once
// Phone services: game services, saved games, analytics, local notifications and the
// review prompt. Completions arrive in a later frame (Engine::PostCompletion), never inside
// the call.
#include <memory>

namespace pf {

class Engine;

struct Services {
  virtual ~Services() = default;
};

// The recording fakes the headless driver and the tests use.
std::unique_ptr<Services> MakeRecordingServices(Engine& engine);

}  // namespace pf
