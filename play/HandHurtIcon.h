#pragma once
// The hand's picture beside the hand-HP gauge: one sprite per hurt state of the play screen
// (unhurt, hurt, badly hurt, knocked out), so a knocked-out hand looks knocked out for as long
// as it is. A state outside 0..3 leaves the picture as it is.
#include <array>

#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class HandHurtIcon : public pf::Component {
 public:
  // The sprites of hurt states 0 to 3.
  static constexpr std::array<const char*, 4> kSprites = {"hand_unhurt", "hand_hurt",
                                                           "hand_badlyhurt", "hand_knockedout"};

  pf::Image* icon = nullptr;  // set by the scene builder

  void Update() override;  // follows the play screen's hurt state
};

}  // namespace tb
