#pragma once
// Where the menus sit on the play screen (576 x 1024 logical pixels, origin at the centre, y
// up), shared by the builders of the five menu panels and of the bottom menu:
//   the bottom menu `BottomUI`, a bar along the bottom edge (y -432 .. -512) below the hand-HP
//   and fever gauges, with one slot per menu button;
//   every menu panel in one rectangle between the top bar (gold and power, down to y 390) and
//   the bottom menu, so the gold stays in sight and the menu buttons stay in reach;
//   the close layer `UIPanel` over the whole screen under the panels, and its close button
//   `UIPanelCloseBtn` in the panels' caption band at the upper right.
// Draw order, bottom to top: the play screen, `UIPanel`, the panels, `UIPanelCloseBtn`,
// `BottomUI`, the message box (growth/GrowthSceneBuilder.cpp arranges it).
#include <string>

#include "platform/Math.h"
#include "platform/PanelKit.h"

namespace tb {

// Every menu panel's frame: its root object's place and size.
inline constexpr pf::Vec3 kMenuPanelAt{0, -21, 0};
inline constexpr pf::Vec2 kMenuPanelSize{560, 814};

// The bottom menu's bar.
inline constexpr pf::Vec3 kBottomMenuAt{0, -472, 0};
inline constexpr pf::Vec2 kBottomMenuSize{576, 80};

// The bottom menu's slots, left to right; a button takes the slot of its panel.
enum class BottomMenuSlot { PlayerInfo, HandUpgrade, ThingUpgrade, BgSkin, Shop, Achieve };
inline constexpr int kBottomMenuSlots = 6;
inline constexpr pf::Vec2 kBottomMenuButtonSize{88, 68};

// A slot's centre in the bar's units.
inline pf::Vec3 BottomMenuSlotAt(BottomMenuSlot slot) {
  const float width = kBottomMenuSize.x / kBottomMenuSlots;
  return {-kBottomMenuSize.x / 2 + width * (static_cast<float>(slot) + 0.5f), 0, 0};
}

// A menu button in its slot of the bar: an icon on the button's plate that runs `operation`
// when tapped. The icon is the child `<name>Icon`.
pf::PanelKit::LabelledButton AddBottomMenuButton(pf::PanelKit& kit, pf::Object* bottomUI,
                                                 BottomMenuSlot slot, const std::string& name,
                                                 const std::string& icon, const std::string& operation);

}  // namespace tb
