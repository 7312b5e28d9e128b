// AchiveManager's panel: opening and closing, the three tabs, and the open panel's refresh in
// its seven steps, every picture and text written from the stored values (nothing cached).
#include <cstdint>
#include <string>
#include <string_view>

#include "growth/AchiveManager.h"
#include "growth/UpgradeCalls.h"
#include "growth/UpgradeTexts.h"
#include "state/DataCtrl.h"
#include "state/NumberText.h"

namespace tb {

namespace {

// The pointer is dereferenced without a check, so DataCtrl's instance has to be in place before
// any method below that reads stored values is called.
DataCtrl& D() { return *DataCtrl::dataCtrl; }

constexpr std::int32_t kLastEarthTitle = 12;     // the universe notice shows up to this
constexpr std::int32_t kLastUniverseTitle = 25;  // the god notice shows up to this
constexpr float kScrollHold = 0.56f;  // the 13-row lists' lowest scroll position

// The achievements' English names of the 56 things, by thing number: the title name (the
// rank title's text) and the goal noun (the end of the break-count goal's text). They are the
// achievements' own and differ from the catalogue's labels in places.
struct EnglishNames {
  std::string_view title;
  std::string_view noun;
};
// Indexed directly by thing number, so the empty entry 0 keeps Chopstick at 1 and Zelkovind at 56.
// Each noun starts with its own space because ThingGoalText joins it straight onto the number.
// Reordering the rows would put names on the wrong things, and a row left out at the end would
// compile and give empty names.
constexpr EnglishNames kEnglishNames[kThingSlots] = {
    {"", ""},
    {"Chopstick", " wooden chopsticks"},
    {"Lumber", " lumbers"},
    {"Bamboo", " bamboos"},
    {"Tile", " tiles"},
    {"Brick", " bricks"},
    {"Marble", " marbles"},
    {"Granite", " granites"},
    {"Steel", " steels"},
    {"Alloy", " alloys"},
    {"Diamond", " diamonds"},
    {"Titanium", " titaniums"},
    {"Chrome Steel", " chrome steels"},
    {"Enemitanium", " enemitaniums"},
    {"Meteor from Vega", " meteors from Vega"},
    {"Alien Skull", " alien skulls"},
    {"Mysterious Crystal", " mysterious crystals"},
    {"Dragon's Wreck", " dragon's wrecks"},
    {"The Strongest Weapon", " the strongest weapons"},
    {"Dargon Ball", " dragon balls"},
    {"Space Warrior Equipment", " space warrior equipments"},
    {"Monolith", " monolithes"},
    {"Space Star's Thing", " space star's things"},
    {"Asteroid", " asteroids"},
    {"Planet", " planets"},
    {"Star", " stars"},
    {"Black Hole", " black holes"},
    {"Football God's Shose", " football god's shose"},
    {"Dance God's Hat", " dance god's hat"},
    {"Boxing God's Teeth", " boxing god's teeth"},
    {"Jump God's Tongue", " jump god's tongue"},
    {"Pitcher God's Glove", " pitcher god's glove"},
    {"Go God's Stone", " go god's stone"},
    {"Two Lungs God's Shaver", " two lungs god's shaver"},
    {"MC God's Glasses", " mc god's glasses"},
    {"Figure God's Shose", " figure god's shose"},
    {"Chicken God's Wing", " chicken god's wing"},
    {"Dionysus's Cup", " dionysus's cup"},
    {"Cupid's Arrow", " cupid's arrow"},
    {"Hermes's Shoes", " hermes's shoes"},
    {"Aquarius's Jar", " aquarius's jar"},
    {"Hercules's Bow", " hercules's bow"},
    {"Hades's Helm", " hades's helm"},
    {"Athena's Shield", " athena's shield"},
    {"Poseidon Trident", " poseidon trident"},
    {"Thor's Hammer", " thor's hammer"},
    {"Lightning of Zeus", " lightning of zeus"},
    {"God of Bug", " god of bug"},
    {"Creator's Headphones", " creator's headphones"},
    {"Creator's Mouse", " creator's mouse"},
    {"Creator's Keyboard", " creator's keyboard"},
    {"Creator's Monitor", " creator's monitor"},
    {"Creator's Tablet", " creator's tablet"},
    {"Creator's Computer", " creator's computer"},
    {"The Essence of Gold", " the essence of gold"},
    {"The Essence of Gem", " the essence of gem"},
    {"Zelkovind", " zelkovind"},
};

// The stat goals' names in their texts, by goal 2-5.
struct StatNames {
  std::string_view korean;
  std::string_view english;
};
// Entry 0 belongs to goal 2 and entry 3 to goal 5; StatGoalText subtracts 2 to get here.
constexpr StatNames kStatNames[] = {
    {"파워", "Power"}, {"체력", "HP"}, {"회복력", "Restore HP"}, {"치명타파워", "Critical Power"}};

// A tab's notice, written while `DestroyerLv` is at most `lastTitle`.
void WriteNotice(pf::Text* notice, std::int32_t lastTitle, const AchiveManager::Notice& text) {
  // A return here leaves the notice with whatever text it already has; it is not cleared. With
  // `lastTitle` 12, a `DestroyerLv` of 12 still writes the notice and 13 no longer does.
  DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  if (d.DestroyerLv.Get() > lastTitle || !WritesLanguage(language)) return;
  WriteText(notice, InLanguage(language, text.korean, text.english));
}

// The pieces are only viewed, so they need to live just until this returns its own string. That is
// why callers can pass views of a local `number`.
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace

// ---- texts ----------------------------------------------------------------------------------

std::string_view AchiveManager::EnglishTitleName(int thing) { return kEnglishNames[thing].title; }
std::string_view AchiveManager::EnglishGoalNoun(int thing) { return kEnglishNames[thing].noun; }

// `thingKind` has to be in the language that `korean` selects already, as it is inserted
// unchanged. With "Lumber" the English text reads "Become a <Lumber Varnhelm>".
std::string AchiveManager::TitleGoalText(std::string_view thingKind, bool korean) {
  return korean ? Joined({"칭호 획득 <", thingKind, " Varnhelm>"})
                : Joined({"Become a <", thingKind, " Varnhelm>"});
}

std::string AchiveManager::StatGoalText(int goal, double value, bool korean) {
  // Valid for goals 2 to 5 only: goal 3 takes entry 1, HP, while goal 1 would index before the
  // array. The title goal has TitleGoalText instead.
  const StatNames& names = kStatNames[goal - 2];
  const std::string number = DoubleText(value);
  return korean ? Joined({names.korean, " Lv.", number, " 달성하기"})
                : Joined({"Achieve ", names.english, " Lv.", number});
}

// The word order differs by language: Korean puts the thing's name before the count, English the
// count before the noun. For thing 2 and a count of 100 the English text is "Break 100 lumbers".
// The Korean name comes from `kThings`, the English one from this file's table.
std::string AchiveManager::ThingGoalText(int thing, std::int64_t count, bool korean) {
  const std::string number = LongText(count);
  return korean ? Joined({kThings[thing].korean, " ", number, "개 격파하기"})
                : Joined({"Break ", number, kEnglishNames[thing].noun});
}

// ---- opening, closing and tabs --------------------------------------------------------------

void AchiveManager::AchivePanelOnOff() {
  // Toggles between 0 and 1 and shows or hides the panel in the same step, so flag and object
  // agree. Any other value of `isAchive` changes nothing, yet the click cue still plays.
  if (isAchive == 1) {
    isAchive = 0;
    pf::SetShown(AchivePanel, false);
  } else if (isAchive == 0) {
    isAchive = 1;
    pf::SetShown(AchivePanel, true);
  }
  PlayClickCue();
}

// Only the flag is cleared here; unlike AchivePanelOnOff, this does not touch the `AchivePanel`
// object.
void AchiveManager::AchivePanelOff() {
  isAchive = 0;
  PlayClickCue();
}

// Goes through all three lists, so showing one hides the other two in the same call and no tab
// needs to know which was open before.
void AchiveManager::ShowList(pf::Object* shown) {
  for (pf::Object* list : {EarthThingAchiveList, UniverseThingAchiveList, GodThingAchiveList})
    pf::SetShown(list, list == shown);
}

void AchiveManager::OpenEarthThingAchiveList() { ShowList(EarthThingAchiveList); }
void AchiveManager::OpenUniverseThingAchiveList() { ShowList(UniverseThingAchiveList); }
void AchiveManager::OpenGodThingAchiveList() { ShowList(GodThingAchiveList); }

// ---- the open panel's refresh ---------------------------------------------------------------

void AchiveManager::GemLockImageCondition() {
  DataCtrl& d = D();
  // The cover stays while the title reached is below the one to claim next: with `DestroyerPow` 5
  // it shows at `DestroyerLv` 4 and goes at 5. All the covers here use a strict comparison, so
  // exactly meeting a goal uncovers its button.
  pf::SetShown(GemLockImage[1], d.DestroyerLv.Get() < d.DestroyerPow.Get());
  // The power goal's picture reads `power`; its claim reads `addPowerLvLong`.
  pf::SetShown(GemLockImage[2], d.power.Get() < kLevelsPerStep * d.AchivePowerLvLong.Get());
  // Starts at 1 because entry 0, the power goal, was handled above from `power`. `goal.level` and
  // `goal.goal` are pointers to DataCtrl members, so one loop serves the remaining stats, and
  // `goal.marker` picks the picture.
  for (std::size_t i = 1; i < kStatGoals.size(); ++i) {
    const StatGoal& goal = kStatGoals[i];
    pf::SetShown(GemLockImage[goal.marker],
             static_cast<double>((d.*goal.level).Get()) < kLevelsPerStep * (d.*goal.goal).Get());
  }
  // The threshold is the same product that AchiveTextUpdate passes to ThingGoalText, so the cover
  // goes exactly when the count in the text is reached. Change both together.
  for (int n = 1; n <= kThingCount; ++n)
    pf::SetShown(GemLockThingImage[n],
             std::int64_t{d.Count(n).Get()} < kCountPerLevel * d.CountLv(n).Get());
}

// Goal 1's text uses the stored `thingKind`, so ThingKindCondition has to run first for a new
// title or language to appear in it. For a language that WritesLanguage refuses, all texts stay as
// they are.
void AchiveManager::AchiveTextUpdate() {
  DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  if (!WritesLanguage(language)) return;
  const bool korean = language == 1;
  WriteText(AchieveText[1], TitleGoalText(thingKind, korean));
  for (const StatGoal& goal : kStatGoals)
    WriteText(AchieveText[goal.marker],
              StatGoalText(goal.marker, kLevelsPerStep * (d.*goal.goal).Get(), korean));
  for (int n = 1; n <= kThingCount; ++n)
    WriteText(ThingText[n], ThingGoalText(n, kCountPerLevel * d.CountLv(n).Get(), korean));
}

// A thing's lock shows while the stage is below its number: at stage 3 the locks of things 2 and 3
// are hidden and those from 4 on are shown. Thing 1 has no lock, so the loop starts at 2.
void AchiveManager::LockImageOff() {
  const std::int32_t stage = D().thingStage.Get();
  for (int n = 2; n <= kThingCount; ++n) pf::SetShown(LockThingImage[n], stage < n);
}

// Every title claimed (`DestroyerPow` past 56): the last title's name, so the text never
// loses its name after a restart; the claim itself stays refused.
void AchiveManager::ThingKindCondition() {
  DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  const std::int32_t next = d.DestroyerPow.Get();
  // Keeps the previous `thingKind` when the language is not written or no title number is set;
  // number 0 would otherwise select the table's empty entry.
  if (!WritesLanguage(language) || next < 1) return;
  const int thing = next > kThingCount ? kThingCount : next;
  thingKind = language == 1 ? std::string(kThings[thing].korean) : std::string(EnglishTitleName(thing));
}

void AchiveManager::UniverseThingTextUpdate() {
  WriteNotice(UniverseThingText, kLastEarthTitle, kUniverseNotice);
}

void AchiveManager::GodThingTextUpdate() {
  WriteNotice(GodThingText, kLastUniverseTitle, kGodNotice);
}

void AchiveManager::ThingPanelSizeFix() {
  if (!achiveScrollRect) return;
  const bool held = (EarthThingAchiveList && EarthThingAchiveList->activeSelf()) ||
                    (UniverseThingAchiveList && UniverseThingAchiveList->activeSelf());
  if (held && achiveScrollRect->verticalPosition() < kScrollHold)
    achiveScrollRect->SetVerticalPosition(kScrollHold);
}

}  // namespace tb
