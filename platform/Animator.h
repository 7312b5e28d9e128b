#pragma once
// The player's animator: named triggers ("..._t") and flags ("..._b"), recorded. The window
// derives a pose from them; nothing in the game reads an animation back.
#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace pf {

class Animator : public Component {
 public:
  void SetTrigger(const std::string& name) {
    triggers_.push_back(name);
    lastTrigger_ = name;
    ++triggerCount_;
  }
  void SetBool(const std::string& name, bool value) { flags_[name] = value; }
  bool GetBool(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
  }
  // Triggers set since the last call, in order; the call empties the record.
  std::vector<std::string> TakeTriggers() { return std::exchange(triggers_, {}); }
  const std::string& lastTrigger() const { return lastTrigger_; }
  // How many triggers were ever set (TakeTriggers does not lower it): a change means a new one.
  std::uint64_t triggerCount() const { return triggerCount_; }
  const std::map<std::string, bool>& flags() const { return flags_; }

 private:
  std::vector<std::string> triggers_;
  std::string lastTrigger_;
  std::uint64_t triggerCount_ = 0;
  std::map<std::string, bool> flags_;
};

}  // namespace pf
