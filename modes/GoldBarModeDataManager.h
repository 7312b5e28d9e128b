#pragma once
// The gold-bar mode object's component: the object is shown exactly while the mode runs
// (ClickScreen::GoldBarDataSaveLoad), so being enabled enters the mode's music and being
// disabled gives the player's thing back from the mode snapshot and restores the music. The
// tracks switch only while `isBGM` is 1; the thing comes back whatever the music option says.
#include "platform/Component.h"

namespace tb {

class GoldBarModeDataManager : public pf::Component {
 public:
  // The gold-bar track plays (started paused in fever, so the fever track plays on); the idle
  // and challenge tracks pause.
  void OnEnable() override;
  // The player's thing selected again with its values, break count and HP bar; the gold-bar
  // track stops and the idle track resumes (stays paused in fever). Nothing happens when the
  // scene is being unloaded and the game state is already gone.
  void OnDisable() override;
};

}  // namespace tb
