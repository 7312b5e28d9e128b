// The buff panel of BuffBtnManager: its frame steps, the fold button, and the panel's objects.
#include "growth/BuffBtnManagerPanel.h"

#include <string>

#include "growth/BuffBtnManager.h"
#include "growth/UpgradeCalls.h"
#include "platform/PanelKit.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The texts of the language of the moment: 1 Korean, 2 English, anything else none.
const char* InLanguage(int language, const char* korean, const char* english) {
  // Null means "leave the label as it is"; SetText relies on that and skips it.
  if (language == 1) return korean;
  if (language == 2) return english;
  return nullptr;
}

void SetText(pf::Text* t, const char* text) {
  if (t && text) t->SetText(text);
}

// Tints the object's image. A missing object or one without an image is passed over, so a partly
// filled panel still works.
void Paint(pf::Object* o, pf::Color c) {
  if (!o) return;
  if (auto* image = o->Get<pf::Image>()) image->SetColor(c);
}

void Paint(pf::Image* image, pf::Color c) {
  if (image) image->SetColor(c);
}

// The labels' ink: dark on the light buttons, light on the black fold button.
constexpr pf::Color kInk{0.08f, 0.08f, 0.12f, 1};
constexpr pf::Color kLightInk{1, 1, 1, 1};

}  // namespace

void BuffBtnManager::FoldBuffBtns() {
  auto& fold = D().foldNum;
  // 1 stands for unfolded and 0 for folded. Just the stored value changes here; the buttons follow
  // when BuffBtnCondition next runs.
  if (int now = fold.Get(); now == 0 || now == 1) fold.Set(1 - now);
  PlayClickCue();
}

void BuffBtnManager::ShowToggleLayout() {
  // Storing 1 keeps the next frame step from folding the panel again; the calls below show the
  // toggles without waiting for it.
  D().foldNum.Set(1);
  ResetBuffAuto();
  // ResetBuffAuto does not touch this mark, so it is cleared separately.
  buffAutoNum = 0;
  for (pf::Object* b : BuffAutoTimeBtns) pf::SetShown(b, false);
  pf::SetShown(BuffAutoInfinityBtn, true);
  pf::SetShown(BuffAutoBoxPickingBtn, true);
}

void BuffBtnManager::BuffBtnCondition() {
  DataCtrl& d = D();
  const int fold = d.foldNum.Get();
  // Any other stored value leaves buttons, arrow and label as they were.
  if (fold != 0 && fold != 1) return;
  const bool unfolded = fold == 1;
  for (pf::Object* b :
       {BuffPower10Btn, BuffPower100Btn, BuffAutoInfinityBtn, BuffAutoBoxPickingBtn})
    pf::SetShown(b, unfolded);
  // Hidden in both layouts, because they share the place of the endless toggle and would cover it.
  for (pf::Object* b : BuffAutoTimeBtns) pf::SetShown(b, false);
  // A negative x scale mirrors the button together with its child, the arrow, so ▶ points left
  // while unfolded. FoldText hangs under the column instead and stays readable.
  if (FoldBtn) FoldBtn->SetLocalScale({unfolded ? -1.0f : 1.0f, 1, 1});
  const int language = d.LanguageSetting.Get();
  // The label names what a press will do, not the present state: CLOSE while unfolded.
  SetText(FoldText, unfolded ? InLanguage(language, "닫기", "CLOSE")
                             : InLanguage(language, "열기", "OPEN"));
}

// Writes both price labels first and then replaces the running buff's label with its seconds. The
// price therefore comes back by itself in the first frame after the buff ends.
void BuffBtnManager::UpdateBuffPowerText() {
  DataCtrl& d = D();
  const int language = d.LanguageSetting.Get();
  // Leaves before the seconds too, since their unit is chosen between the two languages.
  if (language != 1 && language != 2) return;
  // The second line is the price in gems, repeated from BuffPower10 and BuffPower100; a new price
  // has to be entered in both places. Its leading blanks leave room for the gem icon.
  SetText(BuffPower10Text, InLanguage(language, "파워 x2\n    2", "Power x2\n    2"));
  SetText(BuffPower100Text, InLanguage(language, "파워 x5\n     5", "Power x5\n     5"));
  if (!isBuffPower) return;
  const int factor = d.BuffPower.Get();
  // With factor 5 and 30 seconds left, the x5 button reads "30 sec" and x2 keeps its price. A
  // factor other than 2 or 5 has no button, so both keep their prices.
  pf::Text* running = factor == 2 ? BuffPower10Text : factor == 5 ? BuffPower100Text : nullptr;
  if (running)
    running->SetText(std::to_string(d.buffPowerTime.Get()) + (language == 1 ? "초" : " sec"));
}

