#include "growth/BgSkinPanelManager.h"

#include <array>

#include "state/DataCtrl.h"
#include "state/Things.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The chosen backgrounds' pictures, `BG` 1 to 5.
constexpr std::array<const char*, 5> kBackgrounds{"BgBasicMountain", "BgCrossway", "BgTowercrane",
                                                  "BgMoon", "BgGod"};

// The effects of `BG` 1 to 5 on play: the random-box chance in percent and the bonus factor
// on hand-HP regeneration.
struct Effect {
  int randomBoxProbability;
  float RestoreHpBgBuff;
};
constexpr std::array<Effect, 5> kEffects{{{1, 0}, {2, 0.1f}, {3, 0.2f}, {1, 0}, {3, 0}}};

constexpr const char* kEmpty = "empty";
constexpr const char* kUniverseBg = "universebg";
constexpr const char* kUniverseBg02 = "universebg02";
constexpr std::array<const char*, 2> kPlanetAir{"planet03zoominair", "planet04zoominair"};

// One picture family of a planet thing: the same picture at every level (`any`), or one per
// level 1 to 4 (`byLevel`).
struct Family {
  const char* any;
  std::array<const char*, 4> byLevel;
};

struct PlanetThing {
  int number;  // thing number; its level key is `<Thing>Lv`
  Family zoomIn, zoomOut, broken;
};

constexpr int kAsteroid = 23, kPlanet = 24, kStar = 25, kBlackHole = 26;

// In the order in which the selection flags are tested.
constexpr std::array<PlanetThing, 4> kPlanetThings{{
    {kAsteroid,
     {"astroid01zoomin", {}},
     {nullptr, {"astroid01zoomout", "astroid02zoomout", "astroid03zoomout", "astroid04zoomout"}},
     {"astroid01zoomin", {}}},
    {kPlanet,
     {nullptr, {"Planet01zoomin", "Planet02zoomin", "Planet03zoomin", "Planet04zoomin"}},
     {nullptr, {"planet01zoomout", "planet02zoomout", "planet03zoomout", "planet04zoomout"}},
     {nullptr, {"planet01zoomin", "planet02zoomin", "planet03zoomin", "planet04zoomin"}}},
    {kStar,
     {nullptr, {"Sun01zoomin", "Sun02zoomin", "Sun03zoomin", "Sun04zoomin"}},
     {nullptr, {"sun01zoomout", "sun02zoomout", "sun03zoomout", "sun04zoomout"}},
     {nullptr, {"sun01zoomin", "sun02zoomin", "sun03zoomin", "sun04zoomin"}}},
    {kBlackHole, {"Blackhall01zoomin", {}}, {"blackhall01zoomout", {}}, {"blackhall01zoomin", {}}},
}};

// The first planet thing whose selection flag is 1, or null.
const PlanetThing* SelectedPlanetThing() {
  for (const PlanetThing& p : kPlanetThings)
    if (D().Is(p.number).Get() == 1) return &p;
  return nullptr;
}

// The planet thing whose Korean name the mode snapshot's `savedThingKind` holds, or null.
const PlanetThing* SavedPlanetThing() {
  const std::string saved = D().savedThingKind.Get();
  for (const PlanetThing& p : kPlanetThings)
    if (saved == kThings[static_cast<std::size_t>(p.number)].korean) return &p;
  return nullptr;
}

// The family's picture for `thing`; null without a thing or at a level outside 1 to 4 where
// the family depends on the level.
const char* Picture(const PlanetThing* thing, Family PlanetThing::*family) {
  if (!thing) return nullptr;
  const Family& f = thing->*family;
  if (f.any) return f.any;
  const int lv = D().Lv(thing->number).Get();
  return lv >= 1 && lv <= 4 ? f.byLevel[static_cast<std::size_t>(lv - 1)] : nullptr;
}

