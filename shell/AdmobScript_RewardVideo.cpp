/*
 * Registers the instance on waking, then on start initialises the ad network before requesting its
 * rewarded video.
 */
#include "shell/AdmobScript_RewardVideo.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace tb {

AdmobScript_RewardVideo* AdmobScript_RewardVideo::admobScript_RewardVideo = nullptr;

void AdmobScript_RewardVideo::Awake() { admobScript_RewardVideo = this; }

void AdmobScript_RewardVideo::Start() {
  pf::Ads& ads = engine().services().ads();
  ads.Initialize(pf::AdNetwork::First, appId);
  ads.LoadRewardedVideo(rewardedVideoId, testDeviceId);
}

void AdmobScript_RewardVideo::OnDestroy() {
  // Leaves the pointer alone when a later instance has taken it over.
  if (admobScript_RewardVideo == this) admobScript_RewardVideo = nullptr;
}

}  // namespace tb
