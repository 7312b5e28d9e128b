// The challenge's texts: the stage line, the start text and the clear text; the clock, the
// start countdown and the challenge button's caption.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "modes/ChallangeMananger.h"
#include "modes/StageTable.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// The last universe stage. The name table ends one stage before it, so the lookup in
// UpdateStageText must stay below this value, and the black hole gets one fixed name instead.
constexpr int kBlackHoleStage = 26;
constexpr int kZelkovindStage = 56;
constexpr float kRedClockFrom = 10;          // the clock turns red at 10 s and below
constexpr float kCountdownWordBelow = 0.5f;  // the countdown shows its word from 0.5 s down

// A universe stage thing's name by its level 1-4, stages 14-25.
struct DetailNames {
  std::array<std::string_view, 4> korean;
  std::array<std::string_view, 4> english;
};
// Rows stand in stage order, one for each of the twelve stages 14 to 25, and are indexed by the
// stage minus `kFirstUniverseThing`. Stage 16 at level 2 takes the third row and its second name,
// "Mysterious Red Crystal". Moving a row renames two stages.
constexpr DetailNames kDetailNames[] = {
    {{"베가의 운석조각", "베가의 작은운석", "베가의 큰운석", "베가의 고구마석"},
     {"Meteor Piece from Vega", "Small Meteor from Vega", "Bic Meteor from Vega",
      "Sweet Potato Meteor from Vega"}},
    {{"그레이의 해골", "시리안의 해골", "알리온의 해골", "아크투리언의 황금해골"},
     {"Grey's Skull", "Syrian's Skull", "Allion's Skull", "Arcturian's Golden Skull"}},
    {{"신비의 블루수정", "신비의 레드수정", "신비의 그린수정", "신비의 블랙수정"},
     {"Mysterious Blue Crystal", "Mysterious Red Crystal", "Mysterious Green Crystal",
      "Mysterious Black Crystal"}},
    {{"용의 발톱", "용의 비늘", "용의 이빨", "용의 뿔"},
     {"Dragon's Claw", "Dragon Scales", "Dragon's Tooth", "Horn of Dragon"}},
    {{"제트칼리버", "엘프의 검", "드래곤 슬레이어", "갓빠루"},
     {"Zetclibur", "Sword of the Elven", "Dragon Slayer", "Crowbar"}},
    {{"힘의 여의주", "마음의 여의주", "시간의 여의주", "운명의 여의주"},
     {"Dragon Ball of Power", "Dragon Ball of Heart", "Dragon Ball of Time",
      "Dragon Ball of Fate"}},
    {{"대장의 방패", "참아버지의 화살", "야수의 손톱날", "바보라늄 원석"},
     {"Captain's Shield", "True Father's Arrow", "Beast's Claw", "Baboranium ore"}},
    {{"금성의 모노리스", "타이탄의 모노리스", "명왕성의 모노리스", "안드로메다의 모노리스"},
     {"Venus's monolith", "Titan's Monolith", "Pluto's monolith", "Andromeda's Monolith"}},
    {{"Nomvard의 선글라스", "Nomvard의 TV", "Nomvard의 지갑", "Nomvard의 고녀석"},
     {"Space Star's Sunglasses", "Space Star's TV", "Space Star's Purse", "Space Star's Mouse"}},
    {{"소행성(5m)", "소행성(10m)", "소행성(50m)", "소행성(100m)"},
     {"Asteroid(5m)", "Asteroid(10m)", "Asteroid(50m)", "Asteroid(100m)"}},
    {{"달(3,474km)", "수성(4,879km)", "화성(6,779km)", "지구(12,742km)"},
     {"Moon(3,474km)", "Mercury\n(4,879km)", "Mars(6,779km)", "Earth(12,742km)"}},
    {{"태양(140만km)", "시리우스(250만km)", "폴룩스(696만km)", "리겔(8,633만km)"},
     {"Sun(1.4M km)", "Sirius(2.5M km)", "Pollux(6.9M km)", "Rigel(86.3M km)"}},
};

