#include "growth/GrowthSceneBuilder.h"

#include "growth/BgSkinPanelManager.h"
#include "growth/BuffBtnManager.h"
#include "growth/MenuPanels.h"
#include "growth/PanelOnOffManager.h"
#include "platform/Object.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"

namespace tb {

namespace {

pf::Image* ImageOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Image>() : nullptr;
}

// The menu panels' manager with this scene's references, and the draw order of the menus: the
// close layer, the panels over it (built by their own folders' builders, found by name), the
// close button over the panels.
void AddMenuPanels(pf::Scene& scene, pf::PanelKit& kit) {
  auto* manager = scene.Create("PanelOnOffManager")->Add<PanelOnOffManager>();
  manager->UIPanel = kit.AddCloseLayer({.name = "UIPanel"});
  const std::pair<const char*, pf::ObjectRef PanelOnOffManager::*> panels[] = {
      {"HandUpgradePanel", &PanelOnOffManager::HandUpgradePanel},
      {"PlayerInfoPanel", &PanelOnOffManager::PlayerInfoPanel},
      {"ThingUpgradePanel", &PanelOnOffManager::ThingUpgradePanel},
      {"BgSkinPanel", &PanelOnOffManager::BgSkinPanel},
      {"ShopPanel", &PanelOnOffManager::ShopPanel}};
  for (const auto& [name, reference] : panels) {
    pf::Object* panel = scene.Find(name);
    if (!panel) continue;
    panel->SetAsLastSibling();
    manager->*reference = panel;
  }
  const float band = kit.look().captionBand;
  pf::Object* close =
      kit.AddButton({.name = "UIPanelCloseBtn",
                     .at = {kMenuPanelAt.x + kMenuPanelSize.x / 2 - band / 2,
                            kMenuPanelAt.y + kMenuPanelSize.y / 2 - band / 2, 0},
                     .size = {band - 24, band - 24},
                     .label = "X",
                     .operation = "PanelOnOffManager.CloseBtn"})
          .object;
  close->SetActive(false);
  manager->UIPanelCloseBtn = close;
}

// The bottom menu with the catalogue's button; the other menu buttons take their own slots.
void AddBottomMenu(pf::PanelKit& kit) {
  pf::Object* bar = kit.Place("BottomUI", nullptr, kBottomMenuAt, kBottomMenuSize);
  kit.AddImage(bar, "", {0.06f, 0.06f, 0.12f, 0.85f});
  bar->SetAcceptsTaps(true);  // a tap between its buttons does not reach the play field
  AddBottomMenuButton(kit, bar, BottomMenuSlot::ThingUpgrade, "ThingUpgradeBtn", "icon_things",
                      "PanelOnOffManager.ThingUpgradeBtn");
}

}  // namespace

void BuildGrowthScene(pf::Scene& scene) {
  pf::Object* buffs = scene.Create("BuffBtnManager");
  buffs->SetTag("buffBtnManager");
  buffs->Add<BuffBtnManager>();

  // The backgrounds draw on the play screen's background objects.
  auto* bgs = scene.Create("BgSkinPanelManager")->Add<BgSkinPanelManager>();
  bgs->BgImage = ImageOf(scene, "BGImage");
  bgs->PlanetBG = ImageOf(scene, "PlanetBG");
  bgs->ChallangeBgImage = ImageOf(scene, "ChallangeBGImage");

  pf::PanelKit kit(scene);
  AddMenuPanels(scene, kit);
  AddBottomMenu(kit);
  // The message box speaks over the menus.
  if (pf::Object* box = scene.Find("Message")) box->SetAsLastSibling();
}

}  // namespace tb
