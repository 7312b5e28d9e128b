#pragma once
// The play scene's language: the stored choice follows the device language at every start of
// the play scene, and the fixed labels are written in the chosen language every frame.
#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class LanguageManager : public pf::Component {
 public:
  // Labels (scene references; a label the scene lacks is skipped).
  pf::Text* SkillSpeedBtnText = nullptr;  // the skill-break speed button's label

  void Awake() override;   // finds its labels (made by the other builders), registers operations
  void Start() override;   // SystemLanguageSetting
  void Update() override;  // the label setters

  // `LanguageSetting` := 1 for a Korean device, 2 for any other.
  void SystemLanguageSetting();
  // The speed button's label by `SkillSpeed` (1 slow, 2 normal, 3 fast) and the language.
  void SkillSpeed();
};

}  // namespace tb
