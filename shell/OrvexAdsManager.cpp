/*
 * Registers itself as the shared instance and, at start, hands its game identifier to the ad
 * service for the second network.
 */
#include "shell/OrvexAdsManager.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace tb {

OrvexAdsManager* OrvexAdsManager::orvexAdsManager = nullptr;

void OrvexAdsManager::Awake() { orvexAdsManager = this; }

void OrvexAdsManager::Start() { engine().services().ads().Initialize(pf::AdNetwork::Second, gameId); }

void OrvexAdsManager::OnDestroy() {
  // A newer instance that has taken the pointer keeps it.
  if (orvexAdsManager == this) orvexAdsManager = nullptr;
}

}  // namespace tb
