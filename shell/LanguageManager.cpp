#include "shell/LanguageManager.h"

#include <array>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {
struct Label {
  const char* korean;
  const char* english;
};
constexpr std::array<Label, 3> kSkillSpeedLabels{{{"느림", "SLOW"}, {"보통", "NORMAL"}, {"빠름", "FAST"}}};
}  // namespace

void LanguageManager::Awake() {
  if (pf::Object* label = scene().Find("SkillSpeedBtnText")) SkillSpeedBtnText = label->Get<pf::Text>();
  Expose("LanguageManager.SystemLanguageSetting", [this] { SystemLanguageSetting(); });
  Expose("LanguageManager.SkillSpeed", [this] { SkillSpeed(); });
}

void LanguageManager::Start() { SystemLanguageSetting(); }

void LanguageManager::Update() { SkillSpeed(); }

void LanguageManager::SystemLanguageSetting() {
  bool korean = engine().app().deviceLanguage() == pf::Language::Korean;
  DataCtrl::dataCtrl->LanguageSetting.Set(korean ? 1 : 2);
}

void LanguageManager::SkillSpeed() {
  if (!SkillSpeedBtnText) return;
  const DataCtrl& d = *DataCtrl::dataCtrl;
  int language = d.LanguageSetting.Get();
  int speed = d.SkillSpeed.Get();
  if (speed < 1 || speed > 3) return;  // any other speed leaves the label
  const Label& label = kSkillSpeedLabels[speed - 1];
  if (language == 1) SkillSpeedBtnText->SetText(label.korean);
  if (language == 2) SkillSpeedBtnText->SetText(label.english);
}

}  // namespace tb
