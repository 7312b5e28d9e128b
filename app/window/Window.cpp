#include "app/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "app/driver/Program.h"
#include "app/window/Canvas.h"
#include "app/window/Letterbox.h"
#include "app/window/MixerAudio.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SurfaceCanvas.h"
#include "app/window/TextureCanvas.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/TextRuns.h"
#include "platform/Ui.h"

#ifndef TAPBREAK_ASSET_DIR
#define TAPBREAK_ASSET_DIR "assets"
#endif

namespace tb {

namespace {

// The generated pictures and sounds: $TAPBREAK_ASSETS, else the build tree's.
std::string AssetDir() {
  if (const char* env = std::getenv("TAPBREAK_ASSETS"); env && env[0]) return env;
  return TAPBREAK_ASSET_DIR;
}

// The largest window of the game's aspect that fits the usable display, at most 1:1.
SDL_Point FitWindow() {
  SDL_Rect usable{0, 0, kLogicalWidth, kLogicalHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kLogicalWidth, kLogicalHeight};
  double scale =
      std::min({1.0, usable.w * 0.95 / kLogicalWidth, (usable.h - 40) * 0.95 / kLogicalHeight});
  scale = std::max(scale, 0.25);
  return {static_cast<int>(kLogicalWidth * scale), static_cast<int>(kLogicalHeight * scale)};
}

// Whether the renderer is OpenGL drawn by a software rasteriser (Mesa's llvmpipe or softpipe).
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = glGetString ? glGetString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string r = reinterpret_cast<const char*>(name);
  return r.find("llvmpipe") != std::string::npos || r.find("softpipe") != std::string::npos ||
         r.find("Software Rasterizer") != std::string::npos;
}

// Characters per line of the stopping-error box on the first display: SDL's box writes about
// 7 pixels a character, and its frame and margins take some 80 pixels.
int MessageColumns() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 60;
  return std::clamp((usable.w - 80) / 9, 24, 90);
}

void ShowFatal(const std::string& message, bool interactive) {
  std::fprintf(stderr, "error: %s\n", message.c_str());
  if (!interactive) return;
  // SDL turns SIGTERM and SIGINT into a quit event, which nobody reads while the box waits:
  // from here on they end the program as usual (it is stopping, and has nothing left to save).
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  std::string wrapped = WrapForMessageBox(message, MessageColumns());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tapbreak", wrapped.c_str(), nullptr);
}

