#pragma once
// The debug log: safe to write from any thread; lines go to standard error and are kept
// for tests to read.
#include <mutex>
#include <string>
#include <vector>

namespace pf {

class Log {
 public:
  void Write(const std::string& line);
  std::vector<std::string> Lines() const;
  void SetEcho(bool echo);  // echo to standard error (on by default)

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  bool echo_ = true;
};

}  // namespace pf
