#pragma once
// Hands work from any thread to the engine's main loop. `Post` may be called from any thread,
// at any time, also after the engine is gone (the work is then never run); the engine takes
// what was posted at step 1 of its next frame and runs it there, on the main thread, in the
// order of posting (Engine::Frame). Everything else of the engine is main-thread only.
#include <functional>
#include <mutex>
#include <vector>

namespace pf {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  // Everything posted so far, in order; the engine calls this on its main thread.
  std::vector<std::function<void()>> TakeAll();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace pf
