#include "growth/GrowthSceneBuilder.h"

#include <string>

#include "growth/AchivePanelBuilder.h"
#include "growth/BgSkinPanelManager.h"
#include "growth/BgSkinPanelManagerPanel.h"
#include "growth/BuffBtnManager.h"
#include "growth/BuffBtnManagerPanel.h"
#include "growth/GachaManager.h"
#include "growth/GemManager.h"
#include "growth/GemManagerPanel.h"
#include "growth/GrowthScenePanels.h"
#include "growth/ItemManager.h"
#include "growth/MenuPanels.h"
#include "growth/PanelOnOffManager.h"
#include "growth/PlayerInfoManager.h"
#include "growth/ShopPages.h"
#include "platform/Object.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"

// The item shop's pages, built hidden at the screen's centre as wide as the shop's list: a
// heading, then one row per item class or draw (texts in rows written by the pages' own
// components); the shop panel takes them into its list. The draw pop-up is a modal panel over
// them, so nothing behind it takes a tap while a draw is pending.
namespace tb {

namespace {

constexpr float kHeadingHeight = 60, kItemRowHeight = 64, kGachaRowHeight = 72;
const pf::Color kWornRow{1.0f, 0.84f, 0.25f, 0.3f};

pf::Image* ImageOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Image>() : nullptr;
}

// The menu panels' manager's references of this scene, and the draw order of the menus: the
// close layer, the panels over it (built by their own folders' builders, found by name), the
// close button over the panels.
void AddMenuPanels(pf::Scene& scene, pf::PanelKit& kit, PanelOnOffManager* manager,
                   pf::Object* shopScrollRect) {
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
  manager->shopScrollRect = shopScrollRect;
}

// The bottom menu with the menu buttons in their slots.
void AddBottomMenu(pf::PanelKit& kit) {
  pf::Object* bar = kit.Place("BottomUI", nullptr, kBottomMenuAt, kBottomMenuSize);
  kit.AddImage(bar, "", {0.06f, 0.06f, 0.12f, 0.85f});
  bar->SetAcceptsTaps(true);  // a tap between its buttons does not reach the play field
  AddBottomMenuButton(kit, bar, BottomMenuSlot::ThingUpgrade, "ThingUpgradeBtn", "icon_things",
                      "PanelOnOffManager.ThingUpgradeBtn");
  AddMenuButtons(kit, bar);
}

// A hidden page that grows with its rows, on a backing of the panels' colour, with its
// heading.
pf::Object* AddPage(pf::PanelKit& kit, const std::string& name, pf::Text*& heading) {
  const float width = kMenuPanelSize.x - 2 * (kit.look().margin + kit.look().rowGap);
  pf::Object* page = kit.Place(name, nullptr, {0, 0, 0}, {width, kit.look().rowGap});
  kit.AddImage(page, "", kit.look().panel);
  page->SetAcceptsTaps(true);
  pf::Object* slot = kit.AddSlot(page, name + "Heading", kHeadingHeight);
  heading = kit.AddText(slot, "", kit.look().captionSize - 4, kit.look().text, true);
  page->SetActive(false);
  return page;
}

ShopRowTexts TextsOf(const pf::PanelKit::Row& row) {
  return {row.object->Get<pf::Image>(), row.label, row.value, row.button.text};
}

// `GlovesPanel` and its three twins: the nine classes, then the take-off button.
void BuildItemPage(pf::PanelKit& kit, ItemSlot slot) {
  const std::string word = SlotWord(slot);
  pf::Text* heading = nullptr;
  pf::Object* root = AddPage(kit, word + "Panel", heading);
  auto* page = root->Add<ItemShopPage>();
  page->heading = heading;
  page->slot = slot;
  page->rowColor = kit.look().row;
  page->wornColor = kWornRow;
  for (int k = 1; k < kItemClassCount; ++k) {
    const std::string purchase = ItemManager::PurchaseName(k, slot);
    const std::string name = kItemClasses[static_cast<std::size_t>(k)].name + word;
    page->rows[static_cast<std::size_t>(k)] =
        TextsOf(kit.AddRow(root, {.name = name + "Row",
                                  .height = kItemRowHeight,
                                  .labelName = name + "RowLabel",
                                  .valueName = name + "RowValue",
                                  .buttonName = purchase + "Btn",
                                  .operation = "ItemManager." + purchase}));
  }
  pf::Object* takeOff = kit.AddSlot(root, "TakeOff" + word + "Slot", 64);
  page->takeOff = kit.AddButton({.name = "TakeOff" + word + "Btn",
                                 .parent = takeOff,
                                 .size = {220, 64},
                                 .operation = "ItemManager.TakeOff" + word})
                      .text;
}

// `GachaPanel`: the five draws with their gem prices.
void BuildGachaPage(pf::PanelKit& kit) {
  pf::Text* heading = nullptr;
  pf::Object* root = AddPage(kit, "GachaPanel", heading);
  auto* page = root->Add<GachaPage>();
  page->heading = heading;
  for (int n = 1; n <= kGachaCount; ++n) {
    const std::string draw = "Gacha0" + std::to_string(n);
    page->rows[static_cast<std::size_t>(n - 1)] =
        TextsOf(kit.AddRow(root, {.name = draw + "Row",
                                  .height = kGachaRowHeight,
                                  .picture = "icon_gem",
                                  .labelName = draw + "RowLabel",
                                  .valueName = draw + "RowValue",
                                  .buttonName = "Purchase" + draw + "Btn",
                                  .operation = "GachaManager.Purchase" + draw}));
  }
}

// The draw pop-up `GachaBlack`: the text, then equip and discard. Korean, as its text is.
void BuildGachaPopUp(pf::PanelKit& kit, GachaManager* gacha) {
  const pf::PanelKit::Panel popUp = kit.AddPanel({.name = "GachaBlack", .size = {460, 300},
                                                  .modal = true});
  gacha->GachaText = kit.AddText(kit.Place("GachaText", popUp.root, {0, 50, 0}, {420, 90}), "",
                                 kit.look().captionSize, kit.look().value, true);
  gacha->EquibBtn = kit.AddButton({.name = "EquibBtn", .parent = popUp.root, .at = {-105, -70, 0},
                                   .size = {190, 64}, .label = "장착 Equip",
                                   .operation = "GachaManager.EquibBtnClick"})
                        .object;
  gacha->TrashBtn = kit.AddButton({.name = "TrashBtn", .parent = popUp.root, .at = {105, -70, 0},
                                   .size = {190, 64}, .label = "버리기 Discard",
                                   .operation = "GachaManager.TrashBtnClick"})
                        .object;
  gacha->GachaBlack = popUp.root;
}

}  // namespace

