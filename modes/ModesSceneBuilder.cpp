#include "modes/ModesSceneBuilder.h"

#include <string>

#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"
#include "platform/Ui.h"

// The modes' objects over the play screen (portrait 576 x 1024, origin at the centre, y up):
// the message box high on the screen (y 250), the challenge's stage line below the HP bar
// (y 215), and the start and clear panels over the thing (y 60). All are hidden until used.
namespace tb {

namespace {

constexpr float kWidth = 576, kHeight = 1024;
const pf::Color kPanel{0.12f, 0.12f, 0.2f, 0.96f};
const pf::Color kDim{0, 0, 0, 0.65f};  // behind a modal panel

pf::Object* Place(pf::Scene& scene, const std::string& name, pf::Object* parent, pf::Vec3 at,
                  pf::Vec2 size) {
  pf::Object* o = scene.Create(name, parent);
  o->SetLocalPosition(at);
  o->SetSize(size);
  return o;
}

pf::Text* AddText(pf::Object* o, int fontSize) {
  auto* text = o->Add<pf::Text>();
  text->SetFontSize(fontSize);
  text->SetColor({1, 1, 1, 1});
  return text;
}

// The message box: one line of white text on a dark translucent box, high on the screen,
// above the thing and clear of the buttons. Hidden until the first message.
pf::Object* AddMessageBox(pf::Scene& scene) {
  pf::Object* box = Place(scene, "Message", nullptr, {0, 250, 0}, {540, 60});
  box->Add<pf::Image>()->SetColor({0, 0, 0, 0.7f});
  AddText(Place(scene, "MessageText", box, {0, 0, 0}, {520, 48}), 26);
  box->SetActive(false);
  return box;
}

// The stage line of a running challenge: the stage, the stage thing and its level.
pf::Object* AddStageText(pf::Scene& scene) {
  pf::Object* line = Place(scene, "StageText", nullptr, {0, 215, 0}, {540, 70});
  AddText(line, 26)->SetBold(true);
  line->SetActive(false);
  return line;
}

// The start panel: the task of the challenge over the thing, during the start countdown.
pf::Text* AddStartPanel(pf::Scene& scene) {
  pf::Object* panel = Place(scene, "ChllangeStartPanel", nullptr, {0, 60, 0}, {480, 240});
  panel->Add<pf::Image>()->SetColor(kPanel);
  pf::Text* text = AddText(Place(scene, "StartText", panel, {0, 40, 0}, {440, 110}), 30);
  panel->SetActive(false);
  return text;
}

// The clear panel: the rank title earned and the clear reward, over a backdrop that keeps
// taps from the play field.
pf::Object* AddClearPanel(pf::Scene& scene, pf::Text*& resultText) {
  pf::Object* panel = Place(scene, "ChllangeClearPanel", nullptr, {0, 0, 0}, {kWidth, kHeight});
  panel->Add<pf::Image>()->SetColor(kDim);
  panel->SetAcceptsTaps(true);
  pf::Object* box = Place(scene, "ChllangeClearBox", panel, {0, 60, 0}, {500, 420});
  box->Add<pf::Image>()->SetColor(kPanel);
  resultText = AddText(Place(scene, "ResultText", box, {0, 40, 0}, {460, 300}), 28);
  panel->SetActive(false);
  return panel;
}

pf::Slider* SliderOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Slider>() : nullptr;
}

void AddChallangeMananger(pf::Scene& scene) {
  pf::Object* o = scene.Create("ChallangeMananger");
  o->SetTag("challangeManager");
  auto* manager = o->Add<ChallangeMananger>();
  manager->HandHpSlider = SliderOf(scene, "HandHpSlider");
  manager->FeverSlider = SliderOf(scene, "FeverSlider");
  manager->HpSlider = SliderOf(scene, "HpSlider");
  manager->StageText = AddStageText(scene);
  manager->StartText = AddStartPanel(scene);
  manager->ChllangeClearPanel = AddClearPanel(scene, manager->ResultText);
  manager->Message = AddMessageBox(scene);
}

void AddGoldBarManager(pf::Scene& scene) {
  auto* manager = scene.Create("GoldBarManager")->Add<GoldBarManager>();
  manager->HpSlider = SliderOf(scene, "HpSlider");
}

}  // namespace

void BuildModesScene(pf::Scene& scene) {
  AddChallangeMananger(scene);
  AddGoldBarManager(scene);
}

}  // namespace tb
