/*
 * Chooses the play background, sells the priced ones and draws the result. The button handlers and
 * `PurchaseOk` write `BG` in the shared `DataCtrl`; `BgLvPerThing` derives the group `BgLv` from
 * it and may move `BG` to suit the selected thing. `BGCondition` draws first in each frame, so a
 * switch made later in that frame shows in the next one. A purchase takes two steps: a button
 * records the background in `PurchaseCheckPanelNum` and opens the confirmation, and `PurchaseOk`
 * pays for that number. Planet pictures come from a table, where a null name means that the
 * present picture stays.
 */
#include "growth/BgSkinPanelManager.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "growth/PanelOnOffManager.h"
#include "growth/UpgradeCalls.h"
#include "modes/ChallangeMananger.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"
#include "state/Things.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The effects of `BG` 1 to 5 on play: the random-box chance in percent and the bonus factor
// on hand-HP regeneration.
struct Effect {
  int randomBoxProbability;
  float RestoreHpBgBuff;
};
// Indexed by `BG` - 1, so the order is fixed: `BG` 3 takes the third entry, a 3 percent box chance
// and a 0.2 bonus.
constexpr std::array<Effect, 5> kEffects{{{1, 0}, {2, 0.1f}, {3, 0.2f}, {1, 0}, {3, 0}}};

// A real sprite name, unlike null: showing it replaces what the planet layer held, while null
// leaves the layer alone.
constexpr const char* kEmpty = "empty";
constexpr const char* kUniverseBg = "universebg";
constexpr const char* kUniverseBg02 = "universebg02";
// For planet levels 3 and 4, indexed by level - 3.
constexpr std::array<const char*, 2> kPlanetAir{"planet03zoominair", "planet04zoominair"};

// One picture family of a planet thing: the same picture at every level (`any`), or one per
// level 1 to 4 (`byLevel`).
struct Family {
  // When this is set it wins and `byLevel` holds only nulls.
  const char* any;
  std::array<const char*, 4> byLevel;
};

// In the planet, star and black hole rows below, the zoomed-in and broken names differ only in the
// case of the first letter, so that case must be kept.
struct PlanetThing {
  int number;  // thing number; its level key is `<Thing>Lv`
  Family zoomIn, zoomOut, broken;
};

// Numbers run through all groups: universe things start at 14, so the tenth of them is 23.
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
  // Matched against the Korean name whatever the language setting, so renaming a thing in
  // `kThings` would stop values already saved from being recognised.
  const std::string saved = D().savedThingKind.Get();
  for (const PlanetThing& p : kPlanetThings)
    if (saved == kThings[static_cast<std::size_t>(p.number)].korean) return &p;
  return nullptr;
}

// The family's picture for `thing`; null without a thing or at a level outside 1 to 4 where
// the family depends on the level.
const char* Picture(const PlanetThing* thing, Family PlanetThing::*family) {
  if (!thing) return nullptr;
  // The member pointer picks one of the three families. For the planet at level 3 zoomed out,
  // `any` is null and `byLevel[2]` gives planet03zoomout; level 0 or 5 gives null.
  const Family& f = thing->*family;
  if (f.any) return f.any;
  const int lv = D().Lv(thing->number).Get();
  return lv >= 1 && lv <= 4 ? f.byLevel[static_cast<std::size_t>(lv - 1)] : nullptr;
}

void Show(pf::Image* image, const char* sprite) {
  // Skipping a null name lets callers pass the result of `Picture` unchecked.
  if (image && sprite) image->SetSprite(sprite);
}

// The gem-priced backgrounds 2 and 3: their purchase flag and price.
struct GemPriced {
  // References into the store, so setting `purchased` through this struct records the purchase
  // itself.
  IntProperty& purchased;
  IntProperty& cost;
};
GemPriced GemPricedOf(std::int32_t b) {
  DataCtrl& d = D();
  if (b == 2) return {d.Bg02Purchased, d.Bg02Cost};
  // Every number but 2 lands here, so callers must pass only 2 or 3.
  return {d.Bg03Purchased, d.Bg03Cost};
}

// The group of background b (1..5): 1 earth, 2 space, 3 land of god; none for another b.
std::optional<std::int32_t> GroupOf(std::int32_t b) {
  if (b >= 1 && b <= 3) return 1;
  if (b == 4) return 2;
  if (b == 5) return 3;
  return std::nullopt;
}

