#pragma once
// The game in a window on SDL's dummy video driver (no display, the software canvas), for the
// window's tests: an in-memory store, the engine with the game installed, and a window whose
// size the test sets.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/driver/GameSetup.h"
#include "app/window/Window.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "tests/platform/TempDir.h"

namespace tbtest {

// A window size in its own units.
struct Size {
  int w, h;
};
inline std::string Name(Size s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// A screenshot file `name` in this process's own temp directory (removed at exit): runs side
// by side never write one another's files.
inline std::string ShotPath(const std::string& name) {
  static testutil::TempDir dir;
  return (dir.path() / name).string();
}

// SDL on its dummy video and sound drivers, for as long as it lives.
struct DummySdl {
  DummySdl() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    session = std::make_unique<tb::SdlSession>();
  }
  std::unique_ptr<tb::SdlSession> session;
};

class WindowWorld {
 public:
  explicit WindowWorld(pf::Language language = pf::Language::Korean) {
    engine_.log().SetEcho(false);
    engine_.app().SetDeviceLanguage(language);
    tb::InstallGame(engine_);
  }
  ~WindowWorld() { window_.reset(); }

  pf::Engine& engine() { return engine_; }
  pf::Store& store() { return store_; }
  tb::GameWindow& window() { return *window_; }
  bool ok() const { return sdl_.session->ok && window_; }
  const std::string& error() const { return error_; }

  // Opens the window at width x height (its own units) with `scene` loaded.
  bool Open(int width, int height, const std::string& scene = "Title") {
    if (!sdl_.session->ok) {
      error_ = sdl_.session->error;
      return false;
    }
    engine_.LoadScene(scene);
    engine_.AfterCallback();
    window_ = std::make_unique<tb::GameWindow>(engine_);
    if (!window_->Open(error_)) {
      window_.reset();
      return false;
    }
    window_->Resize(width, height);
    return true;
  }
  // Game frames, each shown in the window.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      window_->PumpEvents();
      engine_.Frame();
      window_->Present();
    }
  }
  // The picture the window shows, as an ARGB8888 surface (the caller frees it); null with the
  // reason in error().
  SDL_Surface* Picture(const std::string& file) {
    error_ = window_->SaveScreenshot(file);
    if (!error_.empty()) return nullptr;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
  }

 private:
  DummySdl sdl_;
  pf::Store store_;
  pf::Engine engine_{store_, 7};
  std::unique_ptr<tb::GameWindow> window_;
  std::string error_;
};

}  // namespace tbtest