// The UTF-8 characters of a word, each as its bytes.
std::vector<std::string> Characters(const std::string& word) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < word.size();) {
    std::size_t n = std::min(pf::Utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
    out.push_back(word.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

std::string WrapForMessageBox(const std::string& message, int columns) {
  columns = std::max(columns, 8);
  std::string out;
  std::size_t start = 0;
  while (start <= message.size()) {
    std::size_t end = message.find('\n', start);
    if (end == std::string::npos) end = message.size();
    // One line of the message: words laid out greedily.
    std::string line;
    int used = 0;
    auto flush = [&] {
      out += line;
      out += '\n';
      line.clear();
      used = 0;
    };
    std::size_t pos = start;
    while (pos < end) {
      std::size_t space = message.find(' ', pos);
      if (space == std::string::npos || space > end) space = end;
      std::vector<std::string> chars = Characters(message.substr(pos, space - pos));
      pos = space + 1;
      if (chars.empty()) continue;
      int length = static_cast<int>(chars.size());
      if (used > 0 && used + 1 + length > columns) flush();
      if (used > 0) {
        line += ' ';
        ++used;
      }
      // A word longer than the room left is cut, after a '/' in the latter half of the room
      // where there is one.
      std::size_t i = 0;
      while (static_cast<int>(chars.size() - i) > columns - used) {
        int room = columns - used;
        int cut = room;
        for (int k = room; k > room / 2; --k)
          if (chars[i + static_cast<std::size_t>(k) - 1] == "/") {
            cut = k;
            break;
          }
        for (int k = 0; k < cut; ++k) line += chars[i + static_cast<std::size_t>(k)];
        i += static_cast<std::size_t>(cut);
        flush();
      }
      for (; i < chars.size(); ++i, ++used) line += chars[i];
    }
    flush();
    start = end + 1;
  }
  out.pop_back();  // the last line's break
  return out;
}

struct GameWindow::Impl {
  explicit Impl(pf::Engine& e) : engine(e), audio(e.log(), AssetDir() + "/sounds") {}
  ~Impl() {
    if (engine.audioBackend() == &audio) engine.SetAudioBackend(nullptr);
    renderer.reset();
    canvas.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
  }

  // The letterbox of the window's present size.
  Letterbox CurrentBox() const {
    SDL_Point points{kLogicalWidth, kLogicalHeight};
    SDL_GetWindowSize(window, &points.x, &points.y);
    return Letterbox::Fit(canvas->PixelSize(), points);
  }

  // A pointer position in window units as a world point (origin at the screen's centre, y up).
  // False on the letterbox's bars.
  bool ToWorld(int x, int y, pf::Vec2& world) const {
    pf::Vec2 logical;
    bool inside = CurrentBox().ToLogical(static_cast<float>(x), static_cast<float>(y), logical);
    world = {logical.x - kLogicalWidth / 2.0f, kLogicalHeight / 2.0f - logical.y};
    return inside;
  }

  pf::Object* EditedField() const {
    pf::Scene* scene = engine.scene();
    pf::Object* o = scene && editing ? scene->ById(editing) : nullptr;
    return o && o->Get<pf::InputField>() && o->ActiveInHierarchy() ? o : nullptr;
  }

  void StopEditing(bool commit) {
    if (pf::Object* field = EditedField(); field && commit) engine.PostText(field, editText);
    editing = 0;
    editText.clear();
    composing.clear();
    SDL_StopTextInput();
  }

  // Text the player typed (or the input method committed), kept within the field's limit.
  void Typed(const char* typed) {
    composing.clear();
    pf::Object* field = EditedField();
    if (!field) return;
    editText = pf::InputField::Cut(editText + typed, field->Get<pf::InputField>()->characterLimit);
  }

  // Where the input method shows what it composes and its candidates: over the field, in the
  // window's units.
  void PlaceCandidates(const pf::Object& field) {
    const Letterbox box = CurrentBox();
    const pf::Object::Bounds b = field.WorldBounds();
    auto toWindow = [&box](float x, float y) {
      float px = static_cast<float>(box.viewport.x) + (x + kLogicalWidth / 2.0f) * box.scale;
      float py = static_cast<float>(box.viewport.y) + (kLogicalHeight / 2.0f - y) * box.scale;
      return SDL_Point{static_cast<int>(px / box.pixelsPerPoint),
                       static_cast<int>(py / box.pixelsPerPoint)};
    };
    SDL_Point topLeft = toWindow(b.left, b.top), bottomRight = toWindow(b.right, b.bottom);
    SDL_Rect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextInputRect(&rect);
  }

  void PointerDown(pf::Vec2 world) {
    pf::Scene* scene = engine.scene();
    pf::Object* hit = scene ? scene->HitTest(world) : nullptr;
    if (editing && (!hit || hit->id() != editing)) StopEditing(true);
    if (hit && hit->Get<pf::InputField>() && !editing) {
      editing = hit->id();
      editText = hit->Get<pf::InputField>()->text();
      PlaceCandidates(*hit);
      SDL_StartTextInput();
    }
    engine.PostPointerDown(world);
    pointerDown = true;
  }

  void Key(const SDL_KeyboardEvent& k) {
    SDL_Keycode key = k.keysym.sym;
    if (editing) {
      if (!composing.empty()) return;  // the input method's own keys while it composes
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        StopEditing(true);
      else if (key == SDLK_ESCAPE)
        StopEditing(false);
      else if (key == SDLK_BACKSPACE && !editText.empty()) {
        // Drop the last UTF-8 character.
        std::size_t i = editText.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(editText[i]) & 0xC0) == 0x80) --i;
        editText.erase(i);
      }
      return;
    }
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !k.repeat) engine.PostBack();
  }

  // Touches reach here as SDL's mouse events (its default): a finger presses, drags and lifts
  // as the left button does.
  bool Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          closed = true;
          break;
        case SDL_WINDOWEVENT:
          redraw = true;  // exposed, resized, shown: the last picture may be gone
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          if (canvas) canvas->Invalidate();
          redraw = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) {
            if (ToWorld(e.button.x, e.button.y, pointer)) PointerDown(pointer);
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && pointerDown) {
            pf::Vec2 w;
            ToWorld(e.button.x, e.button.y, w);
            engine.PostPointerUp(w);
            pointerDown = false;
          }
          break;
        case SDL_MOUSEMOTION:
          // Outside the letterbox too: a drag goes on past the screen's edge.
          ToWorld(e.motion.x, e.motion.y, pointer);
          if (pointerDown) engine.PostPointerMove(pointer);
          break;
        case SDL_MOUSEWHEEL: {
          float notches = e.wheel.preciseY;
          if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
          if (notches != 0) engine.PostWheel(pointer, notches);
          break;
        }
        case SDL_KEYDOWN:
          Key(e.key);
          break;
        case SDL_TEXTINPUT:
          if (editing) Typed(e.text.text);
          break;
        case SDL_TEXTEDITING:
          // A syllable the input method is still composing (Korean): shown, not yet typed.
          if (editing) composing = e.edit.text;
          break;
        default:
          break;
      }
    }
    if (editing && !EditedField()) StopEditing(false);
    return !closed;
  }

  // Brings the canvas up to the scene as it is now, at the window's present size; true when
  // its picture changed.
  bool Compose() {
    Letterbox box = CurrentBox();
    if (!(box == shownBox)) {
      std::string error;
      if (!canvas->Resize(box, error)) {
        engine.log().Write(error);
        return false;
      }
      shownBox = box;
      redraw = true;
    }
    renderer->SetEditing(editing, editText, composing);
    return canvas->Update(renderer->Build(engine, box.scale));
  }

  // Shows the scene in the window, unless it shows exactly what it showed.
  void Present() {
    if (!Compose() && !redraw) return;
    canvas->Present(std::exchange(redraw, false));
  }

  // Saves the picture the window shows now, at its size in the window.
  bool Screenshot(const std::string& path, std::string& error) {
    Compose();
    SDL_Surface* s = canvas->ReadPixels();
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = "cannot save the screenshot " + path + ": " + SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return ok;
  }

  pf::Engine& engine;
  MixerAudio audio;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;  // none: the software canvas draws on the window's surface
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<SceneRenderer> renderer;
  Letterbox shownBox{0, {0, 0, 0, 0}, {0, 0}, 0};  // none yet
  std::uint64_t editing = 0;                       // the input field being typed into
  std::string editText;
  std::string composing;  // what the input method is composing, not yet typed
  bool pointerDown = false;
  pf::Vec2 pointer{};  // the pointer's last world point: where the wheel turns
  bool closed = false;
  bool redraw = true;  // the window must be shown again whatever the scene shows
};