void BuffBtnManager::UpdatBuffAutoText() {
  SetText(BuffAutoInfinityText, InLanguage(D().LanguageSetting.Get(), "자동격파", "Auto\nStrike"));
}

void BuffBtnManager::AutoBoxPickingUI() {
  SetText(BuffAutoBoxPickingText,
          InLanguage(D().LanguageSetting.Get(), "자동\n상자줍기", "Auto\nPicking"));
}

void BuffBtnManager::buffPowerBtnColor() {
  // Alpha 0 takes the gem away from the running button, whose label then shows seconds instead of
  // a price; the icon object itself stays active.
  constexpr pf::Color kInvisible{1, 1, 1, 0};
  // The running buff turns green and the other button grey, because a second purchase is refused
  // until the first ends. A factor without a case keeps the colours of the last frame.
  switch (D().BuffPower.Get()) {
    case 1:
      Paint(BuffPower10Btn, kWhite);
      Paint(BuffPower100Btn, kWhite);
      Paint(GemImage01, kWhite);
      Paint(GemImage02, kWhite);
      break;
    case 2:
      Paint(BuffPower10Btn, kGreen);
      Paint(BuffPower100Btn, kGrey);
      Paint(GemImage01, kInvisible);
      Paint(GemImage02, kGrey);
      break;
    case 5:
      Paint(BuffPower10Btn, kGrey);
      Paint(BuffPower100Btn, kGreen);
      Paint(GemImage01, kGrey);
      Paint(GemImage02, kInvisible);
      break;
    default: break;
  }
}

void BuffBtnManager::buffAutoBtnColor() {
  DataCtrl& d = D();
  // 4 is the endless kind that BuffAutoInfinity stores; the two must stay equal, or the toggle
  // would no longer turn green. Other kinds leave its colour unchanged.
  if (const int kind = d.buffAutoKind.Get(); kind == 0 || kind == 4)
    Paint(BuffAutoInfinityBtn, kind == 0 ? kWhite : kGreen);
  if (const int picking = d.buffAutoBoxPicking.Get(); picking == 0 || picking == 1)
    Paint(BuffAutoBoxPickingBtn, picking == 0 ? kWhite : kGreen);
}

void BuffBtnManager::FoldBtnColor() {
  // Box picking has no flag of its own, so it is read from the store, while the other two were
  // refreshed by BoolCheck earlier in the same frame step.
  const bool running = isBuffPower || isBuffAuto || D().buffAutoBoxPicking.Get() == 1;
  Paint(FoldBtn, running ? kGreen : kBlack);
  // The ink changes with the face, so that the label and the arrow stay legible on green and on
  // black.
  for (pf::Text* label : {FoldText, FoldArrow})
    if (label) label->SetColor(running ? kInk : kLightInk);
}

// ---- the panel's objects -------------------------------------------------------------------

namespace {

constexpr pf::Vec2 kButtonSize{96, 70};
constexpr pf::Vec2 kFoldSize{96, 40};
constexpr float kGap = 8;
constexpr int kLabelSize = 17;
constexpr const char* kButtonSprite = "ui_panel";  // a light face with a frame, tinted

// One button of the column, with y measured from the column's centre. Size and ink of the label
// are set after the kit has made it, replacing the kit's own.
pf::PanelKit::LabelledButton AddBuffButton(pf::PanelKit& kit, pf::Object* column,
                                           const std::string& name, const std::string& textName,
                                           float y, const std::string& operation) {
  pf::PanelKit::LabelledButton b = kit.AddButton({.name = name,
                                                  .parent = column,
                                                  .at = {0, y, 0},
                                                  .size = kButtonSize,
                                                  .operation = operation,
                                                  .textName = textName,
                                                  .sprite = kButtonSprite});
  b.text->SetFontSize(kLabelSize);
  b.text->SetColor(kInk);
  return b;
}

// A gem icon beside a power button's price, on the label's second line.
pf::Image* AddGemIcon(pf::PanelKit& kit, pf::Object* button, const std::string& name) {
  // Offset to the left and below the button's centre, in the blanks before the price. As the
  // button's child it goes with it when the panel folds.
  return kit.AddImage(kit.Place(name, button, {-10, -11, 0}, {20, 20}), "gem",
                      BuffBtnManager::kWhite);
}

}  // namespace

