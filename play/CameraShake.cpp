#include "play/CameraShake.h"

namespace tb {

void CameraShake::ShakeCamera(float /*Shaking*/) {}  // Hook: the jitter lands with the shake.

}  // namespace tb
