// The window's drawing: a frame of the play screen's busiest kind, 150 flying pictures (broken
// parts, coins, boxes) turning and moving over the background and 40 texts. Where no display
// is open, SDL's dummy video driver and the software renderer stand in.
#ifdef TAPBREAK_WINDOW
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/window/Window.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace {

const char* kFlying[] = {"broken_Lumber01", "broken_Brick02", "coin", "randombox", "broken_BegaStone0201", "gem"};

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
    o->SetLocalPosition({static_cast<float>((i % 2) * 280 - 140), static_cast<float>(480 - i * 24), 0});
    auto* t = o->Add<pf::Text>();
    t->SetFontSize(24);
    t->SetText(i % 3 ? "X " + std::to_string(1000 + i * 37) + "개 격파" : "<color=yellow>-" + std::to_string(i * 12345) + "</color>");
  }
}

// state.range(0): how many of the 40 texts change in every frame.
void BM_WindowFrame150Flying40Texts(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  tb::SdlSession sdl;
  if (!sdl.ok) {
    state.SkipWithError(sdl.error.c_str());
    return;
  }
  pf::Store store;
  pf::Engine engine(store);
  engine.log().SetEcho(false);
  engine.AddSceneBuilder("Busy", BuildBusyScene);
  engine.LoadScene("Busy");
  engine.AfterCallback();
  tb::GameWindow window(engine);
  std::string error;
  if (!window.Open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<pf::Object*> flying, labels;
  for (pf::Object* o : engine.scene()->objects()) {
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
      labels[i]->Get<pf::Text>()->SetText("-" + std::to_string(frame * 40 + i));
    window.Present();
  };
  // A spinning part has shown every turn after 200 frames: from then on the play goes steadily.
  for (int i = 0; i < 200; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(BM_WindowFrame150Flying40Texts)->Arg(0)->Arg(5)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
