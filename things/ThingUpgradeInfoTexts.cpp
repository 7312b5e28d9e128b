// The catalogue's info texts of ThingUpgrade: under each label, the break count, the gold one
// break pays and the hand HP one tap costs, one colour per line; god things 11-30 add the rate
// at which they recover. The reward's unit is fixed per thing (for universe thing 09, per
// level); some things and levels show a fixed text in its place.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/Things.h"
#include "things/ThingUpgrade.h"

namespace tb {

namespace {

constexpr int kLastPlainDamage = 25;  // things up to here write the hand damage without groups
constexpr int kFirstRecovering = 37;  // god thing 11: the first with a recovery line

DataCtrl& Data() { return *DataCtrl::dataCtrl; }

// "{0:#,###0}" of a stored whole number or of an amount.
std::string N(std::int32_t value) { return WholeNumberText(value); }
std::string N(double value) { return WholeNumberText(value); }

// God things 11-30: the Korean reward and the recovery per second in both languages.
struct RecoveringThing {
  const char* koreanReward;
  const char* koreanRecovery;
  const char* englishRecovery;
};
constexpr std::array<RecoveringThing, 20> kRecovering{{
    {"5해원", "1,000억", "100B"},        {"10해원", "5,000억", "500B"},
    {"30해원", "1조", "1000B"},          {"50해원", "5조", "5,000B"},
    {"100해원", "10조", "10T"},          {"300해원", "30조", "30T"},
    {"500해원", "50조", "50T"},          {"1000해원", "100조", "100T"},
    {"5000해원", "500조", "500T"},       {"1자원", "1,000조", "1,000T"},
    {"2자원", "2,000조", "2,000T"},      {"5자원", "5,000조", "5,000T"},
    {"7자원", "1경", "10,000T"},         {"10자원", "5경", "50,000T"},
    {"30자원", "10경", "100,000T"},      {"50자원", "30경", "300,000T"},
    {"100자원", "50경", "500,000T"},     {"500자원", "100경", "1,000,000T"},
    {"1000자원", "500경", "5,000,000T"}, {"1양원", "1,000경", "10,000,000T"},
}};

const RecoveringThing& Recovering(int thing) { return kRecovering[thing - kFirstRecovering]; }

// Universe thing 09 at step 3: two groups, the whole number of 10^12 and the rest below it in
// units of `restUnit`.
std::string TwoGroups(double reward, double restUnit, const char* unit, const char* restSuffix) {
  return N(std::trunc(reward / 1e12)) + unit + N(std::fmod(reward, 1e12) / restUnit) + restSuffix;
}

std::optional<std::string> KoreanReward(int thing) {
  DataCtrl& data = Data();
  const double r = data.Reward(thing).Get();
  if (thing <= 11) return N(data.Reward(thing).asInt->Get()) + "원";
  if (thing == 12)
    return data.Lv(thing).Get() <= 4 ? N(data.Reward(thing).asInt->Get()) + "원" : "1억원";
  if (thing == 13) return data.Lv(thing).Get() == 1 ? "1억 50,000,000원" : "3억원";
  if (thing <= 21) return N(r / 1e8) + "억원";
  if (thing == 22) {
    std::int32_t level = data.Lv(thing).Get();
    if (level == 1) return N(r / 1e8) + "억원";
    if (level == 3) return TwoGroups(r, 1e8, "조 ", "억원");
    return N(r / 1e12) + "조원";
  }
  if (thing <= 25) return N(r / 1e12) + "조원";
  if (thing == 26) return "1경원";
  if (thing <= 35) return N(r / 1e16) + "경원";
  if (thing == 36) {
    std::int32_t level = data.Lv(thing).Get();
    if (level == 1) return N(r / 1e16) + "경원";
    if (level == 2) return "1해원";
    return std::nullopt;
  }
  return Recovering(thing).koreanReward;
}

std::optional<std::string> EnglishReward(int thing) {
  DataCtrl& data = Data();
  const double r = data.Reward(thing).Get();
  if (thing <= 8) return N(data.Reward(thing).asInt->Get());
  if (thing == 9) {
    constexpr const char* kAlloy[] = {"700,000", "1M 400,000", "2M 100,000", "2M 800,000"};
    std::int32_t level = data.Lv(thing).Get();
    if (level >= 1 && level <= 4) return kAlloy[level - 1];
    return std::nullopt;
  }
  if (thing == 10) {
    std::int32_t level = data.Lv(thing).Get();
    if (level == 1) return "2M 500,000";
    if (level == 2) return "5M";
    return std::nullopt;
  }
  if (thing <= 12) return N(data.Reward(thing).asInt->Get() / 1000000) + "M";
  if (thing == 13) return data.Lv(thing).Get() == 1 ? "150M" : "300M";
  if (thing <= 21) return N(r / 1e9) + "B";
  if (thing == 22) {
    std::int32_t level = data.Lv(thing).Get();
    if (level == 1) return N(r / 1e9) + "B";
    if (level == 3) return TwoGroups(r, 1e9, "T ", "B");
    return N(r / 1e12) + "T";
  }
  if (thing == 26) return "10,000T";
  if (thing == 36) {
    std::int32_t level = data.Lv(thing).Get();
    if (level != 1 && level != 2) return std::nullopt;
  }
  return N(r / 1e12) + "T";
}

}  // namespace

std::optional<std::string> ThingUpgrade::InfoText(int thing, std::int32_t language) {
  const bool korean = language == 1;
  std::optional<std::string> reward = korean ? KoreanReward(thing) : EnglishReward(thing);
  if (!reward) return std::nullopt;
  DataCtrl& data = Data();
  const std::int32_t damage = data.Damage(thing).Get();
  const std::string damageText = thing <= kLastPlainDamage ? std::to_string(damage) : N(damage);
  std::string text;
  text.reserve(192);
  text += korean ? "격파갯수: <color=#FF3C3CFF>" : "Number of breaking: <color=#FF3C3CFF>";
  text += N(data.Count(thing).Get());
  text += korean ? "개</color>\n격파보상: <color=#ffd500ff>" : "</color>\nReward: <color=#ffd500ff>";
  text += *reward;
  text += korean ? "</color>\n손에 입는 데미지: <color=#1ADF00FF>-"
                 : "</color>\nDamage to hand: <color=#1ADF00FF>-";
  text += damageText;
  text += "</color>";
  if (thing >= kFirstRecovering) {
    const RecoveringThing& rec = Recovering(thing);
    text += korean ? "\n물체 회복력: <color=#00B5FFFF>+" : "\nObjent HP Recovery: <color=#00B5FFFF>+";
    text += korean ? rec.koreanRecovery : rec.englishRecovery;
    text += korean ? "/초</color>" : "/sec</color>";
  }
  return text;
}

void ThingUpgrade::ThingNumText() {
  // 1. Korean or English; any other language writes nothing.
  std::int32_t language = Data().LanguageSetting.Get();
  if (language != 1 && language != 2) return;
  // 2. Each thing in catalogue order; a thing without a text at its level keeps its own.
  for (int n = 1; n <= kThingCount; ++n) {
    if (!NumTexts[n]) continue;
    if (std::optional<std::string> text = InfoText(n, language)) NumTexts[n]->SetText(std::move(*text));
  }
}

}  // namespace tb
