// The stage thing of a challenge: which thing it is, its load at first-level stats, the breaks
// below its clear level, the clear, the per-frame stage values and the buffs' pause.
#include <cstdint>
#include <span>

#include "growth/BuffBtnManager.h"
#include "modes/ChallangeMananger.h"
#include "modes/StageTable.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/ClickScreen.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"
#include "things/ThingUpgrade.h"

namespace tb {

namespace {

constexpr int kEnemitanium = 13;
constexpr int kUniThing13 = 26;
constexpr int kGodThing30 = 56;
constexpr int kRewardStepFrom = 3;   // the first level whose break adds the reward step
constexpr int kClearRewardTimes = 10;

constexpr const char* kPowerBuffRoutine = "BuffPowerTimeMinus";
constexpr const char* kAutoBuffRoutine = "AutoClick";

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// How one operation chooses the stage thing on the background of group `bgLv`: stages
// `first` to `ownUpTo` take their own thing, stages above `ownUpTo` take `above` (0: none),
// stages below `first` none. A `BgLv` without a row takes none.
struct GroupRange {
  int bgLv;
  int first;
  int ownUpTo;
  int above;
};

// The four operations write their ranges each in its own way; the things chosen differ only
// where a group has no range.
constexpr GroupRange kSelectRanges[] = {  // ThingLvStageSetting
    {1, 1, 13, kEnemitanium},
    {2, 14, 26, kUniThing13},
    {3, 27, 56, kGodThing30}};
constexpr GroupRange kLoadRanges[] = {  // ThingStageLvLoad
    {1, 1, 12, kEnemitanium},
    {2, 14, 25, kUniThing13},
    {3, 27, 55, kGodThing30}};
constexpr GroupRange kClearRanges[] = {  // ClearStage: god stages have no clear step
    {1, 1, 12, kEnemitanium},
    {2, 14, 25, kUniThing13}};
constexpr GroupRange kStageRanges[] = {  // Stage: nothing beyond the last god stage
    {1, 1, 12, kEnemitanium},
    {2, 14, 25, kUniThing13},
    {3, 27, 56, 0}};

// The thing chosen (1..56), or 0 for none.
int StageThing(std::span<const GroupRange> ranges) {
  const int bgLv = D().BgLv.Get();
  const int stage = D().thingStage.Get();
  for (const GroupRange& r : ranges) {
    if (r.bgLv != bgLv) continue;
    if (stage < r.first) return 0;
    return stage <= r.ownUpTo ? stage : r.above;
  }
  return 0;
}

// The first earth or universe thing whose flag is 1, or 0.
int SelectedEarthOrUniverseThing() {
  for (int n = 1; n <= kUniThing13; ++n)
    if (D().Is(n).Get() == 1) return n;
  return 0;
}

void PlayBreakCue() {
  if (AudioManager* audio = AudioManager::audioManager) audio->EffectBreackPlay();
}

// Looked up by its tag at every use.
BuffBtnManager* Buffs(pf::Scene& scene) {
  pf::Object* o = scene.FindWithTag("buffBtnManager");
  return o ? o->Get<BuffBtnManager>() : nullptr;
}

}  // namespace

void ChallangeMananger::ThingLvStageSetting() {
  if (int thing = StageThing(kSelectRanges); thing != 0 && ThingUpgrade::thingUpgrade)
    ThingUpgrade::thingUpgrade->Select(thing);  // may refuse: the selection then stays
  if (ClickScreen::clickScreen) ClickScreen::clickScreen->HpRewardSetting();
}

void ChallangeMananger::ThingStageLvLoad() {
  const int thing = StageThing(kLoadRanges);
  if (thing == 0) return;
  const StageRow& row = StageOf(thing);
  DataCtrl& d = D();
  d.Is(thing).Set(1);
  d.Lv(thing).Set(row.level);
  d.Damage(thing).Set(row.handDamage);
  d.MaxHp(thing).Set(row.maxHp);
  d.Reward(thing).Set(row.reward);
}

void ChallangeMananger::DestroyThing() {
  PlayBreakCue();
  TimePlus();  // 10 s more, at most 30
  MessageOn();
  const int thing = SelectedEarthOrUniverseThing();
  if (thing == 0) return;  // a god thing or none: no steps
  DataCtrl& d = D();
  const std::int32_t level = AddWrap(d.Lv(thing).Get(), 1);
  d.Lv(thing).Set(level);
  const StageRow& row = StageOf(thing);
  if (row.stepDamage == 0) return;  // the black hole: the level alone
  d.MaxHp(thing).Add(row.stepMaxHp);
  d.Damage(thing).Set(AddWrap(d.Damage(thing).Get(), row.stepDamage));
  if (level >= kRewardStepFrom) d.Reward(thing).Add(row.stepReward);
}

void ChallangeMananger::ClearStage() {
  PlayBreakCue();
  BuffItemStop();
  DataCtrl& d = D();
  // The stage's own thing takes the clear step, whichever thing is selected.
  if (int thing = StageThing(kClearRanges); thing != 0) {
    const NumberKey reward = d.Reward(thing);
    reward.Add(StageOf(thing).clearStep);
    d.reward.Set(reward.Get());
  }
  isTimeCount = false;
  if (ChllangeClearPanel) ChllangeClearPanel->SetActive(true);
  clearReward = d.reward.Get() * kClearRewardTimes;
}

void ChallangeMananger::Stage() {
  const int thing = StageThing(kStageRanges);
  if (thing == 0) return;  // the three values keep their last values
  DataCtrl& d = D();
  if (kThings[static_cast<std::size_t>(thing)].kind == ThingKind::God) {
    currentStage = 1;
    maxStage = 1;
  } else {
    maxStage = StageOf(thing).clearLevel;
    currentStage = d.Lv(thing).Get();
  }
  const int language = d.LanguageSetting.Get();
  if (language == 1 || language == 2) thingKind = StageThingName(thing, language);
}

void ChallangeMananger::BuffItemStop() {
  DataCtrl& d = D();
  if (d.BuffPower.Get() > 1)
    if (BuffBtnManager* buffs = Buffs(scene())) buffs->StopRoutine(kPowerBuffRoutine);
  if (d.buffAutoKind.Get() > 0)
    if (BuffBtnManager* buffs = Buffs(scene())) buffs->StopRoutine(kAutoBuffRoutine);
}

void ChallangeMananger::BuffItemPlay() {
  DataCtrl& d = D();
  if (d.BuffPower.Get() > 1) {
    if (BuffBtnManager* buffs = Buffs(scene())) {
      buffs->StopRoutine(kPowerBuffRoutine);
      buffs->StartRoutine(kPowerBuffRoutine, buffs->BuffPowerTimeMinus());
    }
  }
  if (d.buffAutoKind.Get() > 0) {
    if (BuffBtnManager* buffs = Buffs(scene())) {
      buffs->StopRoutine(kAutoBuffRoutine);
      buffs->StartRoutine(kAutoBuffRoutine, buffs->AutoClick());
    }
  }
}

}  // namespace tb