void Show(pf::Image* image, const char* sprite) {
  if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

void BgSkinPanelManager::Awake() {
  Expose("BgSkinPanelManager.BGCondition", [this] { BGCondition(); });
  Expose("BgSkinPanelManager.EffectByBG", [this] { EffectByBG(); });
}

void BgSkinPanelManager::Update() { BGCondition(); }

void BgSkinPanelManager::BGCondition() {
  const int planet = D().isPlanet.Get();
  if (planet == 0) {
    const int bg = D().BG.Get();
    if (bg >= 1 && bg <= 5) Show(BgImage, kBackgrounds[static_cast<std::size_t>(bg - 1)]);
    Show(PlanetBG, kEmpty);
    return;
  }
  if (planet != 1) return;
  PlanetLayer();
  MainPicture();
}

void BgSkinPanelManager::PlanetLayer() {
  DataCtrl& d = D();
  const int condition = d.thingCondition.Get();
  const int view = d.zoomOut.Get();
  const int goldBar = d.isGoldBar.Get();
  const PlanetThing* selected = SelectedPlanetThing();
  if (condition == 2) {
    Show(PlanetBG, d.goldbardelay.Get() == 1 ? Picture(selected, &PlanetThing::broken) : kEmpty);
    return;
  }
  if (condition != 1) return;
  if (view == 0 && goldBar == 0) Show(PlanetBG, Picture(selected, &PlanetThing::zoomIn));
  if (view == 0 && goldBar == 1) {
    // The gold bar stands in for the planet thing of the mode snapshot, zoomed in.
    const PlanetThing* saved = SavedPlanetThing();
    Show(PlanetBG, Picture(saved, &PlanetThing::zoomIn));
    if (saved && saved->number == kPlanet) {
      const int lv = d.Lv(kPlanet).Get();
      if (lv == 3 || lv == 4) Show(BgImage, kPlanetAir[static_cast<std::size_t>(lv - 3)]);
    }
  }
  if (view == 1 && goldBar == 0) Show(PlanetBG, Picture(selected, &PlanetThing::zoomOut));
  if (view == 1 && goldBar == 1) Show(PlanetBG, Picture(selected, &PlanetThing::zoomIn));
}

void BgSkinPanelManager::MainPicture() {
  DataCtrl& d = D();
  const int challenge = d.isChallange.Get();
  pf::Image* target = challenge == 1 ? ChallangeBgImage : challenge == 0 ? BgImage : nullptr;
  const PlanetThing* selected = SelectedPlanetThing();
  if (!target || !selected) return;
  if (selected->number == kAsteroid) {
    Show(target, kUniverseBg);
    return;
  }
  if (selected->number == kPlanet) {
    const int lv = d.Lv(kPlanet).Get();
    if ((lv == 3 || lv == 4) && d.zoomOut.Get() == 0) {
      // In a challenge the sky stays only while the planet is intact.
      if (challenge == 0 || d.thingCondition.Get() == 1)
        Show(target, kPlanetAir[static_cast<std::size_t>(lv - 3)]);
      return;
    }
  }
  Show(target, kUniverseBg02);
}

void BgSkinPanelManager::EffectByBG() {
  const int bg = D().BG.Get();
  if (bg < 1 || bg > 5) return;
  const Effect& e = kEffects[static_cast<std::size_t>(bg - 1)];
  D().randomBoxProbability.Set(e.randomBoxProbability);
  D().RestoreHpBgBuff.Set(e.RestoreHpBgBuff);
}

std::vector<std::string> BgSkinSpriteNames() {
  std::vector<std::string> names(kBackgrounds.begin(), kBackgrounds.end());
  names.insert(names.end(), {kEmpty, kUniverseBg, kUniverseBg02, kPlanetAir[0], kPlanetAir[1]});
  for (const PlanetThing& p : kPlanetThings)
    for (const Family* f : {&p.zoomIn, &p.zoomOut, &p.broken}) {
      if (f->any) names.emplace_back(f->any);
      for (const char* n : f->byLevel)
        if (n) names.emplace_back(n);
    }
  return names;
}

}  // namespace tb
