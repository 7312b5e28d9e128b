#pragma once
// The five menu panels of the play screen (hand upgrade, player info, the thing catalogue,
// backgrounds, shop): at most one is open at a time, each by its open flag; while one is open
// the close layer with its close button covers the play screen. The frame step shows and hides
// the panels and the close layer from the flags.
//
// One manager lives for the whole program: the first to wake becomes `panelOnOffManager` and
// is kept across scene loads. Every load of the play scene builds a copy with that scene's
// references; when the copy wakes it hands them to the single instance, which also closes
// every panel (flags to 0), and the copy removes itself. A reference whose object is gone
// (the play scene was left) counts as absent. Being older than every object of a later play
// scene, the single instance takes its frame step first there; the panels it shows are written
// by their owners in the same frame either way.
//
// The shop opens at a position of its vertical scroll view: 1 the item shop at the top, 0.61 its
// gem section (the draws), 0 its gem exchange at the bottom; the refusals of the upgrades, the
// buffs, the backgrounds and the gem exchange bring it up there.
#include <array>
#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class PanelOnOffManager : public pf::Component {
 public:
  static PanelOnOffManager* panelOnOffManager;

  // Scene references of the play scene on show (set by the scene builder on each scene's copy).
  pf::ObjectRef HandUpgradePanel, PlayerInfoPanel, ThingUpgradePanel, BgSkinPanel, ShopPanel;
  pf::ObjectRef UIPanel;          // the close layer
  pf::ObjectRef UIPanelCloseBtn;  // its close button
  pf::ObjectRef shopScrollRect;   // the object carrying the shop's vertical scroll view

  // Open flags, not stored: 1 while the panel is open, 0 while it is closed.
  std::int32_t HandUpgradePanelNum = 0;
  std::int32_t PlayerInfoPanelNum = 0;
  std::int32_t ThingUpgradePanelNum = 0;
  std::int32_t BgSkinPanelNum = 0;
  std::int32_t ShopPanelNum = 0;

  // The single instance registers itself and its operations and is kept across loads; a later
  // copy hands its references over (StartPlayScene) and removes itself.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;  // PanelOnOff, then UIPanelOnOff

  // The shop's scroll positions (vertical, normalised: 1 the top).
  static constexpr float kShopTop = 1, kShopGemSection = 0.61f, kShopGemExchange = 0;

  // The menu buttons: the panel's flag toggled (0 <-> 1; another value stays), the other four
  // flags 0, the click cue. The hand-upgrade button stops every held purchase first when it
  // closes its panel; the shop button scrolls the shop to its top, whether it opens or closes.
  void HandUpgradeBtn();
  void PlayerInfoBtn();
  void ThingUpgradeBtn();
  void BgSkinBtn();
  void ShopBtn();
  // The shop toggled as by its button, scrolled to its gem exchange or its gem section: the
  // refusals for lack of gold and of gems bring the shop up (or close it, from inside).
  void GemShopForGoldBtn();
  void GemShopForGemBtn();
  // The close layer's button: every flag 0 (the held purchases stop first when the hand-upgrade
  // panel was open), the click cue.
  void CloseBtn();
  // Closes every menu panel at once and silently: every flag 0 (the held purchases stop first
  // when the hand-upgrade panel was open), the panels and the close layer hidden now. A
  // challenge's start calls it.
  void CloseMenuPanels();
  // Stops every held upgrade purchase: `InvokeCancle` of the six hold-to-repeat components'
  // single instances, the power button's first (those not registered are skipped).
  void AutoUpgradeBugFix();

  // Each panel shown while its flag is 1, hidden while it is 0, left as it is otherwise.
  void PanelOnOff();
  // The close layer and its button shown while any flag is 1, hidden otherwise.
  void UIPanelOnOff();

 private:
  using Flag = std::int32_t PanelOnOffManager::*;
  using Reference = pf::ObjectRef PanelOnOffManager::*;
  struct PanelSlot {
    Flag flag;
    Reference panel;
  };
  // The five panels with their flags, in their menu order.
  static const std::array<PanelSlot, 5> kPanels;

  // A play scene starts: the references of its copy of the manager, every flag 0.
  void StartPlayScene(const PanelOnOffManager& sceneCopy);
  // A menu button: its own flag toggled, the other four 0. No sound.
  void TogglePanel(Flag own);
  // The shop toggled, scrolled to `position`, the click cue.
  void ToggleShop(float position);
  // Every flag 0, stopping the held purchases first when the hand-upgrade panel was open.
  void CloseAllPanels();
};

}  // namespace tb
