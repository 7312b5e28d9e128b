#pragma once
// The program's command line:
//   tapbreak [--headless] [--seed N] [--lang ko|en] [--data-dir DIR] [--script FILE]
//            [--frames N] [--screenshot FILE]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"

namespace tb {

struct Options {
  bool headless = false;                      // no window, no sound device
  std::uint64_t seed = 1;                     // of every random draw
  pf::Language language = pf::Language::Korean;  // what the platform reports
  std::optional<std::string> dataDir;         // the real store's directory
  std::optional<std::string> script;          // run this file, then exit
  std::optional<long long> frames;            // window: run this many frames, then exit
  std::optional<std::string> screenshot;      // window: save the last frame as this PNG
};

struct CommandLine {
  Options options;
  bool help = false;  // --help: print Usage() and exit 0
  std::string error;  // not empty: the command line is wrong (print it, exit 2)

  // The arguments after the program name.
  static CommandLine Parse(const std::vector<std::string>& args);
  static CommandLine Parse(int argc, const char* const* argv);
  static const char* Usage();
};

}  // namespace tb
