#include "play/DamageTextMove.h"

#include "platform/Object.h"

namespace tb {

// Hook: the rise, the fade and the amount land with the floating texts.
void DamageTextMove::Start() { Destroy(); }

void DamageTextMove::Destroy() { object().Destroy(2); }

}  // namespace tb