// The groups of the selected things: which of the earth, universe and god flags is 1.
struct SelectedGroups {
  bool earth = false, universe = false, god = false;
};
SelectedGroups Selected() {
  SelectedGroups g;
  DataCtrl& d = D();
  // Thing numbers start at 1 and index `kThings` directly.
  for (int n = 1; n <= kThingCount; ++n) {
    if (d.Is(n).Get() != 1) continue;
    switch (kThings[static_cast<std::size_t>(n)].kind) {
      case ThingKind::Earth: g.earth = true; break;
      case ThingKind::Universe: g.universe = true; break;
      case ThingKind::God: g.god = true; break;
      // A gold bar belongs to no group. Selected alone it leaves all three flags false, and
      // `BgLvPerThing` then keeps the background.
      case ThingKind::GoldBar: break;
    }
  }
  return g;
}

// 3 if background 3 is bought, else 2 if background 2 is, else 1.
std::int32_t BestOwnedEarth() {
  DataCtrl& d = D();
  if (d.Bg03Purchased.Get() == 1) return 3;
  if (d.Bg02Purchased.Get() == 1) return 2;
  // Background 1 is free, so there is an owned earth background to fall back on in every case.
  return 1;
}

// The confirmation's texts by background: Korean and English, the price texts fixed (five
// blanks first, the room of the price icon).
struct PurchaseTexts {
  const char *korean, *english, *priceKorean, *priceEnglish;
};
std::optional<PurchaseTexts> PurchaseTextsOf(std::int32_t b) {
  // The price texts do not follow the stored costs, so a change of `Bg02Cost`, `Bg03Cost` or
  // `kBg04Cost` needs one here too. The gold price 1e11 reads 100B, or 1천억 in Korean.
  switch (b) {
    case 2: return PurchaseTexts{"횡단보도로 이동합니다", "Go to the crosswalk", "     100", "     100"};
    case 3: return PurchaseTexts{"타워크레인으로 이동합니다", "Go to tower crane", "     300", "     300"};
    case 4: return PurchaseTexts{"우주로 이동합니다", "Go to space", "     1천억", "     100B"};
  }
  return std::nullopt;
}

}  // namespace

void BgSkinPanelManager::Awake() {
  const std::pair<const char*, void (BgSkinPanelManager::*)()> ops[] = {
      {"BG01BtnClick", &BgSkinPanelManager::BG01BtnClick},
      {"BG02BtnClick", &BgSkinPanelManager::BG02BtnClick},
      {"BG03BtnClick", &BgSkinPanelManager::BG03BtnClick},
      {"BG04BtnClick", &BgSkinPanelManager::BG04BtnClick},
      {"BG05BtnClick", &BgSkinPanelManager::BG05BtnClick},
      {"PurchaseOk", &BgSkinPanelManager::PurchaseOk},
      {"PurchaseCancle", &BgSkinPanelManager::PurchaseCancle},
      {"BGCondition", &BgSkinPanelManager::BGCondition},
      {"EffectByBG", &BgSkinPanelManager::EffectByBG},
      {"BgPurchaseGemImgae", &BgSkinPanelManager::BgPurchaseGemImgae},
      {"BtnImgaeGradationUpdate", &BgSkinPanelManager::BtnImgaeGradationUpdate},
      {"UpdatePurchasePanelText", &BgSkinPanelManager::UpdatePurchasePanelText},
      {"BgLvPerThing", &BgSkinPanelManager::BgLvPerThing},
  };
  // The table is gone once `Awake` returns, so each callback keeps its own copy of the member
  // pointer.
  for (const auto& [name, op] : ops)
    Expose(std::string("BgSkinPanelManager.") + name, [this, op = op] { (this->*op)(); });
}

void BgSkinPanelManager::Update() {
  // Drawn before the panel manager is looked up, so the pictures do not depend on it.
  BGCondition();
  const PanelOnOffManager* panels = PanelOnOffManager::panelOnOffManager;
  if (!panels) return;
  if (panels->BgSkinPanelNum == 1) {
    BgPurchaseGemImgae();
    BtnImgaeGradationUpdate();
    UpdatePurchasePanelText();
    EffectByBG();
    BgLvPerThing();
  }
  if (panels->ThingUpgradePanelNum == 1) BgLvPerThing();
}

// ---- the buttons ---------------------------------------------------------------------------

void BgSkinPanelManager::BG01BtnClick() { ChooseEarth(1); }
void BgSkinPanelManager::BG02BtnClick() { GemBackground(2); }
void BgSkinPanelManager::BG03BtnClick() { GemBackground(3); }

