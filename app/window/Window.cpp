#include "app/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/driver/Program.h"
#include "app/window/MixerAudio.h"
#include "app/window/SceneRenderer.h"
#include "platform/Object.h"
#include "platform/Scene.h"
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
  double scale = std::min({1.0, usable.w * 0.95 / kLogicalWidth, (usable.h - 40) * 0.95 / kLogicalHeight});
  scale = std::max(scale, 0.25);
  return {static_cast<int>(kLogicalWidth * scale), static_cast<int>(kLogicalHeight * scale)};
}

// Whether the renderer is OpenGL drawn by a software rasteriser (Mesa's llvmpipe or softpipe).
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = glGetString ? glGetString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string r = reinterpret_cast<const char*>(name);
  return r.find("llvmpipe") != std::string::npos || r.find("softpipe") != std::string::npos ||
         r.find("Software Rasterizer") != std::string::npos;
}

void ShowFatal(const std::string& message, bool interactive) {
  std::fprintf(stderr, "error: %s\n", message.c_str());
  if (interactive) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tapbreak", message.c_str(), nullptr);
}

}  // namespace

struct GameWindow::Impl {
  explicit Impl(pf::Engine& e) : engine(e), audio(e.log(), AssetDir() + "/sounds") {}
  ~Impl() {
    if (engine.audioBackend() == &audio) engine.SetAudioBackend(nullptr);
    renderer.reset();
    if (target) SDL_DestroyTexture(target);
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
  }

  // A point in logical pixels (SDL converts window points with the logical size) in world
  // pixels: origin at the screen's centre, y up. False outside the letterbox.
  static bool ToWorld(int lx, int ly, pf::Vec2& world) {
    world = {static_cast<float>(lx - kLogicalWidth / 2.0), static_cast<float>(kLogicalHeight / 2.0 - ly)};
    return lx >= 0 && lx <= kLogicalWidth && ly >= 0 && ly <= kLogicalHeight;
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

  // Where the input method shows its candidates: just below the field, in window pixels.
  void PlaceCandidates(const pf::Object& field) {
    pf::Object::Bounds b = field.WorldBounds();
    int x = 0, y = 0, right = 0, bottom = 0;
    SDL_RenderLogicalToWindow(sdlRenderer, b.left + kLogicalWidth / 2.0f, kLogicalHeight / 2.0f - b.top, &x, &y);
    SDL_RenderLogicalToWindow(sdlRenderer, b.right + kLogicalWidth / 2.0f, kLogicalHeight / 2.0f - b.bottom,
                              &right, &bottom);
    SDL_Rect rect{x, y, right - x, bottom - y};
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
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) StopEditing(true);
      else if (key == SDLK_ESCAPE) StopEditing(false);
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

  // Draws the scene on the current target at the logical size.
  void DrawScene() {
    SDL_SetRenderDrawColor(sdlRenderer, 16, 18, 28, 255);
    SDL_RenderClear(sdlRenderer);
    renderer->SetEditing(editing, editText, composing);
    renderer->Draw(engine);
  }

  // Draws the scene into the window, letterboxed, unless it shows exactly what it showed.
  void Present() {
    renderer->SetEditing(editing, editText, composing);  // what the signature weighs
    std::uint64_t signature = renderer->Signature(engine) ^ (editing ? 0x9e3779b97f4a7c15ull * (1 + (SDL_GetTicks() / 500) % 2) : 0);
    if (!redraw && signature == shown) return;
    shown = signature;
    redraw = false;
    DrawScene();
    SDL_RenderPresent(sdlRenderer);
  }

  // Draws the scene anew into a picture of the logical size and saves it.
  bool Screenshot(const std::string& path, std::string& error) {
    SDL_SetRenderTarget(sdlRenderer, target);
    DrawScene();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(sdlRenderer, nullptr);
    if (ok) ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = "cannot save the screenshot " + path + ": " + SDL_GetError();
    if (s) SDL_FreeSurface(s);
    redraw = true;
    return ok;
  }

  pf::Engine& engine;
  MixerAudio audio;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  SDL_Texture* target = nullptr;
  std::unique_ptr<SceneRenderer> renderer;
  std::uint64_t editing = 0;  // the input field being typed into
  std::string editText;
  std::string composing;  // what the input method is composing, not yet typed
  bool pointerDown = false;
  pf::Vec2 pointer{};  // the pointer's last world point: where the wheel turns
  bool closed = false;
  bool redraw = true;        // the window must be drawn whatever the scene shows
  std::uint64_t shown = 0;   // the signature of the picture on show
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
  m.sdlRenderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (m.sdlRenderer && SoftwareGl(m.sdlRenderer) && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    // OpenGL emulated on the processor (no graphics card, or Xvfb) costs several times what
    // SDL's own software renderer does for these flat pictures.
    SDL_DestroyRenderer(m.sdlRenderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    m.sdlRenderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!m.sdlRenderer) m.sdlRenderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  if (!m.sdlRenderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m.sdlRenderer, &info) == 0)
    m.engine.log().Write(std::string("drawing with SDL's ") + info.name + " renderer");
  // SDL letterboxes the logical screen in the window and gives pointer events in its pixels.
  SDL_RenderSetLogicalSize(m.sdlRenderer, kLogicalWidth, kLogicalHeight);
  m.target = SDL_CreateTexture(m.sdlRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               kLogicalWidth, kLogicalHeight);
  if (!m.target) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  m.renderer = std::make_unique<SceneRenderer>(m.sdlRenderer, m.engine.log(), AssetDir() + "/sprites");
  if (!m.renderer->Open(error)) return false;
  SDL_StopTextInput();
  if (m.audio.Open()) m.engine.SetAudioBackend(&m.audio);
  return true;
}

bool GameWindow::PumpEvents() { return impl_->Pump(); }
void GameWindow::PollSound() { impl_->audio.Poll(); }
void GameWindow::Present() { impl_->Present(); }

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
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(pf::kFrameSeconds));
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
