#include "modes/ModesSceneBuilder.h"

#include <string>

#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"
#include "modes/GoldBarModeDataManager.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"

// The modes' objects over the play screen (portrait 576 x 1024, origin at the centre, y up):
// the challenge button right of the player's figure (y -292); during a challenge the clock bar
// where the HP bar rests (y 252; the HP bar then lies 60 higher) and the stage line below it
// (y 198); the start panel (y 20), the clear and fail panels (y 60) over the thing; the message
// box over the thing's upper part (y 150). The result panels are modal: they cover the whole screen, the
// challenge button included, and none of their buttons lies where that button is. All but the
// button are hidden until used.
namespace tb {

namespace {

constexpr float kPanelY = 60;  // the panels' centre, over the thing
const pf::Color kClockFill{1.0f, 0.78f, 0.2f, 1};
const pf::Color kCountdownColor{1.0f, 0.84f, 0.25f, 1};

// The message box: one line of white text on a dark translucent box over the thing, clear of
// the bars and the buttons. Hidden until the first message.
pf::Object* AddMessageBox(pf::PanelKit& kit) {
  pf::Object* box = kit.Place("Message", nullptr, {0, 150, 0}, {540, 60});
  kit.AddImage(box, "", {0, 0, 0, 0.7f});
  kit.AddText(kit.Place("MessageText", box, {0, 0, 0}, {520, 48}), "", 26, {1, 1, 1, 1});
  box->SetActive(false);
  return box;
}

// The challenge button; its caption says whether a challenge may start, runs or cools down.
pf::Text* AddChallangeButton(pf::PanelKit& kit) {
  pf::PanelKit::LabelledButton button = kit.AddButton({.name = "ChallangeBtn",
                                                        .at = {212, -292, 0},
                                                        .size = {136, 76},
                                                        .operation = "ChallangeMananger.ChallangeOn",
                                                        .textName = "ChallangeText"});
  button.text->SetFontSize(21);
  return button.text;
}

// The clock bar where the HP bar rests outside a challenge, the clock at its right end on the
// bar's dark frame, and below them the stage line of a running challenge (the stage, the stage
// thing and its level) on a dark band, so it reads over the thing's picture.
void AddClockAndStageLine(pf::PanelKit& kit, ChallangeMananger& m) {
  constexpr float kY = 252;
  // Clear of the buff panel's fold button at the screen's left edge.
  m.TimeSlider = kit.Place("TimeSlider", nullptr, {10, kY, 0}, {392, 40});
  kit.AddImage(m.TimeSlider, "", {0.06f, 0.06f, 0.12f, 0.85f});
  pf::Object* bar = kit.Place("RemainTimeSlider", m.TimeSlider, {-58, 0, 0}, {260, 26});
  m.RemainTimeSlider = bar->Add<pf::Slider>();
  m.RemainTimeSlider->SetMin(0);
  m.RemainTimeSlider->SetMax(1);
  m.RemainTimeSlider->fillColor = kClockFill;
  m.TimeSlider->SetActive(false);
  m.TimeText = kit.Place("TimeText", nullptr, {146, kY, 0}, {110, 34});
  kit.AddText(m.TimeText, "", 24, kit.look().text, true);
  m.TimeText->SetActive(false);

  m.StageText = kit.Place("StageText", nullptr, {0, 198, 0}, {400, 62});
  kit.AddImage(m.StageText, "", {0, 0, 0, 0.45f});
  kit.AddText(m.StageText, "", 22, kit.look().text, true);
  m.StageText->SetActive(false);
}

// The start panel over the thing, below the stage line and clear of the buff panel at the
// screen's left edge: the task of the challenge and the start countdown.
void AddStartPanel(pf::PanelKit& kit, ChallangeMananger& m) {
  pf::PanelKit::Panel panel =
      kit.AddPanel({.name = "ChllangeStartPanel", .at = {0, kPanelY - 40, 0}, .size = {380, 260}});
  m.ChllangeStartPanel = panel.root;
  m.StartText = kit.AddText(kit.Place("StartText", panel.root, {0, 50, 0}, {350, 110}), "", 26,
                            kit.look().text);
  m.StartTimeText = kit.Place("StartTimeText", panel.root, {0, -65, 0}, {300, 90});
  kit.AddText(m.StartTimeText, "", 64, kCountdownColor, true);
}

// A result panel: modal, with its text and its buttons at the bottom.
pf::PanelKit::Panel AddResultPanel(pf::PanelKit& kit, const std::string& name, float height) {
  return kit.AddPanel(
      {.name = name, .at = {0, kPanelY, 0}, .size = {500, height}, .modal = true});
}

pf::Text* AddResultButton(pf::PanelKit& kit, pf::Object* panel, const std::string& name,
                          pf::Vec3 at, const std::string& label, const std::string& operation) {
  pf::Text* text = kit.AddButton({.name = name,
                                  .parent = panel,
                                  .at = at,
                                  .size = {210, 90},
                                  .label = label,
                                  .operation = "ChallangeMananger." + operation})
                       .text;
  text->SetFontSize(22);
  return text;
}

// The clear panel: the rank title earned and the clear reward; the reward once, or three
// times over.
void AddClearPanel(pf::PanelKit& kit, ChallangeMananger& m) {
  pf::PanelKit::Panel panel = AddResultPanel(kit, "ChllangeClearPanel", 440);
  m.ChllangeClearPanel = panel.root;
  m.ResultText = kit.AddText(kit.Place("ResultText", panel.root, {0, 60, 0}, {460, 280}), "",
                             28, kit.look().text);
  AddResultButton(kit, panel.root, "ChallangeRewardBtn", {-115, -150, 0}, "보상 받기",
                  "RewardBtn");
  AddResultButton(kit, panel.root, "ChallangeAdsRewardBtn", {115, -150, 0},
                  "광고보고\n보상 x3배", "ShowRewardAds");
}

// The fail panel: the failure and the way back to the training ground.
void AddFailPanel(pf::PanelKit& kit, ChallangeMananger& m) {
  pf::PanelKit::Panel panel = AddResultPanel(kit, "ChllangeFailPanel", 380);
  m.ChllangeFailPanel = panel.root;
  kit.AddText(kit.Place("FailText", panel.root, {0, 60, 0}, {460, 200}),
              "도.전.실.패.\n\n능력을 더 키워오세요!", 30, kit.look().text, true);
  AddResultButton(kit, panel.root, "ReturnBtn", {0, -120, 0}, "연습장\n돌아가기", "FailOKBtn");
}

pf::Slider* SliderOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Slider>() : nullptr;
}

// The challenge component, then its objects in draw order: the button under the panels.
void AddChallangeMananger(pf::Scene& scene) {
  pf::PanelKit kit(scene);
  pf::Object* o = scene.Create("ChallangeMananger");
  o->SetTag("challangeManager");
  auto* m = o->Add<ChallangeMananger>();
  // The play screen's objects.
  m->HandHpSlider = SliderOf(scene, "HandHpSlider");
  m->FeverSlider = SliderOf(scene, "FeverSlider");
  m->HpSlider = SliderOf(scene, "HpSlider");
  m->ChallangeBGimage = scene.Find("ChallangeBGImage");
  m->DestroyCountText = scene.Find("DestroyCountUI");
  m->BrokenPos = scene.Find("BrokenPos");
  m->ChallangeBrokenPos = scene.Find("ChallangeBrokenPos");
  m->ThingHPSlider = scene.Find("ThingHPSlider");
  // Its own.
  m->ChallangeText = AddChallangeButton(kit);
  AddClockAndStageLine(kit, *m);
  AddStartPanel(kit, *m);
  AddClearPanel(kit, *m);
  AddFailPanel(kit, *m);
  m->Message = AddMessageBox(kit);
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