void BgSkinPanelManager::ChooseEarth(std::int32_t b) {
  // The group in use decides, not the button pressed. A `BgLv` outside 1 to 3 does nothing, not
  // even a cue.
  switch (D().BgLv.Get()) {
    case 1:
      D().BG.Set(b);
      PlayCue(&AudioManager::btnClick02EffectPlay);
      break;
    case 2: Refuse(&ChallangeMananger::MessageImpossibleUniThingOnEarth); break;
    case 3: Refuse(&ChallangeMananger::MessageImpossibleGodThingOnEarth); break;
  }
}

void BgSkinPanelManager::GemBackground(std::int32_t b) {
  const GemPriced bg = GemPricedOf(b);
  const std::int32_t purchased = bg.purchased.Get();
  // A balance equal to the price is enough. Nothing is paid yet; the confirmation only remembers
  // which background is meant.
  if (purchased == 0 && D().gem.Get() >= bg.cost.Get()) {
    OpenConfirmation(b, false);
  } else if (purchased == 0) {
    MessageGemLack(*this);
    GemShopForGemBtn();
    PlayNoCue();
  } else if (purchased == 1) {
    ChooseEarth(b);
  }
}

void BgSkinPanelManager::BG04BtnClick() {
  DataCtrl& d = D();
  const std::int32_t purchased = d.Bg04Purchased.Get();
  // The stage comes before ownership, so even a bought background 4 is refused below the first
  // universe stage.
  if (d.thingStage.Get() < kFirstUniverseThing) {
    Refuse(&ChallangeMananger::MessageNotReadyUniverseMode);
  } else if (purchased == 0 && d.gold.Get() >= kBg04Cost) {
    OpenConfirmation(4, true);
  } else if (purchased == 0) {
    Refuse(&ChallangeMananger::MessageGoldLackOn);
    AutoUpgradeBugFix();
    GemShopForGoldBtn();
  } else if (purchased == 1) {
    const std::int32_t group = d.BgLv.Get();
    if (group == 1) {
      Refuse(&ChallangeMananger::MessageImpossibleEarthThingInUniverse);
    } else if (group == 3) {
      Refuse(&ChallangeMananger::MessageImpossibleGodThingInUniverse);
    } else {
      // Reached for group 2 and also for a `BgLv` that is none of the three groups, where
      // `ChooseEarth` would do nothing.
      d.BG.Set(4);
      PlayCue(&AudioManager::btnClick02EffectPlay);
    }
  }
}

void BgSkinPanelManager::BG05BtnClick() {
  DataCtrl& d = D();
  // This background has no purchase flag; the stage alone unlocks it.
  if (d.thingStage.Get() < kFirstGodThing) {
    Refuse(&ChallangeMananger::MessageNotReadyGodMode);
    return;
  }
  const std::int32_t group = d.BgLv.Get();
  if (group == 1) {
    Refuse(&ChallangeMananger::MessageImpossibleEarthThingOnGodLand);
  } else if (group == 2) {
    Refuse(&ChallangeMananger::MessageImpossibleUniThingOnGodLand);
  } else {
    d.BG.Set(5);
    PlayCue(&AudioManager::btnClick02EffectPlay);
  }
}

// ---- the confirmation ----------------------------------------------------------------------

void BgSkinPanelManager::OpenConfirmation(std::int32_t b, bool forGold) {
  pf::SetShown(PurchaseCheckPanel, true);
  // This number selects both what `PurchaseOk` charges for and the texts that
  // `UpdatePurchasePanelText` writes in the panel's frame step, so no text is set here.
  PurchaseCheckPanelNum = b;
  pf::SetShown(PurchaseCheckPanelGemImage, !forGold);
  pf::SetShown(PurchaseCheckPanelGoldImage, forGold);
  PlayCue(&AudioManager::btnClick02EffectPlay);
}

void BgSkinPanelManager::HideConfirmation() { pf::SetShown(PurchaseCheckPanel, false); }

