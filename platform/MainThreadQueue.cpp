/*
 * Swaps the posted work out under the lock, so it runs unlocked and may itself call Post.
 */
#include "platform/MainThreadQueue.h"

#include <utility>

namespace pf {

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(fn));
}

std::vector<std::function<void()>> MainThreadQueue::TakeAll() {
  std::lock_guard lock(mutex_);
  return std::exchange(posted_, {});
}

}  // namespace pf
