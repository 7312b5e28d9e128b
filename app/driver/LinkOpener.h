#pragma once
// The desktop program's link opener: an address is opened in the system's browser only when
// the settings allow it, only when it is an https address of printable characters, and only
// as the one argument of the system's opener `xdg-open`, started without a shell. Any other
// address, or any address while opening is not allowed, is written to the log instead.
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace tb {

class LinkOpener {
 public:
  // Starts a program with these arguments (argv[0] first), searched on PATH, without a shell
  // and without waiting for it; false when it cannot be started.
  using Spawn = std::function<bool(const std::vector<std::string>& argv)>;

  LinkOpener(bool allowed, pf::Log& log, Spawn spawn = SpawnDetached);

  void operator()(const std::string& url) const;

  // An https address with something after "https://" and no blank, control or non-ASCII
  // character.
  static bool IsOpenable(const std::string& url);
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  bool allowed_;
  pf::Log* log_;
  Spawn spawn_;
};

}  // namespace tb