// The balance is tested again here: gems may have been spent elsewhere while the confirmation
// stood open. Short of it, the confirmation closes as a cancel does and nothing is paid.
void BgSkinPanelManager::PurchaseOk() {
  DataCtrl& d = D();
  const std::int32_t b = PurchaseCheckPanelNum;
  if (b == 4) {
    const double gold = d.gold.Get();
    // Written as a negated comparison so that a gold value that is not a number is refused as
    // well; `gold < kBg04Cost` would let it through.
    if (!(gold >= kBg04Cost)) {
      HideConfirmation();
      // 1 is not for sale: a further `PurchaseOk` would reach the last branch and only hide the
      // panel.
      PurchaseCheckPanelNum = 1;
      Refuse(&ChallangeMananger::MessageGoldLackOn);
      return;
    }
    d.gold.Set(gold - kBg04Cost);
    d.Bg04Purchased.Set(1);
  } else if (b == 2 || b == 3) {
    const GemPriced bg = GemPricedOf(b);
    const std::int32_t gems = d.gem.Get(), cost = bg.cost.Get();
    if (gems < cost) {
      HideConfirmation();
      PurchaseCheckPanelNum = 1;
      Refuse(&ChallangeMananger::MessageGemLackOn);
      return;
    }
    // Subtracted in 64 bits and then limited, so even a negative cost cannot overflow: 2147483647
    // gems less -1 stays 2147483647.
    d.gem.Set(SaturateToInt32(std::int64_t{gems} - cost));
    bg.purchased.Set(1);
  } else {
    // Numbers 0 and 1 end here with nothing paid, no cue and `BG` unchanged.
    HideConfirmation();
    return;
  }
  // The group is not checked here. If an earth thing is selected when space is bought, the next
  // `BgLvPerThing` returns `BG` to an earth background, while the purchase stays recorded.
  d.BG.Set(b);
  PlayOkCue();
  HideConfirmation();
}

void BgSkinPanelManager::PurchaseCancle() {
  HideConfirmation();
  PurchaseCheckPanelNum = 1;
  PlayNoCue();
}

void BgSkinPanelManager::Refuse(void (ChallangeMananger::*message)()) {
  // Without a message box the refusal is still heard.
  if (ChallangeMananger* box = MessageBox(*this)) (box->*message)();
  PlayNoCue();
}

// ---- the panel's steps ---------------------------------------------------------------------

void BgSkinPanelManager::BgPurchaseGemImgae() {
  DataCtrl& d = D();
  const std::pair<pf::Object*, std::int32_t> markers[] = {{BG02GemImage, d.Bg02Purchased.Get()},
                                                          {BG03GemImage, d.Bg03Purchased.Get()},
                                                          {BG04GemImage, d.Bg04Purchased.Get()}};
  for (const auto& [marker, purchased] : markers)
    if (purchased == 0 || purchased == 1) pf::SetShown(marker, purchased == 0);
  pf::SetShown(BG05GemImage, d.thingStage.Get() < kFirstGodThing);
}

void BgSkinPanelManager::BtnImgaeGradationUpdate() {
  const std::int32_t bg = D().BG.Get();
  if (bg < 1 || bg > 5) return;
  const std::array<pf::Image*, 5> buttons{BG01Btn, BG02Btn, BG03Btn, BG04Btn, BG05Btn};
  // All five are recoloured on each run, so the previous choice need not be remembered.
  for (std::int32_t b = 1; b <= 5; ++b)
    if (pf::Image* button = buttons[static_cast<std::size_t>(b - 1)])
      button->SetColor(b == bg ? kChosen : kShaded);
}

void BgSkinPanelManager::UpdatePurchasePanelText() {
  const std::int32_t language = D().LanguageSetting.Get();
  const auto texts = PurchaseTextsOf(PurchaseCheckPanelNum);
  // With 0 or 1 as the number there are no texts, and the labels keep their last ones.
  if (!texts || (language != 1 && language != 2)) return;
  const bool korean = language == 1;
  if (PuchasePanelText) PuchasePanelText->SetText(korean ? texts->korean : texts->english);
  if (GemText) GemText->SetText(korean ? texts->priceKorean : texts->priceEnglish);
}

void BgSkinPanelManager::BgLvPerThing() {
  DataCtrl& d = D();
  // The group is taken before any switch below, so after a switch `BgLv` names the old group until
  // the next run. With `BG` 1, a universe thing selected and space bought, this run stores group 1
  // and `BG` 4; the next stores group 2. A `BG` outside 1 to 5 keeps the group it had.
  if (const auto group = GroupOf(d.BG.Get())) d.BgLv.Set(*group);
  const SelectedGroups selected = Selected();
  const bool godLand = d.thingStage.Get() >= kFirstGodThing;
  const bool space = d.Bg04Purchased.Get() == 1;
  switch (d.BgLv.Get()) {
    case 1:
      if (selected.universe) {
        // Without background 4 the earth background stays, and the land of god is not tried for a
        // universe thing.
        if (space) d.BG.Set(4);
      } else if (selected.god && godLand) {
        d.BG.Set(5);
      }
      break;
    case 2:
      if (selected.earth) {
        // No unlock test is needed on the way back to earth. It picks the best owned background,
        // not the last one chosen: a player who left from 1 but owns 3 returns to 3.
        d.BG.Set(BestOwnedEarth());
      } else if (selected.god && godLand) {
        d.BG.Set(5);
      }
      break;
    case 3:
      if (selected.earth) {
        d.BG.Set(BestOwnedEarth());
      } else if (selected.universe && space) {
        d.BG.Set(4);
      }
      break;
  }
}

