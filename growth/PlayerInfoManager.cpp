/*
 * Composes the player info texts from the stored stats, worn classes and destroy counts. The frame
 * step refreshes only the stat text, in Korean or English; the remaining texts are written in
 * Korean when their exposed operations run. The item text is put together from four name strings
 * that the name checks fill in, so those checks have to run before `UpdateItemText`.
 */
#include "growth/PlayerInfoManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "growth/UpgradeTexts.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/Things.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The stat text's fixed pieces in one language, in the order they are written.
struct StatPieces {
  const char* power;         // before the power
  const char* hp;            // before the hand's maximum HP
  const char* restore;       // before the HP restore
  const char* critical;      // before the critical power
  const char* times;         // between the critical power and its multiplier
  const char* chance;        // before the critical chance
  const char* delay;         // before the destroy delay
  const char* end;           // after it, without the skill break
  const char* skill;         // after it, before the skill power
  const char* combo;         // before the combo total
  const char* comboEnd;      // after it
};
// The pieces work only in this order, because a piece closes the colour tag an earlier one opened.
// `end` and `skill` are alternatives: both close the delay's tag, but `skill` opens another, which
// `combo` closes.
constexpr StatPieces kKorean{
    "\n\n파워: <color=#FF3C3CFF>",
    "</color>\n체력: <color=#1ADF00FF>",
    "</color>\n회복력: <color=#1ADF00FF>+",
    "/초</color>\n치명타 파워: <color=yellow>",
    " (파워 x",
    ")</color>\n치명타 확률: <color=yellow>",
    "%</color>\n격파 딜레이: <color=#6DCAFFFF>",
    "초</color>",
    "초</color>\n필살격파 파워: <color=#FF3C3CFF>",
    "</color>\n누적콤보횟수: ",
    "회",
};
constexpr StatPieces kEnglish{
    "\n\nPower: <color=#FF3C3CFF>",
    "</color>\nHP: <color=#1ADF00FF>",
    "</color>\nRestore HP: <color=#1ADF00FF>+",
    "/sec</color>\nCritical Power: <color=yellow>",
    " (Power x",
    ")</color>\nCritical Chance: <color=yellow>",
    "%</color>\nDestroy Delay: <color=#6DCAFFFF>",
    "sec</color>",
    "sec</color>\nSkill Power: <color=#FF3C3CFF>",
    "</color>\nTotal Combo: ",
    "",
};

// The skill power multiplies the power by 5 per skill-break level.
constexpr std::int64_t kSkillPowerPerLv = 5;

// The worn items' names: "없음" (or the basic clothes) for none, "G 등급 장갑" .. "S 등급 장갑",
// "전설의 장갑" for legend.
constexpr int kItemClasses = 10;
// Indexed by the stored class, so the order must follow the class numbers. The words end in a
// space so that the noun can be appended directly.
constexpr std::array<const char*, kItemClasses> kClassWords{
    "", "G 등급 ", "F 등급 ", "E 등급 ", "D 등급 ", "C 등급 ", "B 등급 ", "A 등급 ", "S 등급 ", "전설의 "};
// Pairs a slot's stored class with the string member that shows it, which lets one `NameCheck`
// serve all four slots.
struct SlotNames {
  IntProperty StateKeys::*slot;
  std::string PlayerInfoManager::*name;
  const char* none;  // class 0
  const char* noun;
};
constexpr SlotNames kGloves{&StateKeys::myGloves, &PlayerInfoManager::glovesName, "없음", "장갑"};
constexpr SlotNames kClothes{&StateKeys::myClothes, &PlayerInfoManager::clothesName, "기본 의상",
                             "의상"};
constexpr SlotNames kHealer{&StateKeys::myHealer, &PlayerInfoManager::healerName, "없음",
                            "트레이너"};
constexpr SlotNames kTeacher{&StateKeys::myTeacher, &PlayerInfoManager::teacherName, "없음",
                             "스승"};

void NameCheck(PlayerInfoManager& m, const SlotNames& s) {
  const std::int32_t worn = (D().*s.slot).Get();
  // Guards the array index; a class outside 0 to 9 leaves the name last written.
  if (worn < 0 || worn >= kItemClasses) return;
  // Class 0 uses `none` as the whole name, without the noun. A healer of class 2 becomes "F 등급 " +
  // "트레이너".
  m.*s.name = worn == 0 ? s.none : std::string(kClassWords[static_cast<std::size_t>(worn)]) + s.noun;
}


}  // namespace

// The name checks stand before `UpdateItemText`, so running the list from the front gives that
// text current names.
const char* const PlayerInfoManager::kPanelControls[6] = {
    "PlayerInfoManager.glovesNameCheck", "PlayerInfoManager.clothesNameCheck",
    "PlayerInfoManager.healerNameCheck", "PlayerInfoManager.teacherNameCheck",
    "PlayerInfoManager.UpdateItemText",  "PlayerInfoManager.UpdateDestroyCount"};

