/*
 * Registers the component as the shared instance on waking and looks up by name just those groups
 * whose references are still empty, so references set beforehand are kept.
 */
#include "shell/BannerManager.h"

#include "platform/Scene.h"

namespace tb {

BannerManager* BannerManager::bannerManager = nullptr;

void BannerManager::Awake() {
  bannerManager = this;
  const std::pair<pf::ObjectRef BannerManager::*, const char*> groups[] = {
      {&BannerManager::UIPanel, "UIPanel"},
      {&BannerManager::BottomBtns, "BottomUI"},
      {&BannerManager::CallIcons, "CallIcons"},
      {&BannerManager::Panels, "Panels"}};
  for (const auto& [group, name] : groups)
    if (!(this->*group)) this->*group = scene().Find(name);
}

void BannerManager::OnDestroy() {
  // A later instance that has taken over the pointer stays registered.
  if (bannerManager == this) bannerManager = nullptr;
}

}  // namespace tb
