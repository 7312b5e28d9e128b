#pragma once
// Setting up the game as the program runs it, shared by the headless driver and the window.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/CommandLine.h"
#include "platform/Engine.h"

namespace tb {

// The player's data directory: --data-dir, else $XDG_DATA_HOME/tapbreak, else
// $HOME/.local/share/tapbreak.
std::string DataDirectory(const Options& options);

// The store for these options: in memory for a headless run without --data-dir, else the
// SQLite store DIR/store.db (the directory is created when missing). Throws pf::StoreError.
std::unique_ptr<pf::Store> OpenStore(const Options& options);

// Where the program looks for its settings file: $TAPBREAK_SETTINGS alone when it is set, else
// beside the program (the build tree), the install's share/tapbreak beside its bin, and the
// source tree, in this order.
std::vector<std::filesystem::path> SettingsPlaces();

// An engine as the program sets it up: the seed, the device language, the settings file (the
// first of SettingsPlaces), the link opener (headless: links are only logged) and the game's
// scenes.
// Phone services are the recording fakes headless and the desktop's stand-ins on the data
// directory otherwise; there is no sound device until the caller sets one.
std::unique_ptr<pf::Engine> MakeGameEngine(pf::Store& store, const Options& options);

// The headless program: plays the script (--script FILE, else `in`), saves the store and
// returns the exit status (0, 1 or 2 as in Driver.h; kTerminatedStatus after SIGTERM, once
// CatchTermination is installed).
int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tb
