#include "modes/ModesSceneBuilder.h"

#include <string>

#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"
#include "modes/GoldBarModeDataManager.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"

// The modes' objects over the play screen (portrait 576 x 1024, origin at the centre, y up):
// the message box high on the screen (y 250), the challenge's stage line below the HP bar
// (y 215), and the start and clear panels over the thing (y 60). All are hidden until used.
namespace tb {

namespace {

// The message box: one line of white text on a dark translucent box, high on the screen,
// above the thing and clear of the buttons. Hidden until the first message.
pf::Object* AddMessageBox(pf::PanelKit& kit) {
  pf::Object* box = kit.Place("Message", nullptr, {0, 250, 0}, {540, 60});
  kit.AddImage(box, "", {0, 0, 0, 0.7f});
  kit.AddText(kit.Place("MessageText", box, {0, 0, 0}, {520, 48}), "", 26, {1, 1, 1, 1});
  box->SetActive(false);
  return box;
}

// The stage line of a running challenge: the stage, the stage thing and its level.
pf::Object* AddStageText(pf::PanelKit& kit) {
  pf::Object* line = kit.Place("StageText", nullptr, {0, 215, 0}, {540, 70});
  kit.AddText(line, "", 26, kit.look().text, true);
  line->SetActive(false);
  return line;
}

// The start panel over the thing: the task of the challenge, during the start countdown.
pf::Text* AddStartPanel(pf::PanelKit& kit) {
  pf::PanelKit::Panel panel =
      kit.AddPanel({.name = "ChllangeStartPanel", .at = {0, 60, 0}, .size = {480, 240}});
  return kit.AddText(kit.Place("StartText", panel.root, {0, 40, 0}, {440, 110}), "", 30,
                     kit.look().text);
}

// The clear panel: the rank title earned and the clear reward; it takes every tap behind it.
pf::Object* AddClearPanel(pf::PanelKit& kit, pf::Text*& resultText) {
  pf::PanelKit::Panel panel = kit.AddPanel(
      {.name = "ChllangeClearPanel", .at = {0, 60, 0}, .size = {500, 420}, .modal = true});
  resultText = kit.AddText(kit.Place("ResultText", panel.root, {0, 40, 0}, {460, 300}), "", 28,
                           kit.look().text);
  return panel.root;
}

pf::Slider* SliderOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Slider>() : nullptr;
}

void AddChallangeMananger(pf::Scene& scene) {
  pf::PanelKit kit(scene);
  pf::Object* o = scene.Create("ChallangeMananger");
  o->SetTag("challangeManager");
  auto* manager = o->Add<ChallangeMananger>();
  manager->HandHpSlider = SliderOf(scene, "HandHpSlider");
  manager->FeverSlider = SliderOf(scene, "FeverSlider");
  manager->HpSlider = SliderOf(scene, "HpSlider");
  manager->StageText = AddStageText(kit);
  manager->StartText = AddStartPanel(kit);
  manager->ChllangeClearPanel = AddClearPanel(kit, manager->ResultText);
  manager->Message = AddMessageBox(kit);
}

// The gold-bar manager, and the mode's enter and leave on the play screen's mode object.
void AddGoldBarManager(pf::Scene& scene) {
  auto* manager = scene.Create("GoldBarManager")->Add<GoldBarManager>();
  manager->HpSlider = SliderOf(scene, "HpSlider");
  if (pf::Object* mode = scene.Find("GoldBarModeSaveLoadDateObj"))
    mode->Add<GoldBarModeDataManager>();
}

}  // namespace

void BuildModesScene(pf::Scene& scene) {
  AddChallangeMananger(scene);
  AddGoldBarManager(scene);
}

}  // namespace tb
