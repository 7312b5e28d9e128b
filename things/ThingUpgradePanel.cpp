// The catalogue panel of ThingUpgrade: the scroll view's start, the three tabs, and the
// per-frame refresh while the panel is open with its labels and markers, locks, grey covers
// and the universe things' step pictures (the info texts: things/ThingUpgradeInfoTexts.cpp).
// Everything is written from the stored values in every open frame; nothing is cached.
#include <cstdint>
#include <string>

#include "growth/PanelOnOffManager.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/NumberText.h"
#include "state/Things.h"
#include "things/ThingMaxHpRewardDamageSetting.h"
#include "things/ThingUpgrade.h"

namespace tb {

namespace {

constexpr int kChromSteel = 12;     // spelled "Chromsteel" in the panel's object names
constexpr int kLastSteppedUni = 25;  // the last universe thing whose label shows its step
constexpr int kDragonsWreck = 17;   // its English label breaks the name in two lines
constexpr int kBlackHole = 26;
constexpr int kTopUniCoverLevel = 3;  // a universe step-up cover lifts up to this level

DataCtrl& Data() { return *DataCtrl::dataCtrl; }

// The universe things' catalogue pictures by step: a stem and the level in two digits
// (universe thing 07: level + 2); the black hole has a picture at step 1 only.
constexpr const char* kStepPictureStems[] = {
    "begastone", "alienskull", "colorstone", "dragon",  "weapon", "dragonball",
    "marble",    "monoris",    "plimvato",   "astroid", "Planet", "Sun"};
constexpr int kUniThing07 = 20;

// The English names of the lock texts where they differ from the catalogue's.
std::string_view LockEnglishName(int stage) {
  if (stage == 1) return "Wooden Chopsticks";
  if (stage == 16) return "Mysteious Crystal";
  return kThings[stage].english;
}
// The last two texts end with the name, without the title word.
bool LockTextHasTitle(int stage) { return stage != 54 && stage != 55; }

}  // namespace

std::string ThingUpgrade::PanelStem(int thing) {
  return thing == kChromSteel ? "Chromsteel" : std::string(kThings[thing].stem);
}

std::string ThingUpgrade::StepPictureName(int thing, int level) {
  if (thing == kBlackHole) return level == 1 ? "blackhall01" : "";
  if (thing < kFirstUniverseThing || thing > kLastSteppedUni || level < 1 || level > 4) return "";
  int number = thing == kUniThing07 ? level + 2 : level;
  return std::string(kStepPictureStems[thing - kFirstUniverseThing]) + TwoDigitText(number);
}

void ThingUpgrade::Start() {
  scrollRect = ScrollView ? ScrollView->Get<pf::ScrollView>() : nullptr;
  ContentEarthThingRect = ContentEarthThing;
  ContentUniverseThingRect = ContentUniverseThing;
  ContentGodThingRect = ContentGodThing;
  SetScrollContent(ContentEarthThingRect);
}

void ThingUpgrade::Update() {
  // 1. Only while the catalogue panel is open.
  PanelOnOffManager* panels = PanelOnOffManager::panelOnOffManager;
  if (!panels || panels->ThingUpgradePanelNum != 1) return;
  // 2.1 The piece and step captions.
  for (int n = 1; n <= kLastSteppedThing; ++n) UpdateBtnUI(n);
  // 2.2-2.5
  SelectText();
  ThingNumText();
  UnlockEarthThing();
  UnlockUniverseThing();
  UnlockGodThing();
  UnlockEarthText();
  UnlockUniText();
  UnlockGodText();
  AddLockImageOnOff();
  DownLockImageOnOff();
  SelectedImageChange();
}

void ThingUpgrade::SetScrollContent(pf::Object* content) {
  if (scrollRect) scrollRect->SetContent(content);
}

// Tabs: the content, then the five list objects left to right (a locked group's notice in
// place of its list), then the cue.
void ThingUpgrade::OpenTab(pf::Object* content, ThingKind group) {
  SetScrollContent(content);
  pf::SetShown(EarthThingContents, group == ThingKind::Earth);
  const bool universe = group == ThingKind::Universe;
  const bool universeOpen = universe && Data().thingStage.Get() >= kFirstUniverseThing;
  pf::SetShown(UniverseThingText, universe && !universeOpen);
  pf::SetShown(UniverseThingContents, universeOpen);
  const bool god = group == ThingKind::God;
  const bool godOpen = god && Data().thingStage.Get() >= kFirstGodThing;
  pf::SetShown(GodThingText, god && !godOpen);
  pf::SetShown(GodThingContents, godOpen);
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
}

void ThingUpgrade::EarthThingOn() { OpenTab(ContentEarthThingRect, ThingKind::Earth); }
void ThingUpgrade::UniverseThingOn() { OpenTab(ContentUniverseThingRect, ThingKind::Universe); }
void ThingUpgrade::GodThingOn() { OpenTab(ContentGodThingRect, ThingKind::God); }

std::string ThingUpgrade::LabelText(int thing, std::int32_t language) {
  const ThingInfo& info = kThings[thing];
  if (language == 1) {
    std::string label(info.korean);
    label += '\n';
    if (thing <= kLastEarthThing) label += std::to_string(Data().Lv(thing).Get()) + "개";
    else if (thing <= kLastSteppedUni) label += std::to_string(Data().Lv(thing).Get()) + "단계";
    return label;
  }
  if (thing == kDragonsWreck) return "Dragon's\nWreck\n";
  std::string label(info.english);
  label += '\n';
  if (thing <= kLastEarthThing) label += std::to_string(Data().Lv(thing).Get());
  return label;
}

void ThingUpgrade::SelectText() {
  DataCtrl& data = Data();
  // 1.-3. The labels, in a language of the two.
  std::int32_t language = data.LanguageSetting.Get();
  if (language == 1 || language == 2)
    for (int n = 1; n <= kThingCount; ++n)
      if (pf::Text* label = SelectTexts[n]) label->SetText(LabelText(n, language));
  // 4. The markers follow the flags.
  for (int n = 1; n <= kThingCount; ++n) pf::SetShown(SelectImages[n], data.Is(n).Get() == 1);
}

// Locks: lock k of a group covers the thing numbered k + the group's offset; it is shown while
// the stage is below that number. A group below its first stage is not touched.
template <std::size_t N>
void ThingUpgrade::ShowLocks(const std::array<pf::Object*, N>& locks, int offset) {
  std::int32_t stage = Data().thingStage.Get();
  if (stage < offset + 1) return;
  for (int k = 1; k < static_cast<int>(N); ++k) pf::SetShown(locks[k], stage <= k + offset);
}

void ThingUpgrade::UnlockEarthThing() { ShowLocks(LockImages, 0); }
void ThingUpgrade::UnlockUniverseThing() { ShowLocks(UniLockImages, kFirstUniverseThing - 1); }
void ThingUpgrade::UnlockGodThing() { ShowLocks(GodLockImages, kFirstGodThing - 1); }

std::string ThingUpgrade::LockText(int stage, std::int32_t language) {
  if (language == 1) return "이용조건: " + std::string(kThings[stage].korean) + " Varnhelm";
  return "Unlock: " + std::string(LockEnglishName(stage)) +
         (LockTextHasTitle(stage) ? " Varnhelm" : "");
}

// Lock texts: the shown locks of the group (k from the stage's own lock on) name the stage
// thing. Only stages with a thing of the group below its last are written.
template <std::size_t N>
void ThingUpgrade::WriteLockTexts(const std::array<pf::Text*, N>& texts, int offset) {
  constexpr int kLocks = static_cast<int>(N) - 1;
  std::int32_t language = Data().LanguageSetting.Get();
  std::int32_t stage = Data().thingStage.Get();
  if ((language != 1 && language != 2) || stage < offset + 1 || stage > offset + kLocks) return;
  for (int k = stage - offset; k <= kLocks; ++k)
    if (texts[k]) texts[k]->SetText(LockText(stage, language));
}

void ThingUpgrade::UnlockEarthText() { WriteLockTexts(LockImageTexts, 0); }
void ThingUpgrade::UnlockUniText() { WriteLockTexts(UniLockImageTexts, kFirstUniverseThing - 1); }
void ThingUpgrade::UnlockGodText() { WriteLockTexts(GodLockImageTexts, kFirstGodThing - 1); }

// Grey covers: hidden exactly while the piece or step is in reach by stage, break count and
// level; the stored values are read again for every cover.
void ThingUpgrade::AddLockImageOnOff() {
  DataCtrl& data = Data();
  for (int n = 1; n <= kEarthCovers; ++n) {
    bool stageReached = n == 1 || data.thingStage.Get() >= n;  // the first thing tests no stage
    bool breaks = data.Count(n).Get() >= data.AddCount(n).Get();
    bool belowTop = data.Lv(n).Get() <= ThingMaxHpRewardDamageSetting::Levels(n) - 1;
    pf::SetShown(AddLockImages[n], !(stageReached && breaks && belowTop));
  }
  for (int k = 1; k <= kUniCovers; ++k) {
    int n = k + kFirstUniverseThing - 1;
    bool inReach = data.thingStage.Get() >= n && data.Count(n).Get() >= data.AddCount(n).Get() &&
                   data.Lv(n).Get() <= kTopUniCoverLevel;
    pf::SetShown(AddUniLockImages[k], !inReach);
  }
  for (int k = 1; k <= kGodCovers; ++k) {
    int n = k + kFirstGodThing - 1;
    bool inReach = data.thingStage.Get() >= n + 1 && data.Lv(n).Get() == 1;
    pf::SetShown(AddGodLockImages[k], !inReach);
  }
}

void ThingUpgrade::DownLockImageOnOff() {
  DataCtrl& data = Data();
  for (int k = 1; k <= kUniCovers; ++k) {
    int n = k + kFirstUniverseThing - 1;
    bool inReach = data.thingStage.Get() >= n && data.Lv(n).Get() >= 2;
    pf::SetShown(AddUniDownLockImages[k], !inReach);
  }
  for (int k = 1; k <= kGodCovers; ++k) {
    int n = k + kFirstGodThing - 1;
    bool inReach = data.thingStage.Get() >= n + 1 && data.Lv(n).Get() >= 2;
    pf::SetShown(AddGodDownLockImages[k], !inReach);
  }
}

void ThingUpgrade::SelectedImageChange() {
  for (int k = 1; k <= kUniCovers; ++k) {
    int n = k + kFirstUniverseThing - 1;
    std::string sprite = StepPictureName(n, Data().Lv(n).Get());
    if (!sprite.empty() && UniThingSelectedImages[k]) UniThingSelectedImages[k]->SetSprite(sprite);
  }
}

}  // namespace tb
