#pragma once
// The fever hook, on the fever effect line: that object is shown exactly while fever is on, so
// enabling it starts the fever stance and the fever track, disabling it ends both. The tracks
// switch only while `isBGM` is 1; the stance changes whatever the music option says.
#include "platform/Animator.h"
#include "platform/Component.h"

namespace tb {

class FeverMusic : public pf::Component {
 public:
  pf::Animator* PlayerAni = nullptr;  // the player's figure (set by the scene builder)

  // Fever starts: fever stance; the fever track plays over the idle or gold-bar track, and
  // the idle and challenge tracks pause.
  void OnEnable() override;
  // Fever ends: stance back; the fever track stops and the track of the mode on show resumes.
  void OnDisable() override;
};

}  // namespace tb