// The clear reward: Korean in one unit group of 억 to 자 with "원", English in millions
// (with the rest below them unless it is 0), billions or trillions; each amount "{0:#,###0}".
constexpr auto kNearest = LastPiece::Nearest;
constexpr UnitGroupTier kClearKoTiers[] = {
    {8, {8}, 1, false, kNearest},   {12, {12}, 1, false, kNearest},
    {16, {16}, 1, false, kNearest}, {20, {20}, 1, false, kNearest},
    {24, {24}, 1, false, kNearest},
};
constexpr UnitGroupTier kClearEnTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9}, 1, false, kNearest},
    {12, {12}, 1, false, kNearest},
};
// The "</color>" in the suffixes closes the yellow tag that UpdatClearText opens in its head text,
// in both languages, so the two places must change together.
constexpr UnitGroupFormat kClearKo{UnitLanguage::Korean, "", "원</color>", "원</color>",
                                   kClearKoTiers, false};
constexpr UnitGroupFormat kClearEn{UnitLanguage::English, "", "</color>", "</color>",
                                   kClearEnTiers, true};
constexpr UnitGroupDisplay kClearRewardFormat{kClearKo, kClearEn};

std::string ToText(std::int32_t n) { return std::to_string(n); }

// The level line under the stage name: "\n<color=yellow>3개 / 10개</color>", in English
// "\n<color=yellow>3 / 10</color>".
std::string LevelLine(int language, const std::string& current, const std::string& max) {
  if (language == 1) return "\n<color=yellow>" + current + "개 / " + max + "개</color>";
  return "\n<color=yellow>" + current + " / " + max + "</color>";
}

// An unset reference, or an object without a text component, is passed over, so the callers below
// hand in their scene references unchecked.
void SetText(pf::Object* o, std::string text) {
  if (o)
    if (auto* t = o->Get<pf::Text>()) t->SetText(std::move(text));
}

}  // namespace

// Builds the line from `currentStage`, `maxStage` and `thingKind`, so Stage() has to run earlier
// in the frame. The background picks the branch, and within it the stage decides between a
// numbered line and the fixed line for a player already past that background's stages.
void ChallangeMananger::UpdateStageText() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  const int language = d.LanguageSetting.Get();
  if (language != 1 && language != 2) return;
  const bool korean = language == 1;
  const int bgLv = d.BgLv.Get();
  const int stage = d.thingStage.Get();
  const std::string levels = LevelLine(language, ToText(currentStage), ToText(maxStage));
  // Must be tested before the plain earth branch. At stage 20 on background 1, Stage() has settled
  // on thing 13, so the line names that thing and shows a fixed label in place of the number 20.
  if (bgLv == 1 && stage >= kFirstUniverseThing) {
    SetText(StageText, (korean ? "STAGE 지구끝." : "STAGE Earth.") + thingKind + levels);
  } else if (bgLv == 1) {
    SetText(StageText, "STAGE " + ToText(stage) + "." + thingKind + levels);
  } else if (bgLv == 2) {
    const int level = d.ThingLv.Get();
    // These tests also keep both table indexes in range. Stage 15 at level 3 reads row 1, entry 2,
    // "Allion's Skull"; a level such as 0 or 5 keeps the last `thingKindDetail`.
    if (stage >= kFirstUniverseThing && stage < kBlackHoleStage && level >= 1 && level <= 4) {
      const DetailNames& names = kDetailNames[stage - kFirstUniverseThing];
      thingKindDetail = (korean ? names.korean : names.english)[static_cast<std::size_t>(level - 1)];
    } else if (stage == kBlackHoleStage) {
      thingKindDetail = korean ? "블랙홀" : "Black Hole";  // at every level
    }
    if (stage >= kFirstGodThing)
      SetText(StageText, (korean ? "STAGE 우주끝판왕. 블랙홀" : "STAGE Universe. Black Hole") + levels);
    else
      SetText(StageText, "STAGE " + ToText(stage) + ". " + thingKindDetail + levels);
  } else if (bgLv == 3) {
    // Stage() picks no thing beyond stage 56 and leaves `thingKind` as it was, so the name is set
    // again here with the stage capped: stage 57 is named as stage 56.
    if (stage >= kFirstGodThing)
      thingKind = StageThingName(std::min(stage, kZelkovindStage), language);
    // The level line is written as 1 of 1 in both god branches instead of from the fields, because
    // Stage() does not refresh `currentStage` and `maxStage` beyond stage 56.
    if (stage >= kZelkovindStage)
      SetText(StageText, (korean ? "STAGE 신 끝판왕. Zelkovind" : "STAGE. End of Zelkovind") +
                             LevelLine(language, "1", "1"));
    else
      SetText(StageText, "STAGE " + ToText(stage) + "." + thingKind + LevelLine(language, "1", "1"));
  }
  // Comes after the branches so that a god stage's name set just above is the one shown. On
  // background 2 it uses `thingKind`, not the name chosen by level.
  if (StartText)
    StartText->SetText(korean ? "30초 안에 " + thingKind + " 격파하기!"
                              : "Break " + thingKind + "\nwith in 30 sec!");
}