// Creates the objects and hands their pointers to the manager, which writes labels, colours and
// layout in its frame step. FoldText therefore starts empty.
void BuildBuffBtnPanel(pf::Scene& scene, BuffBtnManager& buffs) {
  pf::PanelKit kit(scene);
  pf::Object* column = scene.Find(kBuffBtnPanel);
  // An existing column is reused, otherwise one is made. Its height of 352 is the fold button plus
  // four buttons with their gaps: 40 + 4 * (70 + 8).
  if (!column) column = kit.Place(kBuffBtnPanel, nullptr, {0, 0, 0}, {kButtonSize.x, 352});
  // Taken from the column's real size, so in a reused column of another height the buttons still
  // start at its top edge.
  const float top = column->size().y / 2;

  // The fold button, its arrow mirrored with it, and its label over it (not mirrored).
  const float foldY = top - kFoldSize.y / 2;
  // The button's own label serves as the arrow, which is why it is mirrored along with the button.
  pf::PanelKit::LabelledButton fold = kit.AddButton({.name = "FoldBtn",
                                                     .parent = column,
                                                     .at = {0, foldY, 0},
                                                     .size = kFoldSize,
                                                     .operation = "BuffBtnManager.FoldBuffBtns",
                                                     .textName = "FoldArrow",
                                                     .sprite = kButtonSprite});
  // Moves the arrow to the right end: 18 wide around 39, it spans 30 to 48, the edge of the
  // 96-wide button. Mirrored, it stands at the left end.
  fold.text->object().SetLocalPosition({39, 0, 0});
  fold.text->object().SetSize({18, kFoldSize.y});
  fold.text->SetText("▶");
  fold.text->SetFontSize(kLabelSize - 3);
  buffs.FoldBtn = fold.object;
  buffs.FoldArrow = fold.text;
  buffs.FoldText = kit.AddText(kit.Place("FoldText", column, {0, foldY, 0}, {64, kFoldSize.y}),
                               "", kLabelSize, kLightInk, true);

  // The four buttons below it, then the three timed auto buttons, hidden at the toggles' place.
  float y = foldY - kFoldSize.y / 2 - kGap - kButtonSize.y / 2;
  // In a column 352 high the fold button's centre is at 156 and the four buttons' at 93, 15, -63
  // and -141; the last one ends at -176, the column's lower edge.
  const float step = kButtonSize.y + kGap;
  pf::PanelKit::LabelledButton x2 = AddBuffButton(kit, column, "BuffPower10Btn", "BuffPower10Text",
                                                  y, "BuffBtnManager.BuffPower10");
  buffs.BuffPower10Btn = x2.object;
  buffs.BuffPower10Text = x2.text;
  buffs.GemImage01 = AddGemIcon(kit, x2.object, "GemImage01");
  // The argument itself moves y down one step before it is passed, so the order of these calls is
  // the order of the buttons on the screen.
  pf::PanelKit::LabelledButton x5 = AddBuffButton(
      kit, column, "BuffPower100Btn", "BuffPower100Text", y -= step, "BuffBtnManager.BuffPower100");
  buffs.BuffPower100Btn = x5.object;
  buffs.BuffPower100Text = x5.text;
  buffs.GemImage02 = AddGemIcon(kit, x5.object, "GemImage02");
  pf::PanelKit::LabelledButton autoBtn =
      AddBuffButton(kit, column, "BuffAutoInfinityBtn", "BuffAutoInfinityText", y -= step,
                    "BuffBtnManager.BuffAutoInfinity");
  buffs.BuffAutoInfinityBtn = autoBtn.object;
  buffs.BuffAutoInfinityText = autoBtn.text;
  pf::PanelKit::LabelledButton box =
      AddBuffButton(kit, column, "BuffAutoBoxPickingBtn", "BuffAutoBoxPickingText", y -= step,
                    "BuffBtnManager.BuffAutoBoxPicking");
  buffs.BuffAutoBoxPickingBtn = box.object;
  buffs.BuffAutoBoxPickingText = box.text;
  // The array's size sets the number of buttons, named from BuffAutoTimeBtn01 on. Their height is
  // read from the endless toggle because y has moved on to the box-picking button by now.
  for (std::size_t n = 0; n < buffs.BuffAutoTimeBtns.size(); ++n) {
    const std::string name = "BuffAutoTimeBtn0" + std::to_string(n + 1);
    pf::Object* timed =
        AddBuffButton(kit, column, name, name + "Text", autoBtn.object->localPosition().y, "")
            .object;
    // Inactive from the start, so they do not show before the first frame step hides them.
    timed->SetActive(false);
    buffs.BuffAutoTimeBtns[n] = timed;
  }
}

}  // namespace tb
