#pragma once
// The achievements: 61 goals, each with its claim (growth/AchiveManager.cpp) and its row of the
// achievements panel (growth/AchiveManagerPanel.cpp). The goals are the next rank title, four
// stat levels (10 x the goal step against the upgrade level) and one break count per thing
// (100 x `<Thing>CountLv` against `<Thing>Count`). An allowed claim advances its goal key and
// sends one flying gem (growth/GemSpawnMove.h) from the goal's row to the gem counter, where it
// pays 2 gems; a refused claim only plays the refusal cue. Every lasting value is a stored key;
// the component keeps scene references and the display fields below.
//
// The panel is one component with the claims: opened and closed by `AchivePanelOnOff` (the
// bottom menu's achievements button) and `AchivePanelOff` (its close button), its own flag
// `isAchive` beside the five menu panels' flags; its refresh runs in every frame but works
// only while the panel is open. Every operation is registered as "AchiveManager.<Operation>".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "state/StateKeys.h"
#include "state/Things.h"

namespace tb {

class AchiveManager : public pf::Component {
 public:
  // Gem marker numbers: 1 the rank title, 2-5 the stat goals, 6-35 the rows of the thing list
  // on show (5 + the thing's place in its group).
  static constexpr std::int32_t kTitleMarker = 1;
  static constexpr std::int32_t kTopGoals = 5;
  static constexpr std::int32_t kThingMarkers = 30;
  static constexpr std::int32_t kLastMarker = kTopGoals + kThingMarkers;
  // The stat goals' claims a held claim button makes per repeat.
  static constexpr int kClaimsPerRepeat = 5;
  // A stat goal is 10 x its goal step; a break-count goal 100 x its count level, computed in
  // 64 bits (a damaged level past 21,474,836 sets a goal no 32-bit count reaches).
  static constexpr double kLevelsPerStep = 10;
  static constexpr std::int64_t kCountPerLevel = 100;
  // The notices on the first universe and god rows, Korean and English.
  struct Notice {
    const char* korean;
    const char* english;
  };
  static constexpr Notice kUniverseNotice{
      "지구의 물건을 모두 파괴한 후\n이용할 수 있습니다!",
      "Universe Things are availale\nafter deystroying everything in earth!"};
  static constexpr Notice kGodNotice{
      "우주의 물건을 모두 파괴한 후\n이용할 수 있습니다!",
      "God's Things are availale\nafter deystroying everything in universe!"};

  // ---- short-lived fields -------------------------------------------------------------------
  std::int32_t isAchive = 0;  // 1 while the panel is open, 0 while closed; 0 at every start
  std::string thingKind;      // the name of the next rank title's thing; empty until first set
  std::int32_t GemSpawnPosNum = 0;  // the marker of the next flying gem, set by every claim

  // ---- scene references (the builder sets them; a missing one is skipped) ---------------------
  pf::Object* AchivePanel = nullptr;
  pf::Object* EarthThingAchiveList = nullptr;     // 13 rows, things 1-13
  pf::Object* UniverseThingAchiveList = nullptr;  // 13 rows, things 14-26
  pf::Object* GodThingAchiveList = nullptr;       // 30 rows, things 27-56
  pf::ScrollView* achiveScrollRect = nullptr;     // the one view the three lists share
  // `AchieveText01` .. `AchieveText05`, `GemLockImage01` .. `GemLockImage05`, `GemImage01` ..
  // `GemImage05`: the five top goals, indexed 1-5 (title, power, hand HP, HP restore,
  // critical power); index 0 unused.
  std::array<pf::Text*, kTopGoals + 1> AchieveText{};
  std::array<pf::Object*, kTopGoals + 1> GemLockImage{};
  std::array<pf::Object*, kTopGoals + 1> GemImage{};
  // By thing number (index 0 unused): the goal texts `AchieveThingText01` .. `13`,
  // `UniAchieveThingText01` .. `13`, `GodAchieveThingText01` .. `30`; the goal lock pictures
  // `GemLockThingImage01` .., `GemLockUniThingImage01` .., `GemLockGodThingImage01` ..; the
  // thing lock pictures `LockThingImage02` .. `13`, `UniLockThingImage01` .. `13`,
  // `GodLockThingImage01` .. `30` (thing 1 has none).
  std::array<pf::Text*, kThingSlots> ThingText{};
  std::array<pf::Object*, kThingSlots> GemLockThingImage{};
  std::array<pf::Object*, kThingSlots> LockThingImage{};
  // The notices of the universe and god tabs.
  pf::Text* UniverseThingText = nullptr;
  pf::Text* GodThingText = nullptr;
  // The flying gem: its template, the parent of every gem, and the markers 6-35
  // (`GemThingImage01` .. `GemThingImage30`, indexed 1-30, index 0 unused).
  pf::Object* GemObject = nullptr;
  pf::Object* GemSpawnPos = nullptr;
  std::array<pf::Object*, kThingMarkers + 1> GemThingImage{};