// Shows what ClearStage left in `clearReward`, already ten times the stage's reward; the tripled
// payment of the other button does not appear here. The null format ends the call for a language
// other than 1 or 2, so the head below needs only two cases.
void ChallangeMananger::UpdatClearText() {
  const int language = DataCtrl::dataCtrl->LanguageSetting.Get();
  const UnitGroupFormat* format = kClearRewardFormat.ForLanguage(language);
  if (!format || !ResultText) return;
  const std::string head = language == 1
                               ? "<" + thingKind + " Varnhelm>\n칭호 획득!!\n\n<color=yellow>보상: "
                               : "You became\n<" + thingKind + ">\nVarnhelm\n\n<color=yellow>Reward: ";
  ResultText->SetText(head + FormatUnitGroups(clearReward, *format));
}

// The countdown number is written before the language test because digits need no translation.
// With another language value it stays at its last number once 0.5 s is reached, and the clock
// text is left alone.
void ChallangeMananger::UpdateTimeText() {
  const std::int32_t language = DataCtrl::dataCtrl->LanguageSetting.Get();
  if (startTimeCount > kCountdownWordBelow)
    SetText(StartTimeText, FixedPointText(startTimeCount, 0));
  else if (language == 1)
    SetText(StartTimeText, "시작!!");
  else if (language == 2)
    SetText(StartTimeText, "START");
  if (language != 1 && language != 2) return;
  // Compares the exact seconds, not the text: 10.04 is still white although it reads 10.0, and 10
  // itself is red. The tag opened here is closed with the unit below.
  std::string clock = timeCount > kRedClockFrom ? "<color=white>" : "<color=red>";
  clock += FixedPointText(timeCount, 1);
  clock += language == 1 ? "초</color>" : " sec</color>";
  SetText(TimeText, clock);
}

// A running challenge wins over any cool time left, and a cool time of 0 or less counts as ready.
// With no challenge and 45 s left the English caption is "Waiting", then "45 sec" on the next
// line. An `isChallange` other than 0 or 1 keeps the caption.
void ChallangeMananger::UpdateBtnText() {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  const std::int32_t language = d.LanguageSetting.Get();
  if (!ChallangeText || (language != 1 && language != 2)) return;
  const bool korean = language == 1;
  const std::int32_t challenge = d.isChallange.Get();
  const std::int32_t cool = d.ChallangeCoolTime.Get();
  if (challenge == 1) {
    ChallangeText->SetText(korean ? "포기" : "Give Up");
  } else if (challenge == 0 && cool <= 0) {
    ChallangeText->SetText(korean ? "Varnhelm 도전" : "Challenge\nVarnhelm");
  } else if (challenge == 0) {
    const std::string seconds = std::to_string(cool);
    ChallangeText->SetText(korean ? seconds + "초 후 도전가능" : "Waiting\n" + seconds + " sec");
  }
}

}  // namespace tb