void BuildGrowthScene(pf::Scene& scene) {
  pf::Object* buffs = scene.Create("BuffBtnManager");
  buffs->SetTag("buffBtnManager");
  BuildBuffBtnPanel(scene, *buffs->Add<BuffBtnManager>());

  auto* gems = scene.Create("GemManager")->Add<GemManager>();

  // The backgrounds draw on the play screen's background objects.
  auto* bgs = scene.Create("BgSkinPanelManager")->Add<BgSkinPanelManager>();
  bgs->BgImage = ImageOf(scene, "BGImage");
  bgs->PlanetBG = ImageOf(scene, "PlanetBG");
  bgs->ChallangeBgImage = ImageOf(scene, "ChallangeBGImage");
  BuildBgSkinPanel(scene, *bgs);

  // Equipment sets the item factors after the play screen's frame step: a factor changed in
  // one frame reaches the tap's damage from the next.
  scene.Create("ItemManager")->Add<ItemManager>();
  auto* gacha = scene.Create("GachaManager")->Add<GachaManager>();

  pf::PanelKit kit(scene);
  BuildAchivePanel(scene, kit);
  for (ItemSlot slot : kItemSlots) BuildItemPage(kit, slot);
  BuildGachaPage(kit);
  BuildGachaPopUp(kit, gacha);
  // The menu panels' manager before the panels it shows: its frame step comes first, so the
  // hand-upgrade panel, built shown for its upgrade and hold components to wake and start with
  // the scene, is hidden before their first frame step, as it is at every later load of the
  // play scene (the kept manager is older than them all).
  auto* manager = scene.Create("PanelOnOffManager")->Add<PanelOnOffManager>();
  // The menu panels: the hand-upgrade panel with its upgrade and hold components, the
  // player-info panel, the shop taking in the item pages and the draws (the backgrounds panel
  // is built with its manager above).
  BuildHandUpgradePanel(kit, scene);
  // The player info panel's texts after the item factors of the frame.
  BuildPlayerInfoPanel(kit, scene, *scene.Create("PlayerInfoManager")->Add<PlayerInfoManager>());
  pf::Object* shopScrollRect = BuildShopPanel(kit, scene);
  // The gem counter in the top bar, and the exchange in the shop's place for it.
  BuildGemManagerObjects(scene, *gems);
  AddMenuPanels(scene, kit, manager, shopScrollRect);
  AddBottomMenu(kit);
  AddAchiveButtonAndGems(scene, kit);
  // The call icons last of the growth components: they read what this frame's purchases,
  // claims and breaks left.
  BuildCallIcons(kit, scene);
  // The draw pop-up over the shop and the bottom menu; the message box over everything.
  gacha->GachaBlack->SetAsLastSibling();
  if (pf::Object* box = scene.Find("Message")) box->SetAsLastSibling();
}

void BuildGrowthLinks(pf::Scene& scene) { PlaceCriticalPerTempBtn(scene); }

}  // namespace tb
