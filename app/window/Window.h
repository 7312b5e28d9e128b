#pragma once
// The SDL window front end (built with TAPBREAK_WINDOW): the game in a window. It only feeds
// input into the engine and draws what the scene holds; the game itself knows nothing of SDL.
#include <memory>
#include <string>

#include "app/driver/CommandLine.h"
#include "app/driver/Driver.h"
#include "platform/Engine.h"

namespace tb {

// Runs the game in a window as the options say (a script, --frames/--screenshot, or play
// until the player leaves) and returns the exit status (0, 1 or 2 as in Driver.h). An error
// that stops the program (a damaged or locked store, no display) is printed and, for a player,
// shown in a message box.
int RunWindow(const Options& options);

// A message broken into lines of at most `columns` characters for the stopping-error box, so
// the box fits the screen: at spaces where it can, inside a longer word (a file's path, after a
// '/' where one falls late enough) where it must. Its own line breaks are kept.
std::string WrapForMessageBox(const std::string& message, int columns);

// SDL, SDL_ttf and SDL_image for as long as the object lives.
struct SdlSession {
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok = false;
  std::string error;  // why not, when !ok
};

// The window around an engine; a script played in the window drives it through WindowHooks.
class GameWindow : public WindowHooks {
 public:
  explicit GameWindow(pf::Engine& engine);
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Opens the window (sized to fit the display, resizable, letterboxed) and the sound device;
  // a missing sound device only logs. False with the reason when no window can be opened.
  bool Open(std::string& error);
  // Takes the window's pending events: pointer, back key and typed text go to the engine.
  // False once the player has closed the window.
  bool PumpEvents();
  // Reports finished one-shot sounds to their sources; call between engine frames.
  void PollSound();
  // Shows the scene as it is now; only what changed since the last picture is drawn.
  void Present();
  // Sets the window's size in its own units, as a player's resize does, and takes the events.
  void Resize(int width, int height);
  // The pixels the last Present drew anew (0: the picture stayed as it was).
  std::size_t redrawnPixels() const;

  // WindowHooks: after each frame a script runs, the window shows it; the screenshot is the
  // picture the window shows, at its size in the window (576 x 1024 at full size).
  void AfterFrame() override;
  std::string SaveScreenshot(const std::string& file) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tb