GameWindow::GameWindow(pf::Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
GameWindow::~GameWindow() = default;

bool GameWindow::Open(std::string& error) {
  Impl& m = *impl_;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Point size = FitWindow();
  m.window = SDL_CreateWindow("tapbreak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m.window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(m.window, kLogicalWidth / 4, kLogicalHeight / 4);
  // The graphics card's renderer where there is one; else, or where OpenGL is only emulated on
  // the processor (no graphics driver, or Xvfb), the software canvas, which costs a fraction
  // of what emulated OpenGL does for these flat pictures. SDL_RENDER_DRIVER chooses by hand
  // ("software": the software canvas).
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!driver || std::string(driver) != "software") {
    m.sdlRenderer =
        SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m.sdlRenderer && SoftwareGl(m.sdlRenderer) && !driver) {
      SDL_DestroyRenderer(m.sdlRenderer);
      m.sdlRenderer = nullptr;
    }
  }
  SDL_RendererInfo info;
  if (m.sdlRenderer && SDL_GetRendererInfo(m.sdlRenderer, &info) == 0) {
    m.canvas = std::make_unique<TextureCanvas>(m.sdlRenderer);
    m.engine.log().Write(std::string("drawing with SDL's ") + info.name + " renderer");
  } else {
    // The window's own surface, not an OpenGL texture standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m.canvas = std::make_unique<SurfaceCanvas>(m.window);
    m.engine.log().Write("drawing in software on the window's surface");
  }
  m.renderer = std::make_unique<SceneRenderer>(*m.canvas, m.engine.log(), AssetDir() + "/sprites");
  if (!m.renderer->Open(error)) return false;
  SDL_StopTextInput();
  if (m.audio.Open()) m.engine.SetAudioBackend(&m.audio);
  return true;
}

