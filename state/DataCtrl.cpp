/*
 * Binds the typed properties to the engine's store and log, and on wake-up publishes this instance
 * before asking for sign-in.
 */
#include "state/DataCtrl.h"

#include "shell/GooglePlayServiceManager.h"

namespace tb {

DataCtrl* DataCtrl::dataCtrl = nullptr;

DataCtrl::DataCtrl(pf::Engine& engine) : StateKeys(engine.store(), &engine.log()) {}

void DataCtrl::Awake() {
  pf::Application& app = engine().app();
  app.SetResolution(576, 1024, false);
  dataCtrl = this;
  app.SetTargetFrameRate(60);
  app.SetNeverSleep(true);
  if (GooglePlayServiceManager* services = GooglePlayServiceManager::googlePlayServiceManager)
    services->Login();
}

void DataCtrl::OnDestroy() {
  // A replaced instance must leave the newer registration in place.
  if (dataCtrl == this) dataCtrl = nullptr;
}

}  // namespace tb
