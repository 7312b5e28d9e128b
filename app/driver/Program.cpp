/*
 * Builds what a run needs in order of dependence: the options choose a data directory, the
 * directory a store, and the store an engine with its services, settings, link opener and scenes.
 * RunHeadless puts these together around a Driver and turns a store failure into an exit status.
 * The engine is built on a reference to the store, so the store is made first and destroyed last.
 */
#include "app/driver/Program.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

#include "app/driver/Driver.h"
#include "app/driver/GameSetup.h"
#include "app/driver/LinkOpener.h"
#include "app/driver/Termination.h"
#include "platform/Services.h"

namespace tb {

std::string DataDirectory(const Options& options) {
  if (options.dataDir) return *options.dataDir;
  // A variable that is set but empty counts as unset. With neither variable usable, the path
  // starts at the current directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "tapbreak").string();
  const char* home = std::getenv("HOME");
  return (std::filesystem::path(home && *home ? home : ".") / ".local/share/tapbreak").string();
}

std::unique_ptr<pf::Store> OpenStore(const Options& options) {
  if (options.headless && !options.dataDir) return std::make_unique<pf::Store>();
  std::filesystem::path dir = DataDirectory(options);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A directory that exists already sets no error. A real failure becomes a StoreError so that
  // RunHeadless reports it like any other store failure.
  if (ec) throw pf::StoreError("the data directory " + dir.string() + " cannot be made: " + ec.message());
  return pf::OpenSqliteStore((dir / "store.db").string());
}

std::vector<std::filesystem::path> SettingsPlaces() {
  if (const char* file = std::getenv("TAPBREAK_SETTINGS"); file && *file) return {file};
  std::vector<std::filesystem::path> places;
  std::error_code ec;
  // The link leads to the running program: /usr/bin/tapbreak gives /usr/bin and then
  // /usr/share/tapbreak. If it cannot be read, only the source tree's place is left.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    places.push_back(program.parent_path() / GameSettings::kFileName);
    const std::filesystem::path install = program.parent_path().parent_path() / "share/tapbreak";
    places.push_back(install / GameSettings::kFileName);
  }
  places.emplace_back(TAPBREAK_SETTINGS_SOURCE);
  return places;
}

std::unique_ptr<pf::Engine> MakeGameEngine(pf::Store& store, const Options& options) {
  auto engine = std::make_unique<pf::Engine>(store, options.seed);
  engine->app().SetDeviceLanguage(options.language);
  // The window plays on the desktop's stand-ins, the saved games in the data directory.
  if (!options.headless) engine->SetServices(pf::MakeDesktopServices(*engine, DataDirectory(options)));
  GameSettings settings = GameSettings::LoadFirstFound(SettingsPlaces(), engine->log());
  // Headless, a link is only written to the log.
  engine->app().SetLinkOpener(LinkOpener(!options.headless && settings.openLinks(), engine->log()));
  // The settings are moved away here, so openLinks has to be read before this call.
  InstallGame(*engine, std::move(settings));
  return engine;
}

int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::ifstream file;
  if (options.script) {
    file.open(*options.script);
    // Checked before the store is opened, so an unreadable script does not create a data
    // directory.
    if (!file) {
      err << "error: cannot read the script " << *options.script << '\n';
      return Driver::kScriptError;
    }
  }
  try {
    auto store = OpenStore(options);
    auto engine = MakeGameEngine(*store, options);
    int status = Driver(*engine, out, err).Run(options.script ? file : in);
    store->Save();  // what was written since the last commit, then the log is checkpointed
    // A termination request outranks the script's own status, and the store has been saved by
    // then.
    return TerminationRequested() ? kTerminatedStatus : status;
  } catch (const pf::StoreError& e) {
    err << "error: " << e.what() << '\n';
    return Driver::kScriptError;
  }
}

}  // namespace tb
