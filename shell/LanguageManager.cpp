#include "shell/LanguageManager.h"

#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "state/DataCtrl.h"
#include "state/NumberText.h"

namespace tb {

namespace {
struct Label {
  const char* korean;
  const char* english;
};
constexpr std::array<Label, 3> kSkillSpeedLabels{{{"느림", "SLOW"}, {"보통", "NORMAL"}, {"빠름", "FAST"}}};
constexpr int kPreTextUniThings = 13, kPreTextGodThings = 10;

// Writes the label's text of the language (1 Korean, 2 English); any other writes nothing.
void Write(pf::Text* label, int language, const Label& text) {
  if (!label) return;
  if (language == 1) label->SetText(text.korean);
  if (language == 2) label->SetText(text.english);
}
}  // namespace

void LanguageManager::Awake() {
  auto find = [this](const std::string& path) -> pf::Text* {
    pf::Object* label = scene().Find(path);
    return label ? label->Get<pf::Text>() : nullptr;
  };
  ThingUpgradeText = find("ThingUpgradeText");
  EarthThingText = find("EarthThingBtn/EarthThingText");
  UniverseThingText = find("UniverseThingBtn/UniverseThingText");
  GodThingText = find("GodThingBtn/GodThingText");
  for (int k = 1; k <= kPreTextUniThings; ++k) PreTexts[k - 1] = find("UniThing" + TwoDigitText(k) + "PreText");
  for (int k = 1; k <= kPreTextGodThings; ++k)
    PreTexts[kPreTextUniThings + k - 1] = find("GodThing" + TwoDigitText(k) + "PreText");
  SkillSpeedBtnText = find("SkillSpeedBtnText");
  Expose("LanguageManager.SystemLanguageSetting", [this] { SystemLanguageSetting(); });
  Expose("LanguageManager.PlayerInfo", [this] { PlayerInfo(); });
  Expose("LanguageManager.SkillSpeed", [this] { SkillSpeed(); });
}

void LanguageManager::Start() { SystemLanguageSetting(); }

void LanguageManager::Update() {
  PlayerInfo();
  SkillSpeed();
}

void LanguageManager::SystemLanguageSetting() {
  bool korean = engine().app().deviceLanguage() == pf::Language::Korean;
  DataCtrl::dataCtrl->LanguageSetting.Set(korean ? 1 : 2);
}

void LanguageManager::PlayerInfo() {
  int language = DataCtrl::dataCtrl->LanguageSetting.Get();
  Write(ThingUpgradeText, language, {"격파물체", "Breaking Objects"});
  Write(EarthThingText, language, {"지구의 물건", "Earth Things"});
  Write(UniverseThingText, language, {"우주의 물건", "Universe Things"});
  Write(GodThingText, language, {"신들의 물건", "God's Things"});
  for (pf::Text* label : PreTexts) Write(label, language, {"이전 단계", "Previous"});
}

void LanguageManager::SkillSpeed() {
  if (!SkillSpeedBtnText) return;
  const DataCtrl& d = *DataCtrl::dataCtrl;
  int language = d.LanguageSetting.Get();
  int speed = d.SkillSpeed.Get();
  if (speed < 1 || speed > 3) return;  // any other speed leaves the label
  Write(SkillSpeedBtnText, language, kSkillSpeedLabels[speed - 1]);
}

}  // namespace tb
