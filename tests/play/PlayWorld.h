#pragma once
// A tiny game world for the play screen's tests: an in-memory store, the engine with the game
// installed, and the scene "Main" loaded and stepped frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "play/ClickScreen.h"
#include "state/DataCtrl.h"
#include "state/StateKeys.h"
#include "state/Things.h"

namespace tbtest {

class PlayWorld {
 public:
  // The game with `settings` as the program's settings file gives them (none: no links, no
  // gift codes).
  explicit PlayWorld(std::unique_ptr<pf::Store> store = std::make_unique<pf::Store>(),
                     tb::GameSettings settings = {})
      : store_(std::move(store)), engine_(*store_, 7), keys_(*store_) {
    engine_.log().SetEcho(false);
    tb::InstallGame(engine_, std::move(settings));
    if (!engine_.HasScene("Title")) engine_.AddSceneBuilder("Title", [](pf::Scene&) {});
    keys_.UpdateInfo177.Set(0);  // the update notice would cover the play field
  }

  // Stored values to hold before the scene loads (the same store the game uses).
  tb::StateKeys& keys() { return keys_; }
  pf::Store& store() { return *store_; }
  pf::Engine& engine() { return engine_; }
  pf::Scene& scene() { return *engine_.scene(); }

  // Loads "Main"; the scene starts and takes its first frame step in the next frame.
  void Load() {
    engine_.LoadScene("Main");
    engine_.AfterCallback();
  }
  // Loads and runs the first frame (scene start and first frame step).
  void Start() {
    Load();
    Frame();
  }
  // Starts the scene for taps on a thing too big to break (the chopstick, whose maximum HP the
  // frame step copies), with the sound log emptied.
  void StartUnbreakable() {
    Start();
    d().MaxHp(1).Set(1e30);
    d().maxHp.Set(1e30f);
    cs().HpSlider->SetMax(1e30f);
    Sounds();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }

  tb::ClickScreen& cs() { return *tb::ClickScreen::clickScreen; }
  tb::DataCtrl& d() { return *tb::DataCtrl::dataCtrl; }

  // Fever on or off as the frame step's fever check would leave it: the flag, the gauge and
  // the fever power (power x gloves x 2).
  void SetFever(bool on) {
    tb::ClickScreen::isFever = on;
    cs().FeverSlider->SetValue(on ? 100 : 0);
    cs().feverPower = d().power.Get() * d().glovesBuff.Get() * 2;
  }

  // The gold-bar mode as a player starts it: a full charge, a frame for the gauge to show it,
  // the button, and the frame whose step shows the mode object. Taps are taken again 0.2 s
  // after the button.
  void StartGoldBarMode() {
    d().goldBarHp.Set(300);
    Frame();
    engine_.CallOperation("ClickScreen.GoldBarModeOn");
    Frame();
  }

  // Only thing `n` flagged (0 the gold bar).
  void SelectOnly(int n) {
    for (int t = 0; t <= tb::kThingCount; ++t) d().Is(t).Set(t == n ? 1 : 0);
  }
  // The flags that are not 0, the gold bar's included.
  int FlaggedCount() {
    int flagged = 0;
    for (int t = 0; t <= tb::kThingCount; ++t) flagged += d().Is(t).Get() != 0;
    return flagged;
  }

  // A tap between frames, as the auto-breaking routine makes it.
  void Tap() { engine_.CallOperation("ClickScreen.ScreenClick"); }
  // A player's tap on the tap area, delivered in the next frame.
  void TapTapArea() {
    pf::Object* area = scene().Find("TapArea");
    pf::Vec3 p = area->WorldPosition();
    engine_.PostPointerDown({p.x, p.y});
    engine_.PostPointerUp({p.x, p.y});
  }

  // Live copies (not templates) named `name`.
  int CountShown(const std::string& name) {
    int n = 0;
    for (pf::Object* o : scene().objects())
      if (o && o->name() == name && o->ActiveInHierarchy()) ++n;
    return n;
  }
  const std::string& PlayerAniTrigger() { return cs().PlayerAni->lastTrigger(); }
  // The sound log since the last call, "source action" per entry.
  std::vector<std::string> Sounds() { return engine_.TakeSoundLog(); }
  bool Played(const std::vector<std::string>& log, const std::string& entry) {
    for (auto& e : log)
      if (e == entry) return true;
    return false;
  }

 private:
  std::unique_ptr<pf::Store> store_;
  pf::Engine engine_;
  tb::StateKeys keys_;
};

}  // namespace tbtest
