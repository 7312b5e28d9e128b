#pragma once
// The shake of one of the play screen's three shaken objects (the camera, the background and
// the player's figure): for a short time the object jitters around its rest position, then it
// is put back there. Every shake is given to all three at once with the same strength.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tb {

class CameraShake : public pf::Component {
 public:
  float shakes = 0;            // the running shake's countdown, starting at its strength
  float shakeAmount = 0.1f;    // radius of the jitter, in the object's position units
  float decreaseShake = 0.5f;  // countdown lost per second: a shake of s lasts s / this seconds
  pf::Vec2 OriginalPos{};      // the rest position
  bool isShaking = false;

  void Start() override;   // takes the rest position; no shake runs
  void Update() override;  // one jitter step, or the return to rest once the countdown is out

  // Starts or renews a shake of that strength; a shake given while another runs keeps the
  // first one's rest position. Applied from the next frame step on (this frame's, when given
  // before the frame steps run).
  void ShakeCamera(float Shaking);

 private:
  void PlaceAt(pf::Vec2 p);  // in the plane: the depth coordinate becomes 0
};

}  // namespace tb