void PlayerInfoManager::Awake() {
  const std::pair<const char*, void (PlayerInfoManager::*)()> ops[] = {
      {"UpdateBasicInfo", &PlayerInfoManager::UpdateBasicInfo},
      {"glovesNameCheck", &PlayerInfoManager::glovesNameCheck},
      {"clothesNameCheck", &PlayerInfoManager::clothesNameCheck},
      {"healerNameCheck", &PlayerInfoManager::healerNameCheck},
      {"teacherNameCheck", &PlayerInfoManager::teacherNameCheck},
      {"UpdateItemText", &PlayerInfoManager::UpdateItemText},
      {"UpdateDestroyCount", &PlayerInfoManager::UpdateDestroyCount},
  };
  // `op = op` copies the member pointer into the lambda, which is called after the local `ops`
  // array is gone.
  for (const auto& [name, op] : ops)
    Expose(std::string("PlayerInfoManager.") + name, [this, op = op] { (this->*op)(); });
}

void PlayerInfoManager::Update() { UpdateBasicInfo(); }

void PlayerInfoManager::UpdateBasicInfo() {
  DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  // Without a text object, or in a language `WritesLanguage` refuses, the text on show stays as it
  // is. Of the languages let through, 1 selects Korean and the rest get English.
  if (!WritesLanguage(language) || !BasicInfoText) return;
  const StatPieces& p = language == 1 ? kKorean : kEnglish;
  const double power = d.power.Get();
  const float restore = d.handHpRestore.Get();
  const float criticalPower = d.criticalPower.Get();
  std::string text = p.power;
  // The gloves are applied here because the stored power does not contain them: power 100 with
  // class E gloves (factor 5) shows 500.
  text += WholeNumberText(power * d.glovesBuff.Get());
  text += p.hp;
  text += WholeNumberText(d.maxHandHp.Get());
  text += p.restore;
  // The background buff is a fraction added on top, so a restore of 10 with a buff of 0.5 shows
  // 15. The healer's factor is already inside the stored restore.
  text += WholeNumberText(restore + restore * d.RestoreHpBgBuff.Get());  // single precision
  text += p.critical;
  text += WholeNumberText(power * static_cast<double>(criticalPower));  // no gloves factor
  text += p.times;
  text += FixedPointText(criticalPower, 1);
  text += p.chance;
  // The chance is stored in tenths of a percent: 125 is shown as 12.5.
  text += FixedPointText(static_cast<float>(d.criticalPercentage.Get()) * 0.1f, 1);
  text += p.delay;
  text += FixedPointText(d.speed.Get(), 1);
  const std::int32_t skillLv = d.skillLv.Get();
  // At level 0 the text ends after the delay, so the combo total is left out along with the skill
  // power.
  if (skillLv == 0) {
    text += p.end;
  } else {
    text += p.skill;
    // At level 3 the factor is 5 * 3 = 15, so power 100 shows 1500. The 64-bit constant makes the
    // level product 64-bit as well, beyond the reach of a 32-bit overflow.
    text += WholeNumberText(power * static_cast<double>(kSkillPowerPerLv * skillLv));
    text += p.combo;
    text += WholeNumberText(d.comboCountSum.Get());
    text += p.comboEnd;
  }
  BasicInfoText->SetText(std::move(text));
}

void PlayerInfoManager::glovesNameCheck() { NameCheck(*this, kGloves); }
void PlayerInfoManager::clothesNameCheck() { NameCheck(*this, kClothes); }
void PlayerInfoManager::healerNameCheck() { NameCheck(*this, kHealer); }
void PlayerInfoManager::teacherNameCheck() { NameCheck(*this, kTeacher); }

void PlayerInfoManager::UpdateItemText() {
  // Uses the names as the checks last left them; it does not look at the slots itself.
  WriteText(ItemText, "<장착중인 아이템>\n장갑: " + glovesName + "\n옷: " + clothesName +
                          "\n트레이너: " + healerName + "\n스승: " + teacherName);
}

void PlayerInfoManager::UpdateDestroyCount() {
  DataCtrl& d = D();
  std::string text;
  // Entry 0 of `kThings` is skipped and `kLastEarthThing` is included. The unit and line break are
  // written ahead of each entry but the first, and the last unit follows the loop, so counts 3 and
  // 0 give "3개", a new line and "0개" with no empty line at the end.
  for (int n = 1; n <= kLastEarthThing; ++n) {
    if (n > 1) text += "개\n";
    text += kThings[static_cast<std::size_t>(n)].korean;
    text += ": ";
    text += PlainNumberText(d.Count(n).Get());
  }
  text += "개";
  WriteText(DestroyCountText, std::move(text));
}

}  // namespace tb