bool GameWindow::PumpEvents() { return impl_->Pump(); }
void GameWindow::PollSound() { impl_->audio.Poll(); }
void GameWindow::Present() { impl_->Present(); }
std::size_t GameWindow::redrawnPixels() const {
  return impl_->canvas ? impl_->canvas->redrawnPixels() : 0;
}

void GameWindow::Resize(int width, int height) {
  SDL_SetWindowSize(impl_->window, width, height);
  PumpEvents();
}

void GameWindow::AfterFrame() {
  PumpEvents();
  PollSound();
  Present();
}

std::string GameWindow::SaveScreenshot(const std::string& file) {
  std::string error;
  impl_->Screenshot(file, error);
  return error;
}

SdlSession::SdlSession() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  ok = true;
}

SdlSession::~SdlSession() {
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
}

namespace {

// Runs `frames` frames as fast as they draw, or (frames < 0) plays in real time at 60 frames
// per second until the player closes the window or the game quits.
void PlayLoop(pf::Engine& engine, GameWindow& window, long long frames) {
  using Clock = std::chrono::steady_clock;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pf::kFrameSeconds));
  auto next = Clock::now();
  bool paced = frames < 0;
  for (long long n = 0; frames < 0 || n < frames; ++n) {
    if (!window.PumpEvents()) break;
    window.PollSound();
    engine.Frame();
    window.Present();
    if (engine.app().quitRequested()) break;
    if (!paced) continue;
    next += period;
    auto now = Clock::now();
    if (now > next + 10 * period) next = now;  // fell far behind: do not race to catch up
    std::this_thread::sleep_until(next);
  }
}

}  // namespace

int RunWindow(const Options& options) {
  bool interactive = !options.frames && !options.script;
  std::ifstream script;
  if (options.script) {
    script.open(*options.script);
    if (!script) {
      std::fprintf(stderr, "error: cannot read the script %s\n", options.script->c_str());
      return Driver::kScriptError;
    }
  }
  SdlSession sdl;
  if (!sdl.ok) {
    ShowFatal(sdl.error, false);
    return Driver::kScriptError;
  }
  std::unique_ptr<pf::Store> store;
  try {
    store = OpenStore(options);
  } catch (const std::exception& e) {
    ShowFatal(e.what(), interactive);
    return Driver::kScriptError;
  }
  auto engine = MakeGameEngine(*store, options);
  if (!options.script) engine->SetSoundLogging(false);  // nothing reads it without a script
  int status = Driver::kOk;
  {
    GameWindow window(*engine);
    std::string error;
    if (!window.Open(error)) {
      ShowFatal(error, interactive);
      return Driver::kScriptError;
    }
    try {
      if (options.script) {
        status = Driver(*engine, std::cout, std::cerr, &window).Run(script);
      } else {
        engine->LoadScene(engine->HasScene("Title") ? "Title" : "Main");
        engine->AfterCallback();
      }
      if (status == Driver::kOk && (options.frames || !options.script))
        PlayLoop(*engine, window, options.frames ? *options.frames : -1);
    } catch (const std::exception& e) {
      ShowFatal(e.what(), interactive);
      return Driver::kScriptError;
    }
    if (options.screenshot && status == Driver::kOk) {
      std::string why = window.SaveScreenshot(*options.screenshot);
      if (!why.empty()) {
        std::fprintf(stderr, "error: %s\n", why.c_str());
        status = Driver::kScriptError;
      }
    }
  }
  // Leaving saves, as the game's own quit does.
  try {
    store->Save();
  } catch (const std::exception& e) {
    ShowFatal(std::string("cannot save the game: ") + e.what(), interactive);
    status = Driver::kScriptError;
  }
  return status;
}

}  // namespace tb
