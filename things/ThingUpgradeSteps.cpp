// The pieces and steps of ThingUpgrade: earth things 1-13 add pieces, universe things 14-26
// and god things 27-36 step up and down, each kind by one implementation over its things.
// A step's amounts and a thing's highest level come from the stats table
// (ThingMaxHpRewardDamageSetting): the amounts are the difference of the thing's first two
// rows, so a thing that holds the row of its level holds the row of its new level after a
// step. Stored whole numbers are added with 32-bit wrap-around, so a step down stays the
// exact inverse of the step up before it whatever the stored values.
#include <cstdint>
#include <string>

#include "modes/ChallangeMananger.h"
#include "platform/Scene.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"
#include "state/Things.h"
#include "things/ThingMaxHpRewardDamageSetting.h"
#include "things/ThingUpgrade.h"

namespace tb {

namespace {

constexpr int kFirstThing = 1;      // the wooden chopstick: its pieces test no stage
constexpr int kBlackHole = 26;      // universe thing 13: one step, both buttons only refuse
constexpr std::int32_t kAddCountStep = 100;  // breaks a piece or a step needs more than the last

DataCtrl& Data() { return *DataCtrl::dataCtrl; }

void PlayOk() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnOKEffectPlay();
}
void PlayNo() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnNoEffectPlay();
}

// The highest level of the thing's table: its last piece or step.
int TopLevel(int thing) { return ThingMaxHpRewardDamageSetting::Levels(thing); }

// What one piece or step adds: the difference of the thing's first two rows (for an earth or
// universe thing its first row with a damage step; for a god thing the table's own amounts).
ThingStats StepAmounts(int thing) {
  ThingStats first = *ThingMaxHpRewardDamageSetting::Row(thing, 1);
  ThingStats second = *ThingMaxHpRewardDamageSetting::Row(thing, 2);
  return {second.maxHp - first.maxHp, second.reward - first.reward,
          second.damage - first.damage};
}

// Adds `sign` (1 or -1) times the step amounts to the hand damage, maximum HP and reward.
void AddStepAmounts(int thing, int sign) {
  ThingStats step = StepAmounts(thing);
  DataCtrl& data = Data();
  data.Damage(thing).Set(AddWrap(data.Damage(thing).Get(), sign * step.damage));
  data.MaxHp(thing).Add(sign * step.maxHp);  // an earth thing's whole numbers wrap in 32 bits
  data.Reward(thing).Add(sign * step.reward);
}

void AddToLevelAndAddCount(int thing, int sign) {
  DataCtrl& data = Data();
  data.Lv(thing).Set(AddWrap(data.Lv(thing).Get(), sign));
  data.AddCount(thing).Set(AddWrap(data.AddCount(thing).Get(), sign * kAddCountStep));
}

// The stem as the piece and step operations spell it: the first thing is "ChopStick".
std::string ButtonStem(int thing) {
  return thing == kFirstThing ? "ChopStick" : std::string(kThings[thing].stem);
}

bool HasSteps(int thing) { return thing >= 1 && thing <= ThingUpgrade::kLastSteppedThing; }

}  // namespace

std::string ThingUpgrade::UpgradeOperation(int thing) {
  return HasSteps(thing) ? "Purchase" + ButtonStem(thing) + "Upgrade" : "";
}

std::string ThingUpgrade::DowngradeOperation(int thing) {
  bool stepsDown = HasSteps(thing) && kThings[thing].kind != ThingKind::Earth;
  return stepsDown ? "Purchase" + ButtonStem(thing) + "Downgrade" : "";
}

std::string ThingUpgrade::BtnUIOperation(int thing) {
  return HasSteps(thing) ? "Update" + ButtonStem(thing) + "BtnUI" : "";
}

std::string ThingUpgrade::TextName(int thing) {
  return HasSteps(thing) ? std::string(kThings[thing].stem) + "Text" : "";
}

void ThingUpgrade::PurchaseUpgrade(int thing) {
  if (!HasSteps(thing)) return;
  switch (kThings[thing].kind) {
    case ThingKind::Earth: return EarthUpgrade(thing);
    case ThingKind::Universe: return UniUpgrade(thing);
    case ThingKind::God: return GodUpgrade(thing);
    case ThingKind::GoldBar: return;
  }
}

void ThingUpgrade::PurchaseDowngrade(int thing) {
  if (!HasSteps(thing)) return;
  switch (kThings[thing].kind) {
    case ThingKind::Universe: return UniDowngrade(thing);
    case ThingKind::God: return GodDowngrade(thing);
    case ThingKind::Earth:
    case ThingKind::GoldBar: return;
  }
}

void ThingUpgrade::UpdateBtnUI(int thing) {
  if (!HasSteps(thing)) return;
  switch (kThings[thing].kind) {
    case ThingKind::Earth: return EarthBtnUI(thing);
    case ThingKind::Universe: return UniBtnUI(thing);
    case ThingKind::God: return GodBtnUI(thing);
    case ThingKind::GoldBar: return;
  }
}

void ThingUpgrade::SelectForStep(int thing) {
  LvAllZeo();
  DataCtrl& data = Data();
  data.Is(thing).Set(1);
  data.ThingCount.Set(data.Count(thing).Get());
}

