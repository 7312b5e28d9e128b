#pragma once
// The scripted driver: plays a script of commands, queries and expectations against an engine
// whose scenes are installed (tb::InstallGame), one line at a time, and returns the program's
// exit status: 0 the script ran and every `expect` held, 1 an `expect` failed, 2 a line is
// wrong ("error: line N: WHY" on the error stream; an exception of the game or its store while
// a line runs is reported the same way). Nothing after a failed or bad line runs.
//
// Timing: `load` runs one frame; `frames` and `seconds` run frames; `tap`, `down`, `up`, `back`
// and `type` only post input, which the next frame run (by `frames`, `seconds` or `load`)
// delivers at its input step; `call`, `set`, `store` and `service` act at once, outside any
// frame (a service's completions and opened notifications follow in later frames).
//
// The `service` commands and the `saved` query script and read the phone-service fakes
// (pf::Services::script()); with services that are not the fakes, as a window may run with,
// they are a wrong line.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "app/driver/QueryValue.h"
#include "platform/Engine.h"
#include "state/KeyAccess.h"

namespace pf {
struct ServiceScript;
}

namespace tb {

// What only a window can do; the desktop front end implements it, a headless run has none.
class WindowHooks {
 public:
  virtual ~WindowHooks() = default;
  // Called after every frame the driver runs: draw it and keep the window responsive.
  virtual void AfterFrame() = 0;
  // Saves what the window shows now as a PNG; returns why it failed, empty on success.
  virtual std::string SaveScreenshot(const std::string& file) = 0;
};

// The stored keys by name, through their typed properties. Game() is the game's key tables.
struct DriverKeys {
  std::function<std::optional<std::string>(pf::Store&, std::string_view key)> read;
  std::function<KeyWrite(pf::Store&, std::string_view key, std::string_view value)> write;
  // How a known key's value compares as a number (by its form in the key tables); when
  // unset, `get` judges by the printed value (KeyTextValue).
  std::function<NumberKind(std::string_view key)> kind;
  static DriverKeys Game();
};

class Driver {
 public:
  static constexpr int kOk = 0;
  static constexpr int kExpectFailed = 1;
  static constexpr int kScriptError = 2;

  // Output goes to `out` (query lines) and `err` (failures, errors); neither is owned.
  Driver(pf::Engine& engine, std::ostream& out, std::ostream& err, WindowHooks* window = nullptr,
         DriverKeys keys = DriverKeys::Game());

  // Runs the script to its end, or up to the first failed or bad line; returns the exit status.
  int Run(std::istream& script);

 private:
  struct Line;
  // Runs one non-blank line; false when an `expect` failed (its message already written).
  bool RunLine(const Line& line);
  bool RunExpect(const Line& line);
  std::optional<QueryValue> Query(const Line& line);  // nullopt: not a query
  void RunFrames(long long n);
  pf::Object& Need(std::string_view name) const;
  pf::Vec2 CentreOf(std::string_view name) const;
  QueryValue RawEntry(std::string_view key);
  void StoreRaw(const Line& line);
  // The `service` commands: they script the recording fakes' answers (pf::ServiceScript).
  void RunService(const Line& line);
  pf::ServiceScript& NeedScript() const;  // the fakes' script, else a script error

  pf::Engine& engine_;
  std::ostream& out_;
  std::ostream& err_;
  WindowHooks* window_;
  DriverKeys keys_;
  int lineNumber_ = 0;
};

}  // namespace tb
