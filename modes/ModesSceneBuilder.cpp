#include "modes/ModesSceneBuilder.h"

#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"

namespace tb {

namespace {

// The message box: one line of white text on a dark translucent box, high on the screen,
// above the thing and clear of the buttons. Hidden until the first message.
pf::Object* AddMessageBox(pf::Scene& scene) {
  pf::Object* box = scene.Create("Message");
  box->SetLocalPosition({0, 250, 0});
  box->SetSize({540, 60});
  box->Add<pf::Image>()->SetColor({0, 0, 0, 0.7f});
  pf::Object* line = scene.Create("MessageText", box);
  line->SetSize({520, 48});
  auto* text = line->Add<pf::Text>();
  text->SetFontSize(26);
  text->SetColor({1, 1, 1, 1});
  box->SetActive(false);
  return box;
}

void AddChallangeMananger(pf::Scene& scene) {
  pf::Object* o = scene.Create("ChallangeMananger");
  o->SetTag("challangeManager");
  auto* manager = o->Add<ChallangeMananger>();
  manager->Message = AddMessageBox(scene);
}

}  // namespace

void BuildModesScene(pf::Scene& scene) { AddChallangeMananger(scene); }

}  // namespace tb
