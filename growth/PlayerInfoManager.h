#pragma once
// The player info panel's three texts: the player's stats (`BasicInfoText`), rewritten in every
// frame in Korean or English; the names of the worn items (`ItemText`); and the break counts of
// the 13 earth things (`DestroyCountText`). The last two are Korean in every language and are
// written only when the panel's controls run them: the player-info menu button runs the four
// name checks, then `UpdateItemText` and `UpdateDestroyCount`, whenever it is pressed.
#include <string>

#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class PlayerInfoManager : public pf::Component {
 public:
  // Scene references (a null one is skipped).
  pf::Text* BasicInfoText = nullptr;     // the stat text
  pf::Text* ItemText = nullptr;          // the worn-items text
  pf::Text* DestroyCountText = nullptr;  // the break-count text

  // The worn items' names, kept between calls; empty until their name check has run.
  std::string glovesName, clothesName, healerName, teacherName;

  void Awake() override;   // registers every operation "PlayerInfoManager.X"
  void Update() override;  // UpdateBasicInfo

  // The stat text while `LanguageSetting` is 1 (Korean) or 2 (English); any other value leaves
  // it as it is. It ends after the destroy delay while `skillLv` is 0, else it adds the skill
  // power and the combo total.
  void UpdateBasicInfo();
  // Each name from its slot's class (0 to 9); a slot outside 0 to 9 leaves the name.
  void glovesNameCheck();
  void clothesNameCheck();
  void healerNameCheck();
  void teacherNameCheck();
  // The heading line and the four names after their labels, as the names stand.
  void UpdateItemText();
  // The 13 earth things' stored break counts, plain digits, in catalogue order.
  void UpdateDestroyCount();

  // The operations the player-info menu button runs, in order: the name checks first.
  static const char* const kPanelControls[6];
};

}  // namespace tb
