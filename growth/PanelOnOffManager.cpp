/*
 * Keeps the play screen's menu panels exclusive through a set of open flags. The buttons change
 * only flags, and the frame step then turns them into shown or hidden objects; `CloseMenuPanels`
 * is the exception and applies them at once. Toggling, closing and showing all walk the same table
 * of flags and references. The instance outlives a scene but its references do not, so each play
 * scene's copy passes in fresh ones when it wakes.
 */
#include "growth/PanelOnOffManager.h"

#include "growth/AddPower.h"
#include "growth/CriticalPercentageBtnClickContinue.h"
#include "growth/CriticalPowerBtnClickContinue.h"
#include "growth/HandHpBtnClickContinue.h"
#include "growth/HandHpRestoreBtnClickContinue.h"
#include "growth/SpeedUpgradeBtnClickContinue.h"
#include "growth/UpgradeCalls.h"
#include "platform/Ui.h"

namespace tb {

PanelOnOffManager* PanelOnOffManager::panelOnOffManager = nullptr;

// Each row ties a flag to the panel it controls. A panel without a row would be neither shown,
// closed by the others, nor given its new reference in a later scene.
const std::array<PanelOnOffManager::PanelSlot, 5> PanelOnOffManager::kPanels{{
    {&PanelOnOffManager::HandUpgradePanelNum, &PanelOnOffManager::HandUpgradePanel},
    {&PanelOnOffManager::PlayerInfoPanelNum, &PanelOnOffManager::PlayerInfoPanel},
    {&PanelOnOffManager::ThingUpgradePanelNum, &PanelOnOffManager::ThingUpgradePanel},
    {&PanelOnOffManager::BgSkinPanelNum, &PanelOnOffManager::BgSkinPanel},
    {&PanelOnOffManager::ShopPanelNum, &PanelOnOffManager::ShopPanel},
}};

void PanelOnOffManager::Awake() {
  // A later copy returns before the `Expose` calls, so it does not register the operations for
  // itself.
  if (panelOnOffManager && panelOnOffManager != this) {
    panelOnOffManager->StartPlayScene(*this);
    SetEnabled(false);
    object().Destroy();
    return;
  }
  panelOnOffManager = this;
  object().KeepAcrossLoads();
  Expose("PanelOnOffManager.HandUpgradeBtn", [this] { HandUpgradeBtn(); });
  Expose("PanelOnOffManager.PlayerInfoBtn", [this] { PlayerInfoBtn(); });
  Expose("PanelOnOffManager.ThingUpgradeBtn", [this] { ThingUpgradeBtn(); });
  Expose("PanelOnOffManager.BgSkinBtn", [this] { BgSkinBtn(); });
  Expose("PanelOnOffManager.ShopBtn", [this] { ShopBtn(); });
  Expose("PanelOnOffManager.GemShopForGoldBtn", [this] { GemShopForGoldBtn(); });
  Expose("PanelOnOffManager.GemShopForGemBtn", [this] { GemShopForGemBtn(); });
  Expose("PanelOnOffManager.CloseBtn", [this] { CloseBtn(); });
  Expose("PanelOnOffManager.CloseMenuPanels", [this] { CloseMenuPanels(); });
  Expose("PanelOnOffManager.AutoUpgradeBugFix", [this] { AutoUpgradeBugFix(); });
  Expose("PanelOnOffManager.PanelOnOff", [this] { PanelOnOff(); });
  Expose("PanelOnOffManager.UIPanelOnOff", [this] { UIPanelOnOff(); });
  // The first instance is its own scene copy: the references are assigned to themselves, and only
  // the reset of the flags has an effect.
  StartPlayScene(*this);
}

void PanelOnOffManager::OnDestroy() {
  // The comparison keeps a departing copy from clearing the pointer to the instance that stays.
  if (panelOnOffManager == this) panelOnOffManager = nullptr;
}

void PanelOnOffManager::StartPlayScene(const PanelOnOffManager& sceneCopy) {
  for (const PanelSlot& slot : kPanels) {
    this->*slot.panel = sceneCopy.*slot.panel;
    this->*slot.flag = 0;
  }
  UIPanel = sceneCopy.UIPanel;
  UIPanelCloseBtn = sceneCopy.UIPanelCloseBtn;
  shopScrollRect = sceneCopy.shopScrollRect;
}

void PanelOnOffManager::Update() {
  PanelOnOff();
  UIPanelOnOff();
}

void PanelOnOffManager::HandUpgradeBtn() {
  // Has to be tested before the toggle: a flag of 1 here means this press closes the panel.
  if (HandUpgradePanelNum == 1) AutoUpgradeBugFix();
  TogglePanel(&PanelOnOffManager::HandUpgradePanelNum);
  PlayClickCue();
}

void PanelOnOffManager::PlayerInfoBtn() {
  TogglePanel(&PanelOnOffManager::PlayerInfoPanelNum);
  PlayClickCue();
}

void PanelOnOffManager::ThingUpgradeBtn() {
  TogglePanel(&PanelOnOffManager::ThingUpgradePanelNum);
  PlayClickCue();
}

void PanelOnOffManager::BgSkinBtn() {
  TogglePanel(&PanelOnOffManager::BgSkinPanelNum);
  PlayClickCue();
}

void PanelOnOffManager::ShopBtn() { ToggleShop(kShopTop); }
void PanelOnOffManager::GemShopForGoldBtn() { ToggleShop(kShopGemExchange); }
void PanelOnOffManager::GemShopForGemBtn() { ToggleShop(kShopGemSection); }

void PanelOnOffManager::ToggleShop(float position) {
  TogglePanel(&PanelOnOffManager::ShopPanelNum);
  // The position is set while an opening shop is still hidden, since its panel is activated only
  // by the next `PanelOnOff`. Without the object or its scroll view the shop still toggles and the
  // cue still plays.
  if (pf::Object* o = shopScrollRect.get())
    if (auto* view = o->Get<pf::ScrollView>()) view->SetVerticalPosition(position);
  PlayClickCue();
}

void PanelOnOffManager::CloseBtn() {
  CloseAllPanels();
  PlayClickCue();
}

void PanelOnOffManager::CloseMenuPanels() {
  CloseAllPanels();
  PanelOnOff();
  UIPanelOnOff();
}

void PanelOnOffManager::AutoUpgradeBugFix() {
  // The element type is spelled out because the six pointers have different classes and the list
  // needs their common base. `InvokeCancle` also drops the pending tap, so the click ending the
  // current press buys nothing.
  for (HoldToRepeat* hold : std::initializer_list<HoldToRepeat*>{
           AddPower::addPower, HandHpBtnClickContinue::handHpBtnClickContinue,
           HandHpRestoreBtnClickContinue::handHpRestoreBtnClickContinue,
           CriticalPowerBtnClickContinue::criticalPowerBtnClickContinue,
           CriticalPercentageBtnClickContinue::criticalPercentageBtnClickContinue,
           SpeedUpgradeBtnClickContinue::speedUpgradeBtnClickContinue})
    if (hold) hold->InvokeCancle();
}

void PanelOnOffManager::PanelOnOff() {
  for (const PanelSlot& slot : kPanels) {
    pf::Object* panel = (this->*slot.panel).get();
    std::int32_t flag = this->*slot.flag;
    if (!panel) continue;
    if (flag == 1) panel->SetActive(true);
    if (flag == 0) panel->SetActive(false);
  }
}

void PanelOnOffManager::UIPanelOnOff() {
  bool anyOpen = false;
  // Only a flag of exactly 1 counts as open, matching the test that shows a panel.
  for (const PanelSlot& slot : kPanels) anyOpen = anyOpen || this->*slot.flag == 1;
  for (pf::Object* o : {UIPanel.get(), UIPanelCloseBtn.get()})
    if (o) o->SetActive(anyOpen);
}

void PanelOnOffManager::TogglePanel(Flag own) {
  // With the shop open, pressing player info turns that flag from 0 to 1 and the loop below sets
  // the shop's to 0. The loop skips the own flag, which would otherwise lose its toggle.
  std::int32_t& flag = this->*own;
  if (flag == 0)
    flag = 1;
  else if (flag == 1)
    flag = 0;
  for (const PanelSlot& slot : kPanels)
    if (slot.flag != own) this->*slot.flag = 0;
}

void PanelOnOffManager::CloseAllPanels() {
  // Reads the flag before the loop clears it; afterwards nothing would tell that held purchases
  // may be running.
  if (HandUpgradePanelNum == 1) AutoUpgradeBugFix();
  for (const PanelSlot& slot : kPanels) this->*slot.flag = 0;
}

}  // namespace tb
