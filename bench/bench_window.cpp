// The window's drawing at two window sizes: full size (576 x 1024) and scaled to fit a
// 1,080-pixel-tall screen (555 x 987, the window's first size there). Measured: a frame of the
// play screen's busiest kind, 150 flying pictures (broken parts, coins, boxes) turning and
// moving over the background and 40 texts; and a frame of the idle title, whose prompt pulses.
// Where no display is open, SDL's dummy video driver and the software renderer stand in (the
// picture is then not sent to a screen).
#ifdef TAPBREAK_WINDOW
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/GameSetup.h"
#include "app/window/Window.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace {

constexpr int kFullHeight = 1024;
constexpr int kScreen1080Height = 987;  // the window's height on a 1,080-pixel-tall screen

const char* kFlying[] = {"broken_Lumber01", "broken_Brick02",       "coin",
                         "randombox",       "broken_BegaStone0201", "gem"};

void BuildBusyScene(pf::Scene& scene) {
  scene.Create("Background")->Add<pf::Image>()->SetSprite("BgBasicMountain");
  scene.objects().back()->SetSize({576, 1024});
  pf::Object* thing = scene.Create("Thing");
  thing->SetSize({400, 400});
  thing->Add<pf::Image>()->SetSprite("Brick402");
  for (int i = 0; i < 150; ++i) {
    pf::Object* o = scene.Create("Flying");
    o->SetSize({90, 90});
    o->Add<pf::Image>()->SetSprite(kFlying[i % 6]);
  }
  for (int i = 0; i < 40; ++i) {
    pf::Object* o = scene.Create("Label");
    o->SetSize({260, 40});
    o->SetLocalPosition(
        {static_cast<float>((i % 2) * 280 - 140), static_cast<float>(480 - i * 24), 0});
    auto* t = o->Add<pf::Text>();
    t->SetFontSize(24);
    std::string amount = std::to_string(i * 12345);
    t->SetText(i % 3 ? "X " + std::to_string(1000 + i * 37) + "개 격파"
                     : "<color=yellow>-" + amount + "</color>");
  }
}

// SDL, an engine and a window of the height asked for (the width keeps the screen's shape).
struct WindowBench {
  std::unique_ptr<tb::SdlSession> sdl;
  pf::Store store;
  pf::Engine engine{store};
  std::unique_ptr<tb::GameWindow> window;
  std::string error;

  bool Open(int height) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdl = std::make_unique<tb::SdlSession>();
    if (!sdl->ok) {
      error = sdl->error;
      return false;
    }
    engine.log().SetEcho(false);
    window = std::make_unique<tb::GameWindow>(engine);
    if (!window->Open(error)) return false;
    window->Resize(static_cast<int>(std::lround(height * 576.0 / 1024)), height);
    return true;
  }
};

// state.range(0): how many of the 40 texts change in every frame; state.range(1): the window's
// height.
void BM_WindowFrame150Flying40Texts(benchmark::State& state) {
  WindowBench b;
  b.engine.AddSceneBuilder("Busy", BuildBusyScene);
  b.engine.LoadScene("Busy");
  b.engine.AfterCallback();
  if (!b.Open(static_cast<int>(state.range(1)))) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  std::vector<pf::Object*> flying, labels;
  for (pf::Object* o : b.engine.scene()->objects()) {
    if (o->name() == "Flying") flying.push_back(o);
    if (o->name() == "Label") labels.push_back(o);
  }
  int frame = 0;
  auto step = [&] {
    ++frame;
    for (std::size_t i = 0; i < flying.size(); ++i) {
      float t = frame * 0.02f + static_cast<float>(i);
      flying[i]->SetLocalPosition({260 * std::sin(t * 1.3f), 480 * std::cos(t * 0.7f), 0});
      flying[i]->SetLocalRotation(t * 90);
    }
    for (int i = 0; i < state.range(0); ++i)
      labels[static_cast<std::size_t>(i)]->Get<pf::Text>()->SetText(
          std::to_string(-(frame * 40 + i)));
    b.window->Present();
  };
  // A spinning part has shown every turn after 200 frames: from then on the play goes steadily.
  for (int i = 0; i < 200; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_WindowFrame150Flying40Texts)
    ->ArgsProduct({{0, 5, 40}, {kFullHeight, kScreen1080Height}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The title as the game shows it: one game frame and its picture. state.range(0): the window's
// height.
void BM_WindowIdleTitle(benchmark::State& state) {
  WindowBench b;
  tb::InstallGame(b.engine);
  b.engine.LoadScene("Title");
  b.engine.AfterCallback();
  if (!b.Open(static_cast<int>(state.range(0)))) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  // One pulse of the prompt has shown each of its sizes after 60 frames.
  for (int i = 0; i < 60; ++i) {
    b.engine.Frame();
    b.window->Present();
  }
  std::size_t redrawn = 0;
  for (auto _ : state) {
    b.engine.Frame();
    b.window->Present();
    redrawn += b.window->redrawnPixels();
  }
  state.counters["redrawn_px"] =
      benchmark::Counter(static_cast<double>(redrawn) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WindowIdleTitle)
    ->Arg(kFullHeight)
    ->Arg(kScreen1080Height)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
#endif
