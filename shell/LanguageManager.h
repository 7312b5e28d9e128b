#pragma once
// The play scene's language: the stored choice follows the device language at every start of
// the play scene, and in every frame seventeen setters write the fixed captions and button
// labels of the play scene's panels in the chosen language (1 Korean, 2 English; any other
// value writes nothing), whether their panels are shown or not. A label is rewritten only when
// its text differs, so an unchanged label costs a comparison.
#include <span>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

// The setters, in the order of the per-frame step.
enum class LanguageSetter {
  PlayerInfo,  // the thing catalogue
  HandUpgrade,
  ThingUpgrade,  // the player info panel
  Background,
  Shop,
  CritiaclOverUpReward,
  Option,
  BugFix,
  Achieve,
  Challange,
  AdsMeditation,
  Exit,
  Reset,
  Code,
  RandomBox,
  SkillResetReward,
  SkillSpeed,
};
inline constexpr int kLanguageSetters = 17;

enum class LabelRule {
  Fixed,            // the text of the language
  WhileSkillLevel,  // the text while `skillLv` is 1 or more, the empty text otherwise
};

// One fixed label: its setter, its name in the scene (below `parent` where two objects share
// the name), its Korean and English texts.
struct LanguageLabel {
  LanguageSetter setter;
  const char* label;
  const char* parent;  // null: the label is found by its name alone
  const char* korean;
  const char* english;
  LabelRule rule = LabelRule::Fixed;
};

// Every label of the setters but the skill-break speed button's, in the setters' order and,
// within a setter, in the order it writes them.
std::span<const LanguageLabel> LanguageLabels();
// A label's place in the scene: "parent/label", or the label's name.
std::string LabelPath(const LanguageLabel& label);

class LanguageManager : public pf::Component {
 public:
  // The skill-break speed button's texts for `SkillSpeed` 1 (slow), 2 (normal), 3 (fast).
  static constexpr LanguageLabel kSkillSpeedTexts[3] = {
      {LanguageSetter::SkillSpeed, "SkillSpeedBtnText", nullptr, "느림", "SLOW"},
      {LanguageSetter::SkillSpeed, "SkillSpeedBtnText", nullptr, "보통", "NORMAL"},
      {LanguageSetter::SkillSpeed, "SkillSpeedBtnText", nullptr, "빠름", "FAST"}};

  // Scene references: the text of each row of LanguageLabels(), in its order (null where the
  // scene lacks the label: it is skipped), and the skill-break speed button's label.
  std::vector<pf::Text*> labels;
  pf::Text* SkillSpeedBtnText = nullptr;

  void Awake() override;   // finds its labels (made by the other builders), registers operations
  void Start() override;   // SystemLanguageSetting
  void Update() override;  // the seventeen setters in their order

  // `LanguageSetting` := 1 for a Korean device, 2 for any other.
  void SystemLanguageSetting();
  // Each writes its group of LanguageLabels(), reading `LanguageSetting` once.
  void PlayerInfo();
  void HandUpgrade();  // also reads `skillLv`
  void ThingUpgrade();
  void Background();
  void Shop();
  void CritiaclOverUpReward();
  void Option();
  void BugFix();
  void Achieve();
  void Challange();
  void AdsMeditation();
  void Exit();
  void Reset();
  void Code();
  void RandomBox();
  void SkillResetReward();
  // The speed button's label by `SkillSpeed` and the language; another speed leaves it.
  void SkillSpeed();

 private:
  void WriteGroup(LanguageSetter setter);
};

}  // namespace tb
