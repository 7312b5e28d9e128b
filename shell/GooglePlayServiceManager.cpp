#include "shell/GooglePlayServiceManager.h"

namespace tb {

GooglePlayServiceManager* GooglePlayServiceManager::googlePlayServiceManager = nullptr;

void GooglePlayServiceManager::Awake() { googlePlayServiceManager = this; }

void GooglePlayServiceManager::OnDestroy() {
  if (googlePlayServiceManager == this) googlePlayServiceManager = nullptr;
}

// The platform's services have no game-services sign-in yet: nothing to ask.
void GooglePlayServiceManager::Login() {}

}  // namespace tb