  void Awake() override;   // registers the operations
  void Start() override;   // isAchive 0, the rank-title set-up, the title name
  void Update() override;  // the panel shown by isAchive, then the open panel's refresh

  // ---- claims -------------------------------------------------------------------------------
  // The rank title: allowed while `DestroyerLv` >= `DestroyerPow`, which it raises by one.
  void RewardName();
  // The stat goals: allowed while 10 x the goal step <= the upgrade level; the step grows by
  // its band (1, 5, 10, 50, 100, 500, then 1000).
  void RewardPower();            // `AchivePowerLvLong` against `addPowerLvLong`
  void RewardHandHP();           // `AchiveHandHpLvLong` against `handHpLvLong`
  void RewardRestoreHp();        // `AchiveRestoreHpLvLong` against `handHpRestorLvLong`
  void RewardCriticalPowerLv();  // `AchiveCriticalPowerLvLong` against `criticalPowerLvLong`
  // Thing `thing`'s break count (1..56; registered as "RewardThingNum<Stem>"): allowed while
  // `<Thing>Count` >= 100 x `<Thing>CountLv`, which then rises by its group's step.
  void RewardThingNum(int thing);
  // The rank-title set-up at scene start: `DestroyerPow` lowered to `thingStage`, then
  // `DestroyerLv` = `thingStage` - 1.
  void DestroyerLvDestoyerPowSetting();
  // One flying gem at the marker `GemSpawnPosNum` (any other number: at the parent's place).
  void GemSpawn();

  // ---- the panel ----------------------------------------------------------------------------
  void AchivePanelOnOff();  // opens a closed panel, closes an open one (now); the click cue
  void AchivePanelOff();    // isAchive 0 (hidden by the next frame step); the click cue
  // The tabs: their list shown, the other two hidden; no sound.
  void OpenEarthThingAchiveList();
  void OpenUniverseThingAchiveList();
  void OpenGodThingAchiveList();
  // The open panel's refresh, in the frame step's order.
  void GemLockImageCondition();    // each goal's lock shown while its goal is out of reach
  void AchiveTextUpdate();         // the 61 goal texts by `LanguageSetting`
  void LockImageOff();             // thing n's lock shown while `thingStage` < n
  void ThingKindCondition();       // `thingKind` from `DestroyerPow`
  void UniverseThingTextUpdate();  // the universe notice, while `DestroyerLv` <= 12
  void GodThingTextUpdate();       // the god notice, while `DestroyerLv` <= 25
  void ThingPanelSizeFix();        // the earth and universe lists held at 0.56 and above

  // ---- tables -------------------------------------------------------------------------------
  // "RewardThingNum" + the thing's stem.
  static std::string RewardThingNumOperation(int thing);
  // The gem marker of thing `thing`'s row: 5 + its place in its group.
  static std::int32_t ThingMarker(int thing);
  // The step a stat goal's claim adds to the goal step `step`, by the band it lies in.
  static double StatGoalStep(double step);
  // The step a break-count claim adds to `level`, by the thing's group.
  static std::int32_t CountLevelStep(int thing, std::int32_t level);
  // Thing `thing`'s English title name ("Chopstick") and English goal noun (" wooden
  // chopsticks"), as the achievements write them.
  static std::string_view EnglishTitleName(int thing);
  static std::string_view EnglishGoalNoun(int thing);
  // The goal texts, Korean or English: the rank title's with the name `thingKind`; stat goal
  // `goal`'s (2 power, 3 hand HP, 4 HP restore, 5 critical power) with `value` = 10 x its goal
  // step in the general number format; thing `thing`'s with `count` = 100 x its count level.
  static std::string TitleGoalText(std::string_view thingKind, bool korean);
  static std::string StatGoalText(int goal, double value, bool korean);
  static std::string ThingGoalText(int thing, std::int64_t count, bool korean);

 private:
  // A stat goal: its goal key, the upgrade level it is tested against, its marker.
  struct StatGoal {
    DoubleProperty StateKeys::*goal;
    LongProperty StateKeys::*level;
    std::int32_t marker;
  };
  // Power, hand HP, HP restore, critical power.
  static const std::array<StatGoal, 4> kStatGoals;
  void RewardStat(const StatGoal& goal);
  // An allowed claim's end: the marker, one flying gem, the gem cue.
  void PayClaim(std::int32_t marker);
  void ShowList(pf::Object* shown);
};

}  // namespace tb
