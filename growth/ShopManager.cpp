/*
 * Turns a tab press into a page switch: each registered operation hands its own page to
 * `ShowOnly`, which settles all four tabs.
 */
#include "growth/ShopManager.h"

namespace tb {

void ShopManager::Awake() {
  Expose("ShopManager.GlovesBtn", [this] { GlovesBtn(); });
  Expose("ShopManager.ClothesBtn", [this] { ClothesBtn(); });
  Expose("ShopManager.HealerBtn", [this] { HealerBtn(); });
  Expose("ShopManager.TeacherBtn", [this] { TeacherBtn(); });
}

void ShopManager::GlovesBtn() { ShowOnly(GlovesPanel); }
void ShopManager::ClothesBtn() { ShowOnly(ClothesPanel); }
void ShopManager::HealerBtn() { ShowOnly(HealerPanel); }
void ShopManager::TeacherBtn() { ShowOnly(TeacherPanel); }

void ShopManager::ShowOnly(const pf::Object* page) {
  // A null tab is skipped, and a null `page` matches none of the others, so they are all hidden.
  for (pf::Object* tab : {GlovesPanel, ClothesPanel, HealerPanel, TeacherPanel})
    if (tab) tab->SetActive(tab == page);
}

}  // namespace tb
