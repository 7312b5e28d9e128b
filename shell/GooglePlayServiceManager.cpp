#include "shell/GooglePlayServiceManager.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace tb {

GooglePlayServiceManager* GooglePlayServiceManager::googlePlayServiceManager = nullptr;

void GooglePlayServiceManager::Awake() {
  googlePlayServiceManager = this;
  Expose("GooglePlayServiceManager.Login", [this] { Login(); });
}

void GooglePlayServiceManager::OnDestroy() {
  if (googlePlayServiceManager == this) googlePlayServiceManager = nullptr;
}

// The outcome of the sign-in is not awaited and a failure reports nothing.
void GooglePlayServiceManager::Login() {
  engine().services().games().SignIn([](bool) {});
}

}  // namespace tb
