#include "play/RewardTextMove.h"

#include "platform/Object.h"

namespace tb {

// Hook: the rise, the fade and the amount land with the floating texts.
void RewardTextMove::Start() { Destroy(); }

void RewardTextMove::Destroy() { object().Destroy(2); }

}  // namespace tb
