/*
 * Builds the gem counter in the top bar and the exchange rows in the shop, and stores their texts
 * in the given `GemManager`, whose frame step rewrites them. `TopBar` and `GemToGoldPlace` are
 * found by name, so both must be built before this runs. If one is absent, its part is left out
 * and the manager's pointers for it stay as they were.
 */
#include "growth/GemManagerPanel.h"

#include <string>

#include "growth/GemManager.h"
#include "growth/GrowthScenePanels.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"

namespace tb {

namespace {

constexpr float kExchangeRowHeight = 104;

void AddGemCounter(pf::Scene& scene, pf::PanelKit& kit, GemManager& gems) {
  pf::Object* top = scene.Find("TopBar");
  if (!top) return;
  kit.AddImage(kit.Place("GemIcon", top, {86, -30, 0}, {34, 34}), "icon_gem", {1, 1, 1, 1});
  pf::Object* counter = kit.Place("GemText", top, {166, -30, 0}, {124, 40});
  counter->SetTag("GemDestiPos");
  gems.GemText = kit.AddText(counter, "0", 28, kit.look().text, true);
  gems.GemText->SetAlign(pf::TextAlign::Left);
  gems.GemText->SetBestFit(true);
}

// The three exchanges in a list at the top of the place.
void AddExchangeRows(pf::Scene& scene, pf::PanelKit& kit, GemManager& gems) {
  pf::Object* place = scene.Find("GemToGoldPlace");
  if (!place) return;
  // Starts one row gap high and grows with each row, so its position is set only after the loop.
  // With a place 600 high and a finished list 340 high, y = 300 - 170 = 130.
  pf::Object* list =
      kit.Place("GemToGoldList", place, {0, 0, 0}, {place->size().x, kit.look().rowGap});
  struct Exchange {
    const char *operation, *gems, *label;
    pf::Text* GemManager::*text;
  };
  // The operation's number is ten times the gems paid, while the label's number equals them:
  // `GemToGold100` takes 10 gems and fills `GemToGold10text`. Keep each row's columns paired this
  // way.
  const Exchange exchanges[] = {
      {"GemToGold100", "10", "GemToGold10text", &GemManager::GemToGold10text},
      {"GemToGold1000", "100", "GemToGold100text", &GemManager::GemToGold100text},
      {"GemToGold10000", "1,000", "GemToGold1000text", &GemManager::GemToGold1000text},
  };
  for (const Exchange& e : exchanges) {
    const std::string name = e.operation;
    const pf::PanelKit::Row row = kit.AddRow(list, {.name = name + "Row",
                                                    .height = kExchangeRowHeight,
                                                    .picture = "icon_gem",
                                                    .label = std::string("x ") + e.gems,
                                                    .valueName = e.label,
                                                    .buttonName = name + "Btn",
                                                    .buttonLabel = Pick(scene, "교환", "Exchange"),
                                                    .operation = "GemManager." + name});
    row.value->SetBestFit(true);
    gems.*e.text = row.value;
  }
  // The list's top edge at the place's.
  list->SetLocalPosition({0, place->size().y / 2 - list->size().y / 2, 0});
}

}  // namespace

void BuildGemManagerObjects(pf::Scene& scene, GemManager& gems) {
  pf::PanelKit kit(scene);
  AddGemCounter(scene, kit, gems);
  AddExchangeRows(scene, kit, gems);
}

}  // namespace tb
