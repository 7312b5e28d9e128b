/*
 * Derives the planet view anew in each frame from stored values: ZoomInOut only flips `zoomOut`,
 * and the next Zoom brings icon, figure and text anchors into line with it. Update runs
 * ZoomBtnOnOff first, so a lost selection resets `zoomOut` before Zoom reads it and the figure
 * returns to normal in the same frame. The zoomed-out placement depends on the selected thing and,
 * for some things, its level.
 */
#include "play/ZoomManager.h"

#include <array>

#include "platform/Ui.h"
#include "play/ClickScreen.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// The DataCtrl instance must exist before the first call, since the pointer is dereferenced
// directly.
DataCtrl& D() { return *DataCtrl::dataCtrl; }

constexpr int kUniThing10 = 23;  // asteroid
constexpr int kUniThing11 = 24;  // planet
constexpr int kUniThing12 = 25;  // star
constexpr int kUniThing13 = 26;  // black hole

// The first planet thing whose selection flag is 1, in the order asteroid, planet, star,
// black hole; 0 for none.
int SelectedPlanetThing() {
  for (int n : {kUniThing10, kUniThing11, kUniThing12, kUniThing13})
    if (D().Is(n).Get() == 1) return n;
  return 0;
}

// The figure's place in the zoomed-out view: local position (x, y) and scale.
struct Placement {
  float x, y, scale;
};
// Indexed by level minus 1, the figure shrinking as the level rises: level 3 takes {0.03, 0.84,
// 0.07}.
constexpr std::array<Placement, 4> kAsteroid{{{0.05f, 0.9f, 0.2f},
                                              {0.05f, 0.9f, 0.13f},
                                              {0.03f, 0.84f, 0.07f},
                                              {0.01f, 0.8f, 0.04f}}};
constexpr Placement kHidden{0.01f, 0.8f, 0};  // planet and star: the figure vanishes
constexpr Placement kBlackHole{0.05f, 0.42f, 0.07f};

// The zoomed-out figure placement; none leaves the figure as it is.
const Placement* ZoomedOutPlacement() {
  const int thing = SelectedPlanetThing();
  if (thing == kUniThing10) {
    const int lv = D().UniThing10Lv.Get();
    // The range test guards the index: level 2 reads entry 1, while level 0 or 5 gives null
    // instead of reading outside the table.
    return lv >= 1 && lv <= 4 ? &kAsteroid[static_cast<std::size_t>(lv - 1)] : nullptr;
  }
  if (thing == kUniThing11) {
    const int lv = D().UniThing11Lv.Get();
    // Levels 1 to 4 share one placement, but a level outside them still leaves the figure where it
    // was.
    return lv >= 1 && lv <= 4 ? &kHidden : nullptr;
  }
  if (thing == kUniThing12) return &kHidden;
  if (thing == kUniThing13) return &kBlackHole;
  return nullptr;
}

constexpr pf::Vec3 kNormalFigure{0, -1.367f, 0};
constexpr float kNormalScale = 0.5199945f;
constexpr float kNormalTextHeight = 101;
constexpr float kZoomedOutTextHeight = 255;

void SetIcon(pf::Object* button, const char* sprite) {
  if (!button) return;
  if (auto* image = button->Get<pf::Image>()) image->SetSprite(sprite);
}

}  // namespace

void ZoomManager::Awake() {
  Expose("ZoomManager.ZoomInOut", [this] { ZoomInOut(); });
  Expose("ZoomManager.ZoomBtnOnOff", [this] { ZoomBtnOnOff(); });
  Expose("ZoomManager.Zoom", [this] { Zoom(); });
  Expose("ZoomManager.RandomBoxDisappearInPlanet", [this] { RandomBoxDisappearInPlanet(); });
}

void ZoomManager::Start() { D().zoomOut.Set(0); }

void ZoomManager::Update() {
  ZoomBtnOnOff();
  Zoom();
  RandomBoxDisappearInPlanet();
}

void ZoomManager::ZoomBtnOnOff() {
  const bool planet = SelectedPlanetThing() != 0;
  if (ZoomBtn) ZoomBtn->SetActive(planet);
  // Only the flag of the current stance is written; the other keeps its last value.
  if (PlayerAni) PlayerAni->SetBool(ClickScreen::isFever ? "FeverIdleMoon_b" : "IdleMoon_b", planet);
  // Written in each frame without a selection, so a planet thing selected later starts in the
  // normal view.
  if (!planet) D().zoomOut.Set(0);
}

void ZoomManager::Zoom() {
  const int view = D().zoomOut.Get();
  if (view == 1) {
    SetIcon(ZoomBtn, "btn_icon_expand");
    // Without a placement only the figure stays put; the icon and the text anchors still change.
    if (const Placement* p = ZoomedOutPlacement()) PlaceFigure({p->x, p->y, 0}, p->scale);
    PlaceTextAnchors(kZoomedOutTextHeight);
  } else if (view == 0) {
    SetIcon(ZoomBtn, "btn_icon_reduce");
    // Also runs with no planet thing selected, so in this view a local position or scale set
    // elsewhere is overwritten at the next Zoom.
    PlaceFigure(kNormalFigure, kNormalScale);
    PlaceTextAnchors(kNormalTextHeight);
  }
}

void ZoomManager::RandomBoxDisappearInPlanet() {
  if (!RandomBoxPos) return;
  const int planet = D().isPlanet.Get();
  if (planet == 0) RandomBoxPos->SetActive(true);
  else if (planet == 1) RandomBoxPos->SetActive(false);
}

void ZoomManager::ZoomInOut() {
  AudioManager* audio = AudioManager::audioManager;
  // Any condition but 1 refuses before `zoomOut` is touched.
  if (D().thingCondition.Get() != 1) {
    if (audio) audio->btnNoEffectPlay();
    return;
  }
  const int view = D().zoomOut.Get();
  if (view == 0) D().zoomOut.Set(1);
  else if (view == 1) D().zoomOut.Set(0);
  if (audio) audio->btnClickEffectPlay();
}

void ZoomManager::PlaceFigure(pf::Vec3 position, float scale) {
  if (!PlayerAni) return;
  pf::Object& figure = PlayerAni->object();
  figure.SetLocalPosition(position);
  figure.SetLocalScale({scale, scale, 0});
}

void ZoomManager::PlaceTextAnchors(float height) {
  if (DamageTextSpawnPos) DamageTextSpawnPos->SetLocalPosition({177, height, 0});
  if (RewardTextSpawnPos) RewardTextSpawnPos->SetLocalPosition({-211, height, 0});
}

}  // namespace tb
