/*
 * Builds the backgrounds panel once and leaves pointers to its changeable parts in the
 * BgSkinPanelManager it is given. A list takes the note and five background rows; the price
 * markers, the lock and the purchase dialog are then attached to objects that already exist, some
 * of them looked up by name in the scene. Button presses go back to the manager as operation
 * names, so the names of objects and operations are a contract that a rename has to keep. Captions
 * are chosen while building, and the texts left empty here are for the manager to fill.
 */
#include "growth/BgSkinPanelManagerPanel.h"

#include <string>

#include "growth/BgSkinPanelManager.h"
#include "growth/MenuPanels.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "state/NumberText.h"

namespace tb {

namespace {

// The 118-high row leaves 6 above and 6 below the 106-high button; a taller button needs a taller
// row.
constexpr float kNoteHeight = 40, kRowHeight = 118;
constexpr float kPad = 8;
constexpr pf::Vec2 kButtonSize{62, 106};  // about the screen's own proportions
constexpr pf::Vec2 kMarkerSize{110, 48};
constexpr float kIconSide = 38;
constexpr int kNoteSize = 18, kEffectSize = 20, kPriceSize = 22, kTextSize = 28;
// At alpha 0.6 the picture below still shows through, dimmed.
const pf::Color kLockCover{0.02f, 0.02f, 0.06f, 0.6f};
const pf::Color kNote{1.0f, 0.86f, 0.45f, 1};

// Positions in the dialog count from its centre: with a height of 300 the bottom edge is at -150,
// so the buttons at -92 have their centres 58 above it.
constexpr pf::Vec2 kCheckSize{440, 300};
constexpr float kCheckButtonsY = -92;

// Picks one of two literals by a flag set when the panel is built. Both strings are passed at each
// use, so a new caption needs both languages.
struct Texts {
  bool korean;
  const char* Pick(const char* ko, const char* en) const { return korean ? ko : en; }
};

// The effect labels of backgrounds 1 to 5 (nine blanks after the first line break).
constexpr const char* kEffectsKorean[] = {
    "<지리산>\n         출현확률: 1%",
    "<횡단보도>\n         출현확률: 2%\n회복력 +10%",
    "<타워크레인>\n         출현확률: 3%\n회복력 +20%",
    "<우주>\n         출현확률: 1%\nUFO 출현확률: 0.1%",
    "<신의 땅>\n         출현확률: 3%",
};
// Runs parallel to the Korean list: entry b - 1 belongs to background b in both, so an added or
// moved background has to be changed in both at the same index.
constexpr const char* kEffectsEnglish[] = {
    "<Mountain>\n         Appear: 1%",
    "<Crosswalk>\n         Appear: 2%\nRestore HP +10%",
    "<Tower crane>\n         Appear: 3%\nRestore HP +20%",
    "<Space>\n         Appear: 1%\nUFO Appear: 0.1%",
    "<Land of God>\n         Appear: 3%",
};

// Adds the text first and then turns it to the left. The text is returned so that callers can
// chain further settings, as the prices do with best fit.
pf::Text* LeftText(pf::PanelKit& kit, pf::Object* o, const std::string& text, int size,
                   pf::Color color) {
  pf::Text* t = kit.AddText(o, text, size, color, true);
  t->SetAlign(pf::TextAlign::Left);
  return t;
}

// A price icon with its price text at the row's right end: the object `name`.
pf::Object* AddPriceMarker(pf::PanelKit& kit, pf::Object* row, const std::string& name,
                           const char* icon, const std::string& priceName, const char* price) {
  // Measured from the row's centre: a row 600 wide has its right limit at 300 - 8 = 292, which
  // puts the centre of the 110-wide marker at 237.
  const float right = row->size().x / 2 - kPad;
  pf::Object* marker = kit.Place(name, row, {right - kMarkerSize.x / 2, 0, 0}, kMarkerSize);
  const float left = -kMarkerSize.x / 2;
  // Icon and text hang under the marker, so the one object returned stands for the whole price.
  kit.AddImage(
      kit.Place(name + "Icon", marker, {left + kIconSide / 2, 0, 0}, {kIconSide, kIconSide}), icon,
      {1, 1, 1, 1});
  // What the icon leaves of the marker, less a gap of 4: 110 - 38 - 4 = 68. The icon spans -55 to
  // -17 and the text -13 to 55.
  const float textW = kMarkerSize.x - kIconSide - 4;
  LeftText(kit, kit.Place(priceName, marker, {kMarkerSize.x / 2 - textW / 2, 0, 0}, {textW, 40}),
           price, kPriceSize, kit.look().value)
      ->SetBestFit(true);
  return marker;
}

// Row b (1..5): the background's button, its effect text, and the button's image.
pf::Image* AddBackgroundRow(pf::PanelKit& kit, pf::Object* list, int b, const Texts& texts) {
  // Two digits, as in "03", go into the names of the row, the button, its operation and the effect
  // text; the lookups in BuildBgSkinPanel rely on the same form.
  const std::string number = TwoDigitText(b);
  pf::Object* row = kit.AddSlot(list, "BG" + number + "Row", kRowHeight);
  kit.AddImage(row, "", kit.look().row);
  const float left = -row->size().x / 2 + kPad;
  // The operation is bound by name, "BgSkinPanelManager.BG03BtnClick" for row 3, so it has to
  // match what the manager registers.
  pf::PanelKit::LabelledButton button =
      kit.AddButton({.name = "BG" + number + "Btn",
                     .parent = row,
                     .at = {left + kButtonSize.x / 2, 0, 0},
                     .size = kButtonSize,
                     .operation = "BgSkinPanelManager.BG" + number + "BtnClick",
                     .sprite = kBgSkinPictures[static_cast<std::size_t>(b - 1)]});
  // The text fills the space between button and marker. In a row 600 wide, left is -292, the text
  // runs from -216 to 176, and its box is centred at -20 with a width of 392. The marker's room is
  // kept free in rows 1 and 5 too, so the effect texts line up.
  const float textLeft = left + kButtonSize.x + 14;
  const float textRight = row->size().x / 2 - kPad - kMarkerSize.x - 6;
  const std::size_t i = static_cast<std::size_t>(b - 1);
  LeftText(kit,
           kit.Place("Bg" + number + "EffectText", row, {(textLeft + textRight) / 2, 0, 0},
                     {textRight - textLeft, kRowHeight - 2 * kPad}),
           texts.Pick(kEffectsKorean[i], kEffectsEnglish[i]), kEffectSize, kit.look().text);
  return button.object->Get<pf::Image>();
}

// Background 5's lock marker over its button.
pf::Object* AddLockMarker(pf::PanelKit& kit, pf::Object* button) {
  // Has the button's own size and centre, so it covers the picture exactly; the icon is its child
  // and belongs to the same object.
  pf::Object* lock = kit.Place("BG05GemImage", button, {0, 0, 0}, kButtonSize);
  kit.AddImage(lock, "", kLockCover);
  kit.AddImage(kit.Place("BG05LockIcon", lock, {0, 0, 0}, {46, 46}), "ui_lock", {1, 1, 1, 1});
  return lock;
}

// Fills the manager's dialog pointers. Message and price start empty because they depend on the
// background being bought.
void BuildConfirmation(pf::Scene& scene, pf::PanelKit& kit, pf::Object* panel, const Texts& texts,
                       BgSkinPanelManager& bgs) {
  const pf::PanelKit::Panel check = kit.AddPanel(
      {.name = "PurchaseCheckPanel", .parent = panel, .size = kCheckSize, .modal = true});
  bgs.PurchaseCheckPanel = check.root;
  bgs.PuchasePanelText =
      kit.AddText(kit.Place("PuchasePanelText", check.root, {0, 64, 0}, {400, 70}), "", kTextSize,
                  kit.look().text, true);
  // The price: left-aligned, its five leading blanks the room of the icon.
  constexpr float priceLeft = -70, priceW = 200;
  // Placed by its left edge: the box spans -70 to 130, and the 34-wide icon centred at -54 lies
  // over its first part, where the blanks are.
  pf::Object* price =
      kit.Place("GemText", check.root, {priceLeft + priceW / 2, -8, 0}, {priceW, 48});
  LeftText(kit, price, "", kTextSize, kit.look().value)->SetBestFit(true);
  // The text component has to be added before this lookup, which reads it from the object.
  bgs.GemText = scene.Find("PurchaseCheckPanel/GemText")->Get<pf::Text>();
  const pf::Vec3 iconAt{priceLeft + 16, -8, 0};
  const pf::Vec2 iconSize{34, 34};
  // Both icons take the same square and neither is hidden here; the price's currency decides which
  // one should be seen.
  bgs.PurchaseCheckPanelGemImage =
      kit.Place("PurchaseCheckPanelGemImage", check.root, iconAt, iconSize);
  kit.AddImage(bgs.PurchaseCheckPanelGemImage, "icon_gem", {1, 1, 1, 1});
  bgs.PurchaseCheckPanelGoldImage =
      kit.Place("PurchaseCheckPanelGoldImage", check.root, iconAt, iconSize);
  kit.AddImage(bgs.PurchaseCheckPanelGoldImage, "icon_gold", {1, 1, 1, 1});
  kit.AddButton({.name = "PurchaseOkBtn",
                 .parent = check.root,
                 .at = {-100, kCheckButtonsY, 0},
                 .label = texts.Pick("확인", "OK"),
                 .operation = "BgSkinPanelManager.PurchaseOk"});
  kit.AddButton({.name = "PurchaseCancleBtn",
                 .parent = check.root,
                 .at = {100, kCheckButtonsY, 0},
                 .label = texts.Pick("취소", "Cancel"),
                 .operation = "BgSkinPanelManager.PurchaseCancle"});
}

}  // namespace

// The order matters: rows come before the markers that look them up, and the panel before the
// dialog placed under its root.
void BuildBgSkinPanel(pf::Scene& scene, BgSkinPanelManager& bgs) {
  pf::PanelKit kit(scene);
  // Read once, so the captions written here keep this language for as long as the panel exists.
  const Texts texts{scene.engine().app().deviceLanguage() == pf::Language::Korean};
  const pf::PanelKit::Panel panel = kit.AddPanel({.name = "BgSkinPanel",
                                                  .at = kMenuPanelAt,
                                                  .size = kMenuPanelSize,
                                                  .caption = texts.Pick("배경", "Background"),
                                                  .captionName = "BgSkingText"});
  // The rows grow about the list's centre, which stands at the body's.
  pf::Object* list =
      kit.Place("BgSkinList", panel.root, panel.bodyAt, {panel.bodySize.x, kit.look().rowGap});
  // Added before the rows, so the note takes the list's first slot.
  pf::Object* note = kit.AddSlot(list, "BgInfoText", kNoteHeight);
  kit.AddText(
      note, texts.Pick("*배경효과는 중첩되지 않습니다.", "*Background effects are not overlapped."),
      kNoteSize, kNote);
  pf::Image* buttons[5]{};
  for (int b = 1; b <= 5; ++b) buttons[b - 1] = AddBackgroundRow(kit, list, b, texts);
  bgs.BG01Btn = buttons[0];
  bgs.BG02Btn = buttons[1];
  bgs.BG03Btn = buttons[2];
  bgs.BG04Btn = buttons[3];
  bgs.BG05Btn = buttons[4];
  // The prices are display text; no amount is handed to the manager, so a changed price has to be
  // changed here as well. Background 1 gets no marker.
  bgs.BG02GemImage =
      AddPriceMarker(kit, scene.Find("BG02Row"), "BG02GemImage", "icon_gem", "Bg02CostText", "100");
  bgs.BG03GemImage =
      AddPriceMarker(kit, scene.Find("BG03Row"), "BG03GemImage", "icon_gem", "Bg03CostText", "300");
  // Both texts name the same sum, 100 billion: 1천억 is 1,000 times 100 million.
  bgs.BG04GemImage = AddPriceMarker(kit, scene.Find("BG04Row"), "BG04GemImage", "icon_gold",
                                    "Bg04CostText", texts.Pick("1천억", "100B"));
  bgs.BG05GemImage = AddLockMarker(kit, scene.Find("BG05Btn"));
  BuildConfirmation(scene, kit, panel.root, texts, bgs);
}

}  // namespace tb