void BgSkinPanelManager::BGCondition() {
  const int planet = D().isPlanet.Get();
  if (planet == 0) {
    const int bg = D().BG.Get();
    if (bg >= 1 && bg <= 5) Show(BgImage, kBgSkinPictures[static_cast<std::size_t>(bg - 1)]);
    // Clears the layer, which would otherwise keep the last planet picture over the ordinary
    // background.
    Show(PlanetBG, kEmpty);
    return;
  }
  if (planet != 1) return;
  // Runs before `MainPicture` because both can write `BgImage`: if a planet thing is selected, the
  // picture of `MainPicture` must be the one that remains.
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
    // Once the thing is broken, its broken picture shows only while `goldbardelay` is 1; otherwise
    // the layer is emptied.
    Show(PlanetBG, d.goldbardelay.Get() == 1 ? Picture(selected, &PlanetThing::broken) : kEmpty);
    return;
  }
  if (condition != 1) return;
  if (view == 0 && goldBar == 0) Show(PlanetBG, Picture(selected, &PlanetThing::zoomIn));
  if (view == 0 && goldBar == 1) {
    // The gold bar stands in for the planet thing of the mode snapshot, zoomed in.
    const PlanetThing* saved = SavedPlanetThing();
    // The snapshot supplies only which thing it is; its level is read from the current store.
    Show(PlanetBG, Picture(saved, &PlanetThing::zoomIn));
    if (saved && saved->number == kPlanet) {
      const int lv = d.Lv(kPlanet).Get();
      // `MainPicture` goes by the selection flags and cannot see the saved planet, so its sky is
      // set here. Level 3 takes the first air picture and level 4 the second; other levels leave
      // the background alone.
      if (lv == 3 || lv == 4) Show(BgImage, kPlanetAir[static_cast<std::size_t>(lv - 3)]);
    }
  }
  if (view == 1 && goldBar == 0) Show(PlanetBG, Picture(selected, &PlanetThing::zoomOut));
  if (view == 1 && goldBar == 1) Show(PlanetBG, Picture(selected, &PlanetThing::zoomIn));
}

void BgSkinPanelManager::MainPicture() {
  DataCtrl& d = D();
  const int challenge = d.isChallange.Get();
  // An `isChallange` other than 0 or 1 gives no target, and nothing is drawn.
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
      // Returns even if nothing was drawn, so a planet broken in a challenge keeps the picture
      // already there instead of falling through to the general space picture.
      return;
    }
  }
  // Left for the star, the black hole and the planet without its sky, such as level 2, or level 4
  // zoomed out.
  Show(target, kUniverseBg02);
}

void BgSkinPanelManager::EffectByBG() {
  const int bg = D().BG.Get();
  if (bg < 1 || bg > 5) return;
  const Effect& e = kEffects[static_cast<std::size_t>(bg - 1)];
  // Play gets these stored values, not `BG` itself, so a change of background takes effect there
  // when this step runs.
  D().randomBoxProbability.Set(e.randomBoxProbability);
  D().RestoreHpBgBuff.Set(e.RestoreHpBgBuff);
}

std::vector<std::string> BgSkinSpriteNames() {
  std::vector<std::string> names(kBgSkinPictures.begin(), kBgSkinPictures.end());
  // These names are listed by hand, so a new picture constant outside the planet table must be
  // added here; table entries are collected by the loop.
  names.insert(names.end(), {kEmpty, kUniverseBg, kUniverseBg02, kPlanetAir[0], kPlanetAir[1]});
  for (const PlanetThing& p : kPlanetThings)
    for (const Family* f : {&p.zoomIn, &p.zoomOut, &p.broken}) {
      // Names are not made unique: the asteroid's zoomed-in and broken families share one, which
      // therefore appears twice.
      if (f->any) names.emplace_back(f->any);
      for (const char* n : f->byLevel)
        if (n) names.emplace_back(n);
    }
  return names;
}

}  // namespace tb
