#pragma once
// The play scene's language: the stored choice follows the device language at every start of
// the play scene, and the fixed labels are written in the chosen language every frame.
#include <array>

#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class LanguageManager : public pf::Component {
 public:
  // Labels (scene references; a label the scene lacks is skipped).
  // The thing catalogue: its caption, the three tabs' headings, and the step-down buttons'
  // captions of universe things 01-13 (`UniThing01PreText` ..) and god things 01-10.
  pf::Text* ThingUpgradeText = nullptr;
  pf::Text* EarthThingText = nullptr;
  pf::Text* UniverseThingText = nullptr;
  pf::Text* GodThingText = nullptr;
  std::array<pf::Text*, 23> PreTexts{};
  pf::Text* SkillSpeedBtnText = nullptr;  // the skill-break speed button's label

  void Awake() override;   // finds its labels (made by the other builders), registers operations
  void Start() override;   // SystemLanguageSetting
  void Update() override;  // the label setters

  // `LanguageSetting` := 1 for a Korean device, 2 for any other.
  void SystemLanguageSetting();
  // The thing catalogue's labels.
  void PlayerInfo();
  // The speed button's label by `SkillSpeed` (1 slow, 2 normal, 3 fast) and the language.
  void SkillSpeed();
};

}  // namespace tb
