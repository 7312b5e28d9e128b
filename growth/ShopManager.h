#pragma once
// The item shop's four tabs: each tab button shows its own page (gloves, clothes, healer,
// teacher; growth/ShopPages.h) and hides the other three, silently.
#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class ShopManager : public pf::Component {
 public:
  // The tab pages, set by the scene builder.
  pf::Object* GlovesPanel = nullptr;
  pf::Object* ClothesPanel = nullptr;
  pf::Object* HealerPanel = nullptr;
  pf::Object* TeacherPanel = nullptr;

  // Registers "ShopManager.<Tab>Btn" for the four tabs.
  void Awake() override;
  void GlovesBtn();
  void ClothesBtn();
  void HealerBtn();
  void TeacherBtn();

 private:
  void ShowOnly(const pf::Object* page);
};

}  // namespace tb
