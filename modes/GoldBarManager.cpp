#include "modes/GoldBarManager.h"

namespace tb {

GoldBarManager* GoldBarManager::goldBarManager = nullptr;

void GoldBarManager::Awake() {
  goldBarManager = this;
  ExposeSnapshot(*this, "GoldBarManager");
}

void GoldBarManager::OnDestroy() {
  if (goldBarManager == this) goldBarManager = nullptr;
}

}  // namespace tb