void ThingUpgrade::MessageForThingAdd(int thing) {
  thingAddCountNum = thing;
  if (pf::Object* o = scene().FindWithTag("challangeManager"))
    if (auto* box = o->Get<ChallangeMananger>()) box->MessageForThingAdd();
}

void ThingUpgrade::SetCaption(int thing, const char* korean, const char* english) {
  pf::Text* text = ThingText[thing];
  if (!text) return;
  std::int32_t language = Data().LanguageSetting.Get();
  if (language == 1) text->SetText(korean);
  if (language == 2) text->SetText(english);
}

// Earth pieces: the add button needs the break count and a level below the highest.
void ThingUpgrade::EarthUpgrade(int thing) {
  // 1.
  if (RefusedInGoldBarMode()) return;
  DataCtrl& data = Data();
  bool unlocked = thing == kFirstThing || data.thingStage.Get() >= thing;
  bool belowTop = data.Lv(thing).Get() < TopLevel(thing);
  bool enoughBreaks = data.Count(thing).Get() >= data.AddCount(thing).Get();
  // 2.
  if (unlocked && enoughBreaks && belowTop) {
    SelectForStep(thing);
    AddToLevelAndAddCount(thing, 1);
    if (thing == kFirstThing || data.Lv(thing).Get() > 1) AddStepAmounts(thing, 1);
    PlayOk();
    return;
  }
  // 3.
  if (unlocked && belowTop && !enoughBreaks) MessageForThingAdd(thing);
  // 4.
  PlayNo();
}

void ThingUpgrade::EarthBtnUI(int thing) {
  DataCtrl& data = Data();
  if (thing != kFirstThing && data.thingStage.Get() < thing) return;
  if (data.Lv(thing).Get() >= TopLevel(thing))
    SetCaption(thing, "최대수량!", "MAX");
  else
    SetCaption(thing, "1개 추가", "ADD 1");
}

// Universe steps 1-4: a step up needs the break count, a step down only the stage.
void ThingUpgrade::UniUpgrade(int thing) {
  if (thing == kBlackHole) return PlayNo();
  // 1.-2.
  if (RefusedForUniBackground(thing) || RefusedInGoldBarMode()) return;
  DataCtrl& data = Data();
  bool unlocked = data.thingStage.Get() >= thing;
  bool belowTop = data.Lv(thing).Get() < TopLevel(thing);
  bool enoughBreaks = data.Count(thing).Get() >= data.AddCount(thing).Get();
  // 3.
  if (unlocked && enoughBreaks && belowTop) {
    SelectForStep(thing);
    AddToLevelAndAddCount(thing, 1);
    if (data.Lv(thing).Get() >= 2) AddStepAmounts(thing, 1);
    PlayOk();
    return;
  }
  // 4.
  if (unlocked && belowTop && !enoughBreaks) MessageForThingAdd(thing);
  // 5.
  PlayNo();
}

void ThingUpgrade::UniDowngrade(int thing) {
  if (thing == kBlackHole) return PlayNo();
  // 1.-2.
  if (RefusedForUniBackground(thing) || RefusedInGoldBarMode()) return;
  DataCtrl& data = Data();
  // 3.
  if (data.thingStage.Get() >= thing && data.Lv(thing).Get() >= 2) {
    SelectForStep(thing);
    AddToLevelAndAddCount(thing, -1);
    if (data.Lv(thing).Get() <= TopLevel(thing)) AddStepAmounts(thing, -1);
    PlayOk();
    return;
  }
  // 4.
  PlayNo();
}

void ThingUpgrade::UniBtnUI(int thing) {
  if (thing == kBlackHole) return SetCaption(thing, "최대 단계", "Final");
  DataCtrl& data = Data();
  if (data.thingStage.Get() < thing) return;
  if (data.Lv(thing).Get() < TopLevel(thing))
    SetCaption(thing, "다음 단계", "Next");
  else
    SetCaption(thing, "최대 단계", "Final");
}

// God steps 1-2: open once the thing's rank title is held, that is once `thingStage` is
// above the thing's number (its challenge won and its reward taken).
void ThingUpgrade::GodUpgrade(int thing) {
  // 1.
  if (RefusedInGoldBarMode()) return;
  DataCtrl& data = Data();
  bool titleHeld = data.thingStage.Get() > thing;
  // 2.
  if (titleHeld && data.Lv(thing).Get() == 1) {
    SelectForStep(thing);
    data.Lv(thing).Set(2);
    AddStepAmounts(thing, 1);
    PlayOk();
    return;
  }
  // 3.
  if (!titleHeld) MessageForThingAdd(thing);
  // 4.
  PlayNo();
}

void ThingUpgrade::GodDowngrade(int thing) {
  // 1.
  if (RefusedInGoldBarMode()) return;
  DataCtrl& data = Data();
  // 2.
  if (data.thingStage.Get() > thing && data.Lv(thing).Get() == 2) {
    SelectForStep(thing);
    data.Lv(thing).Set(1);
    AddStepAmounts(thing, -1);
    PlayOk();
    return;
  }
  // 3.
  PlayNo();
}

void ThingUpgrade::GodBtnUI(int thing) {
  DataCtrl& data = Data();
  if (data.thingStage.Get() < thing) return;
  std::int32_t level = data.Lv(thing).Get();
  if (level == 1) SetCaption(thing, "다음 단계", "Next");
  if (level == 2) SetCaption(thing, "최대 단계", "Final");
}

}  // namespace tb
