/*
 * Creates the banner hidden; the static flag outlives the component, so later instances skip the
 * ad calls.
 */
#include "shell/AdmobScript_Banner.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace tb {

AdmobScript_Banner* AdmobScript_Banner::adMobBanner = nullptr;
bool AdmobScript_Banner::isAdsBannerSet = false;

void AdmobScript_Banner::Awake() { adMobBanner = this; }

void AdmobScript_Banner::Start() {
  if (isAdsBannerSet) return;
  pf::Ads& ads = engine().services().ads();
  ads.CreateBanner(bannerId, testDeviceId);
  ads.HideBanner();
  isAdsBannerSet = true;
}

void AdmobScript_Banner::OnDestroy() {
  // A newer instance may already have registered; its pointer must survive this destruction.
  if (adMobBanner == this) adMobBanner = nullptr;
}

}  // namespace tb
