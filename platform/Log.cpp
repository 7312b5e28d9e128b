/*
 * Each method holds the mutex, so lines from several threads never mix.
 */
#include "platform/Log.h"

#include <cstdio>

namespace pf {

void Log::Write(const std::string& line) {
  std::lock_guard lock(mutex_);
  // Once 10000 lines are kept, further ones are only echoed.
  if (lines_.size() < 10000) lines_.push_back(line);
  if (echo_) std::fprintf(stderr, "log: %s\n", line.c_str());
}

std::vector<std::string> Log::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

}  // namespace pf
