// AchiveManager's lifecycle, its claims and the flying gem's spawn (the panel's refresh and
// tabs: growth/AchiveManagerPanel.cpp).
#include "growth/AchiveManager.h"

#include <cstdint>

#include "growth/GemSpawnMove.h"
#include "growth/UpgradeCalls.h"
#include "platform/Scene.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

// Dereferenced unchecked: `DataCtrl::dataCtrl` must be set before Start or a claim runs.
DataCtrl& D() { return *DataCtrl::dataCtrl; }


}  // namespace

// The claims pick their entry by position, 0 to 3, so the order must match RewardPower to
// RewardCriticalPowerLv below. The markers follow the title's 1 and index `GemImage`.
const std::array<AchiveManager::StatGoal, 4> AchiveManager::kStatGoals{{
    {&StateKeys::AchivePowerLvLong, &StateKeys::addPowerLvLong, 2},
    {&StateKeys::AchiveHandHpLvLong, &StateKeys::handHpLvLong, 3},
    {&StateKeys::AchiveRestoreHpLvLong, &StateKeys::handHpRestorLvLong, 4},
    {&StateKeys::AchiveCriticalPowerLvLong, &StateKeys::criticalPowerLvLong, 5},
}};

void AchiveManager::Awake() {
  using Op = void (AchiveManager::*)();
  static constexpr std::pair<const char*, Op> kOperations[] = {
      {"RewardName", &AchiveManager::RewardName},
      {"RewardPower", &AchiveManager::RewardPower},
      {"RewardHandHP", &AchiveManager::RewardHandHP},
      {"RewardRestoreHp", &AchiveManager::RewardRestoreHp},
      {"RewardCriticalPowerLv", &AchiveManager::RewardCriticalPowerLv},
      {"DestroyerLvDestoyerPowSetting", &AchiveManager::DestroyerLvDestoyerPowSetting},
      {"GemSpawn", &AchiveManager::GemSpawn},
      {"AchivePanelOnOff", &AchiveManager::AchivePanelOnOff},
      {"AchivePanelOff", &AchiveManager::AchivePanelOff},
      {"OpenEarthThingAchiveList", &AchiveManager::OpenEarthThingAchiveList},
      {"OpenUniverseThingAchiveList", &AchiveManager::OpenUniverseThingAchiveList},
      {"OpenGodThingAchiveList", &AchiveManager::OpenGodThingAchiveList},
      {"GemLockImageCondition", &AchiveManager::GemLockImageCondition},
      {"AchiveTextUpdate", &AchiveManager::AchiveTextUpdate},
      {"LockImageOff", &AchiveManager::LockImageOff},
      {"ThingKindCondition", &AchiveManager::ThingKindCondition},
      {"UniverseThingTextUpdate", &AchiveManager::UniverseThingTextUpdate},
      {"GodThingTextUpdate", &AchiveManager::GodThingTextUpdate},
      {"ThingPanelSizeFix", &AchiveManager::ThingPanelSizeFix},
  };
  for (const auto& [name, op] : kOperations)
    Expose(std::string("AchiveManager.") + name, [this, op = op] { (this->*op)(); });
  // Things count from 1. `n` is captured by value, so each registered operation keeps its own
  // thing.
  for (int n = 1; n <= kThingCount; ++n)
    Expose("AchiveManager." + RewardThingNumOperation(n), [this, n] { RewardThingNum(n); });
}

void AchiveManager::Start() {
  isAchive = 0;
  // Runs before ThingKindCondition, because it may lower the `DestroyerPow` from which the title
  // name is taken.
  DestroyerLvDestoyerPowSetting();
  ThingKindCondition();
}

void AchiveManager::Update() {
  if (AchivePanel && isAchive == 1) AchivePanel->SetActive(true);
  // This is where a close through AchivePanelOff takes effect, since that only sets the flag.
  if (AchivePanel && isAchive == 0) AchivePanel->SetActive(false);
  if (isAchive != 1) return;
  GemLockImageCondition();
  AchiveTextUpdate();
  LockImageOff();
  ThingKindCondition();
  UniverseThingTextUpdate();
  GodThingTextUpdate();
  ThingPanelSizeFix();
}

// ---- tables ---------------------------------------------------------------------------------

std::string AchiveManager::RewardThingNumOperation(int thing) {
  return "RewardThingNum" + std::string(kThings[thing].stem);
}

// The three lists reuse the same markers, so each group counts from 6 again: things 1, 14 and 27
// all give 6, and thing 56 gives 5 + 56 - 26 = 35, the last marker.
std::int32_t AchiveManager::ThingMarker(int thing) {
  switch (kThings[thing].kind) {
    case ThingKind::Universe: return kTopGoals + thing - (kFirstUniverseThing - 1);
    case ThingKind::God: return kTopGoals + thing - (kFirstGodThing - 1);
    default: return kTopGoals + thing;
  }
}

