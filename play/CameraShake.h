#pragma once
// The shake of one of the play screen's three shaken objects (the camera, the background and
// the player's figure). Every shake is given to all three at once with the same strength.
#include "platform/Component.h"

namespace tb {

class CameraShake : public pf::Component {
 public:
  // Starts or renews a shake of that strength.
  void ShakeCamera(float Shaking);
};

}  // namespace tb
