#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Ui.h"

namespace {

static void BM_EmptyFrame(benchmark::State& state) {
  pf::Store store;
  pf::Engine engine(store);
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_EmptyFrame);

// A flying part: thrown with a spin at start, fades every frame, thrown again from the top
// when it reaches the catcher (so the scene stays busy).
class Flyer : public pf::Component {
 public:
  void Start() override {
    body_ = object().Get<pf::Body>();
    image_ = object().Get<pf::Image>();
    Throw();
  }
  void Update() override {
    pf::Color c = image_->color();
    c.a = c.a > 0 ? c.a - engine().deltaTime() : 1;
    image_->SetColor(c);
  }
  void OnCollision(const std::string& tag) override {
    if (tag != "DestroyBox") return;
    object().SetWorldPosition({engine().random().Range(-250.0f, 250.0f), 400, 0});
    body_->SetVelocity({0, 0});
    Throw();
  }

 private:
  void Throw() {
    body_->AddImpulse({engine().random().Range(-200.0f, 200.0f), engine().random().Range(500.0f, 700.0f)});
    body_->AddTorqueImpulse(1000000);
  }
  pf::Body* body_ = nullptr;
  pf::Image* image_ = nullptr;
};

// A text that fades and ticks a repeating timer and a routine.
class Fader : public pf::Component {
 public:
  void Start() override {
    text_ = object().Get<pf::Text>();
    InvokeRepeating("Tick", 0.1, 0.1, [this] { ++ticks_; });
    StartRoutine("Pulse", Pulse());
  }
  void Update() override {
    pf::Color c = text_->color();
    c.a = c.a > 0 ? c.a - 0.7f * engine().deltaTime() : 1;
    text_->SetColor(c);
  }

 private:
  pf::Routine Pulse() {
    for (;;) {
      co_await pf::WaitSeconds{0.05};
      text_->SetFontSize(text_->fontSize() == 32 ? 33 : 32);
    }
  }
  pf::Text* text_ = nullptr;
  int ticks_ = 0;
};

void BuildBusyScene(pf::Scene& s) {
  pf::Object* catcher = s.Create("Catcher");
  catcher->SetTag("DestroyBox");
  catcher->SetLocalPosition({0, -560, 0});
  catcher->SetSize({2000, 100});
  pf::BodyDef sensor;
  sensor.isStatic = true;
  sensor.sensor = true;
  catcher->Add<pf::Body>(sensor);
  pf::Object* parts = s.Create("Parts");
  for (int i = 0; i < 150; ++i) {
    pf::Object* o = s.Create("Part" + std::to_string(i), parts);
    o->SetLocalPosition({static_cast<float>(i % 15) * 30 - 210, static_cast<float>(i / 15) * 40, 0});
    o->SetSize({60, 40});
    pf::BodyDef def;
    def.mass = 1;
    def.linearDrag = 0.2f;
    def.maxAngularSpeed = 720;
    o->Add<pf::Body>(def);
    o->Add<pf::Image>();
    o->Add<Flyer>();
  }
  pf::Object* texts = s.Create("Texts");
  for (int i = 0; i < 50; ++i) {
    pf::Object* o = s.Create("Text" + std::to_string(i), texts);
    o->Add<pf::Text>()->SetText("-1");
    o->Add<Fader>();
  }
}

// One frame of a busy play screen: 200 scripted components (150 on bodies) and 150 dynamic
// bodies in flight with a catcher, physics included.
static void BM_FrameBusyScene(benchmark::State& state) {
  pf::Store store;
  pf::Engine engine(store);
  engine.AddSceneBuilder("Busy", BuildBusyScene);
  engine.LoadScene("Busy");
  for (int i = 0; i < 120; ++i) engine.Frame();  // past the first throws
  for (auto _ : state) engine.Frame();
  state.counters["bodies"] = static_cast<double>(engine.scene()->physics().BodyCount());
}
BENCHMARK(BM_FrameBusyScene)->Unit(benchmark::kMicrosecond);

class PanelScript : public pf::Component {
 public:
  void Awake() override { Expose("Panel" + object().name() + ".Open", [] {}); }
};

// 200 panels of 10 objects, each with a UI component; every panel has a script.
void BuildBigScene(pf::Scene& s) {
  for (int p = 0; p < 200; ++p) {
    pf::Object* panel = s.Create(std::to_string(p));
    panel->SetSize({400, 300});
    panel->Add<pf::Image>();
    panel->Add<PanelScript>();
    for (int c = 0; c < 9; ++c) {
      pf::Object* o = s.Create("Item" + std::to_string(c), panel);
      o->SetLocalPosition({0, static_cast<float>(c) * 30, 0});
      o->SetSize({300, 28});
      if (c % 2) {
        o->Add<pf::Text>()->SetText("Level 1");
      } else {
        o->Add<pf::Image>();
      }
    }
  }
}

// Loading a scene of 2,000 objects over the same scene: the old objects' destroy
// callbacks and removal, then the new ones built and woken.
static void BM_LoadScene2000Objects(benchmark::State& state) {
  pf::Store store;
  pf::Engine engine(store);
  engine.AddSceneBuilder("Big", BuildBigScene);
  engine.LoadScene("Big");
  engine.Frame();
  for (auto _ : state) {
    engine.LoadScene("Big");
    engine.AfterCallback();  // performs the load at once, as after an operation
  }
  state.counters["objects"] = static_cast<double>(engine.scene()->objects().size());
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