// The band is chosen by the step before the claim: 99 adds 1 and becomes 100, then 100 adds 5 and
// becomes 105, so the goals run 990, 1000, 1050.
double AchiveManager::StatGoalStep(double step) {
  if (step < 100) return 1;
  if (step < 1000) return 5;
  if (step < 10000) return 10;
  if (step < 100000) return 50;
  if (step < 1000000) return 100;
  if (step < 10000000) return 500;
  return 1000;
}

// A level below 1 (damaged) climbs like the first band.
std::int32_t AchiveManager::CountLevelStep(int thing, std::int32_t level) {
  // Earth things climb faster: from level 10 an earth thing goes to 20, any other to 11. From 1000
  // on both add 100.
  const bool earth = kThings[thing].kind == ThingKind::Earth;
  if (level < 10) return 1;
  if (level < 100) return earth ? 10 : 1;
  if (level < 1000) return earth ? 100 : 10;
  return 100;
}

// ---- claims ---------------------------------------------------------------------------------

void AchiveManager::RewardName() {
  DataCtrl& d = D();
  const std::int32_t next = d.DestroyerPow.Get();
  // With `DestroyerLv` 4 and `DestroyerPow` 3 two claims pass, raising it to 4 and then 5; the
  // third is refused.
  if (d.DestroyerLv.Get() < next) return PlayNoCue();
  d.DestroyerPow.Set(SaturateToInt32(std::int64_t{next} + 1));
  PayClaim(kTitleMarker);
}

void AchiveManager::RewardPower() { RewardStat(kStatGoals[0]); }
void AchiveManager::RewardHandHP() { RewardStat(kStatGoals[1]); }
void AchiveManager::RewardRestoreHp() { RewardStat(kStatGoals[2]); }
void AchiveManager::RewardCriticalPowerLv() { RewardStat(kStatGoals[3]); }

// Reaching the goal exactly is enough: at step 12 a level of 120 pays and moves the step to 13,
// while 119 is refused. The upgrade level itself is not spent, so a high level allows several
// claims in a row.
void AchiveManager::RewardStat(const StatGoal& goal) {
  DataCtrl& d = D();
  const double step = (d.*goal.goal).Get();
  const double added = StatGoalStep(step);
  if (kLevelsPerStep * step > static_cast<double>((d.*goal.level).Get())) return PlayNoCue();
  (d.*goal.goal).Set(step + added);
  PayClaim(goal.marker);
}

void AchiveManager::RewardThingNum(int thing) {
  // An unknown thing returns without even the refusal cue, before the number is used to look up
  // its keys.
  if (thing < 1 || thing > kThingCount) return;
  DataCtrl& d = D();
  const std::int32_t level = d.CountLv(thing).Get();
  // Only the count level moves; the breaks are kept. An earth thing at level 10 with 1000 breaks
  // pays, goes to level 20 and then needs 2000.
  if (std::int64_t{d.Count(thing).Get()} < kCountPerLevel * level) return PlayNoCue();
  d.CountLv(thing).Set(SaturateToInt32(std::int64_t{level} + CountLevelStep(thing, level)));
  PayClaim(ThingMarker(thing));
}

void AchiveManager::DestroyerLvDestoyerPowSetting() {
  DataCtrl& d = D();
  const std::int32_t stage = d.thingStage.Get();
  // Only ever lowered, so titles still unclaimed survive a restart: with stage 5 a `DestroyerPow`
  // of 3 stays and two claims remain, while 7 drops to 5 and waits for `DestroyerLv` 5.
  if (d.DestroyerPow.Get() > stage) d.DestroyerPow.Set(stage);
  d.DestroyerLv.Set(SaturateToInt32(std::int64_t{stage} - 1));
}

// Called after the goal key has advanced, so the claim stands even if no gem can be spawned. The
// marker must be set first, because GemSpawn reads it from the field.
void AchiveManager::PayClaim(std::int32_t marker) {
  GemSpawnPosNum = marker;
  GemSpawn();
  PlayCue(&AudioManager::btnGemEffectPlay);
}

// ---- the flying gem -------------------------------------------------------------------------

void AchiveManager::GemSpawn() {
  if (!GemObject || !GemSpawnPos) {
    engine().log().Write("achievements: no gem template or gem parent; no flying gem");
    return;
  }
  pf::Object* gem = scene().Instantiate(*GemObject, nullptr);
  gem->Add<GemSpawnMove>();
  gem->SetParent(GemSpawnPos, false);
  pf::Object* marker = nullptr;
  if (GemSpawnPosNum >= 1 && GemSpawnPosNum <= kTopGoals) marker = GemImage[GemSpawnPosNum];
  // Markers 6 to 35 map to `GemThingImage` 1 to 30.
  if (GemSpawnPosNum > kTopGoals && GemSpawnPosNum <= kLastMarker)
    marker = GemThingImage[GemSpawnPosNum - kTopGoals];
  // Placed after the parenting, so the world position written here is the one that holds. A number
  // out of range or an unset picture leaves the gem at its parent's place.
  if (marker) gem->SetWorldPosition(marker->WorldPosition());
}

}  // namespace tb
