/*
 * Builds one bottom-menu button: the panel kit places the plate at its slot's centre, then a
 * square icon on it as a child.
 */
#include "growth/MenuPanels.h"

namespace tb {

pf::PanelKit::LabelledButton AddBottomMenuButton(pf::PanelKit& kit, pf::Object* bottomUI,
                                                 BottomMenuSlot slot, const std::string& name,
                                                 const std::string& icon, const std::string& operation) {
  pf::PanelKit::LabelledButton button = kit.AddButton({.name = name,
                                                       .parent = bottomUI,
                                                       .at = BottomMenuSlotAt(slot),
                                                       .size = kBottomMenuButtonSize,
                                                       .operation = operation});
  // The plate's height is its shorter side, so 68 - 10 gives a 58-unit icon with 5 units free
  // above and below.
  const float side = kBottomMenuButtonSize.y - 10;
  kit.AddImage(kit.Place(name + "Icon", button.object, {0, 0, 0}, {side, side}), icon, {1, 1, 1, 1});
  return button;
}

}  // namespace tb
