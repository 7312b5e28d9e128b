/*
 * Turns the program's arguments into options, or into one message that says what is wrong. The
 * argc/argv overload drops the program name and hands the rest to the vector overload, which reads
 * the words from left to right and then checks the options that depend on one another. Nothing is
 * printed here: help and error in the result tell the caller whether the options are complete.
 */
#include "app/driver/CommandLine.h"

#include <charconv>

namespace tb {

namespace {

template <class T>
bool ReadWhole(const std::string& s, T& out) {
  // from_chars stops at the first character that does not fit, so "12x" leaves end before the x
  // and is refused. It also takes no leading space or plus sign, and a number too large for T
  // comes back as an error in ec.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc{} && end == s.data() + s.size();
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: tapbreak [--headless] [--seed N] [--lang ko|en] [--data-dir DIR] [--script FILE]\n"
         "                [--frames N] [--screenshot FILE]\n"
         "\n"
         "  (no options)       the game window, with the store in the user's data directory\n"
         "  --headless         no window and no sound; every frame is 1/60 s of game time; the\n"
         "                     store is in memory and empty unless --data-dir is given\n"
         "  --seed N           seeds every random draw (default 1)\n"
         "  --lang ko|en       the device language the platform reports (default ko)\n"
         "  --data-dir DIR     the directory of the real store (DIR/store.db)\n"
         "  --script FILE      runs the script, then exits; --headless without it reads the\n"
         "                     script from standard input\n"
         "  --frames N         window: runs N frames, then exits\n"
         "  --screenshot FILE  window, with --frames: saves the last frame as a PNG first\n"
         "  --help             prints this text\n"
         "\n"
         "Exit status: 0 the script ran and every expect held, 1 an expect failed, 2 the script\n"
         "or the command line is wrong; 143 a headless run stopped by SIGTERM (the store is\n"
         "saved first).\n";
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  // With argc 0 both ends of the range are argv itself, which gives an empty list.
  return Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0)));
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  Options& o = cl.options;
  // Returns a copy of cl, so the result also holds whatever options were read before the bad word.
  auto fail = [&](std::string why) {
    cl.error = std::move(why);
    return cl;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // The split is at the first '=', so "--data-dir=a=b" gives the value "a=b".
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);  // --name=value
      name.resize(eq);
      inlineValue = true;
    }
    auto takesValue = name == "--seed" || name == "--lang" || name == "--data-dir" ||
                      name == "--script" || name == "--frames" || name == "--screenshot";
    // Help ends the parse at once: words after it are not checked, but a wrong word before it has
    // already returned an error.
    if (name == "--help" || name == "-h") {
      cl.help = true;
      return cl;
    }
    // "--headless=1" does not match here and ends below as an unknown option.
    if (name == "--headless" && !inlineValue) {
      o.headless = true;
      continue;
    }
    if (!takesValue) {
      if (name.rfind("-", 0) == 0) return fail("unknown option " + args[i]);
      return fail("unexpected argument " + args[i]);
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) return fail(name + " needs a value");
      // The next word is taken as it stands, even if it starts with dashes: "--script --headless"
      // names a file "--headless".
      value = args[++i];
    }
    if (name == "--seed") {
      std::uint64_t seed = 0;
      if (!ReadWhole(value, seed)) return fail("--seed needs a whole number from 0, not \"" + value + "\"");
      o.seed = seed;
    } else if (name == "--lang") {
      if (value == "ko")
        o.language = pf::Language::Korean;
      else if (value == "en")
        o.language = pf::Language::English;
      else
        return fail("--lang takes ko or en, not \"" + value + "\"");
    } else if (name == "--frames") {
      long long frames = 0;
      if (!ReadWhole(value, frames) || frames < 0)
        return fail("--frames needs a whole number from 0, not \"" + value + "\"");
      o.frames = frames;
    } else {
      if (value.empty()) return fail(name + " needs a value");
      (name == "--data-dir" ? o.dataDir : name == "--script" ? o.script : o.screenshot) = value;
    }
  }
  // These checks wait for the end of the loop so that the order of the options does not matter.
  // They test whether an option was given, not its value, so "--frames 0" conflicts with
  // --headless too.
  if (o.headless && o.frames) return fail("--frames is a window option; it cannot be used with --headless");
  if (o.headless && o.screenshot)
    return fail("--screenshot is a window option; it cannot be used with --headless");
  if (o.screenshot && !o.frames) return fail("--screenshot needs --frames");
  return cl;
}

}  // namespace tb
