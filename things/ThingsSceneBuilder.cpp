#include "things/ThingsSceneBuilder.h"

#include <string>

#include "growth/MenuPanels.h"
#include "platform/Engine.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"
#include "play/ThingPictures.h"
#include "state/NumberText.h"
#include "state/Things.h"
#include "things/ThingMaxHpRewardDamageSetting.h"
#include "things/ThingUpgrade.h"

// The catalogue panel `ThingUpgradePanel`, in the menu panels' rectangle (growth/MenuPanels.h),
// hidden until the catalogue's menu button opens it:
//   the caption `ThingUpgradeText`; three tabs (`EarthThingBtn`, `UniverseThingBtn`,
//   `GodThingBtn`, labelled `EarthThingText`, `UniverseThingText`, `GodThingText`);
//   the scroll view `ScrollView` with its contents `ContentEarthThing`, `ContentUniverseThing`,
//   `ContentGodThing`, each holding its list (`EarthThingContents`, ...), and the notices of
//   the locked groups over it (`ScrollView/UniverseThingText`, `ScrollView/GodThingText`).
// An entry `<Thing>Row` (508 x 150-176) holds, left to right: the picture over the selected
// marker `<Thing>SelectImage`; the thing's button `<Thing>SelectBtn` with its label
// `<Thing>SelectText`, and below it the info text `<Thing>NumText`; at the right the add or
// step-up button `<Thing>UpgradeBtn` (caption `<Thing>Text`) and the step-down button
// `<Thing>DowngradeBtn` (caption `<Thing>PreText`), each with its grey cover; over it all the
// lock of a thing beyond the stage, which takes the taps. The grey covers take none, so a
// greyed button still tells why it refuses.
namespace tb {

namespace {

constexpr float kRowWidth = 508;
constexpr float kEarthRowHeight = 150;    // a label, three lines and the add button
constexpr float kSteppedRowHeight = 176;  // a label, three lines and two step buttons
constexpr float kPlainRowHeight = 160;    // a label and four lines
constexpr float kPad = 8;
constexpr float kPictureSide = 104;
constexpr float kSelectHeight = 56;
constexpr float kStepWidth = 124;
constexpr int kLabelSize = 19, kInfoSize = 17, kStepSize = 18, kLockSize = 20, kTabSize = 20;

const pf::Color kMarker{1.0f, 0.8f, 0.2f, 0.3f};   // the selected thing's row glows gold
const pf::Color kSelectButton{0.18f, 0.2f, 0.32f, 1};
const pf::Color kCover{0.3f, 0.3f, 0.33f, 0.82f};  // a greyed button
const pf::Color kLock{0.02f, 0.02f, 0.06f, 0.86f};
const pf::Color kLockText{1.0f, 0.86f, 0.45f, 1};
const pf::Color kNotice{1.0f, 0.86f, 0.45f, 1};

// What the scene shows before the catalogue first writes a text, in the device's language.
struct SceneTexts {
  bool korean;
  const char* Pick(const char* ko, const char* en) const { return korean ? ko : en; }
};

// The lock of a thing beyond the stage, and its grey covers: names by group.
struct GroupNames {
  const char* lock;       // "LockImage", "UniLockImage", "GodLockImage"
  const char* cover;      // "AddLockImage", "AddUniLockImage", "AddGodLockImage"
  const char* downCover;  // "", "AddUniDownLockImage", "AddGodDownLockImage"
  int first;              // the group's first thing
};
constexpr GroupNames kEarthNames{"LockImage", "AddLockImage", "", 1};
constexpr GroupNames kUniNames{"UniLockImage", "AddUniLockImage", "AddUniDownLockImage", 14};
constexpr GroupNames kGodNames{"GodLockImage", "AddGodLockImage", "AddGodDownLockImage", 27};

const GroupNames& NamesOf(int thing) {
  switch (kThings[thing].kind) {
    case ThingKind::Universe: return kUniNames;
    case ThingKind::God: return kGodNames;
    default: return kEarthNames;
  }
}

class CatalogueBuilder {
 public:
  CatalogueBuilder(pf::Scene& scene, ThingUpgrade& upgrade)
      : kit_(scene), upgrade_(upgrade),
        texts_{scene.engine().app().deviceLanguage() == pf::Language::Korean} {}

  void Build() {
    pf::PanelKit::Panel panel = kit_.AddPanel({.name = "ThingUpgradePanel",
                                               .at = kMenuPanelAt,
                                               .size = kMenuPanelSize,
                                               .caption = texts_.Pick("격파물체", "Breaking Objects"),
                                               .captionName = "ThingUpgradeText"});
    const float bodyTop = panel.bodyAt.y + panel.bodySize.y / 2;
    constexpr float kTabHeight = 56, kTabGap = 8;
    AddTabs(panel.root, bodyTop - kTabHeight / 2, panel.bodySize.x, kTabHeight);
    const float viewTop = bodyTop - kTabHeight - kTabGap;
    const float viewBottom = panel.bodyAt.y - panel.bodySize.y / 2;
    pf::PanelKit::List list = kit_.AddScrollView({.name = "ScrollView",
                                                  .parent = panel.root,
                                                  .at = {0, (viewTop + viewBottom) / 2, 0},
                                                  .size = {panel.bodySize.x, viewTop - viewBottom},
                                                  .contentName = "ContentEarthThing"});
    upgrade_.ScrollView = list.object;
    upgrade_.ContentEarthThing = list.content;
    upgrade_.ContentUniverseThing = kit_.AddContent(list, "ContentUniverseThing");
    upgrade_.ContentGodThing = kit_.AddContent(list, "ContentGodThing");
    upgrade_.EarthThingContents = AddList(upgrade_.ContentEarthThing, "EarthThingContents", 1, 13);
    upgrade_.UniverseThingContents =
        AddList(upgrade_.ContentUniverseThing, "UniverseThingContents", 14, 26);
    upgrade_.GodThingContents = AddList(upgrade_.ContentGodThing, "GodThingContents", 27, kThingCount);
    upgrade_.UniverseThingContents->SetActive(false);
    upgrade_.GodThingContents->SetActive(false);
    upgrade_.UniverseThingText =
        AddNotice(list.object, "UniverseThingText",
                  texts_.Pick("지구의 물건을 모두 파괴한 후\n이용할 수 있습니다!",
                              "Universe Things are available\nafter destroying everything on earth!"));
    upgrade_.GodThingText =
        AddNotice(list.object, "GodThingText",
                  texts_.Pick("우주의 물건을 모두 파괴한 후\n이용할 수 있습니다!",
                              "God's Things are available\nafter destroying everything in the universe!"));
    list.view->Refresh();
  }

 private:
  void AddTabs(pf::Object* panel, float y, float width, float height) {
    struct Tab {
      const char* name;
      const char* label;
      const char* ko;
      const char* en;
      const char* operation;
    };
    const Tab tabs[] = {
        {"EarthThingBtn", "EarthThingText", "지구의 물건", "Earth Things", "ThingUpgrade.EarthThingOn"},
        {"UniverseThingBtn", "UniverseThingText", "우주의 물건", "Universe Things",
         "ThingUpgrade.UniverseThingOn"},
        {"GodThingBtn", "GodThingText", "신들의 물건", "God's Things", "ThingUpgrade.GodThingOn"}};
    constexpr float kGap = 8;
    const float tabWidth = (width - 2 * kGap) / 3;
    for (int i = 0; i < 3; ++i) {
      const Tab& tab = tabs[i];
      pf::PanelKit::LabelledButton b =
          kit_.AddButton({.name = tab.name,
                          .parent = panel,
                          .at = {(tabWidth + kGap) * static_cast<float>(i - 1), y, 0},
                          .size = {tabWidth, height},
                          .label = texts_.Pick(tab.ko, tab.en),
                          .operation = tab.operation,
                          .textName = tab.label});
      b.text->SetFontSize(kTabSize);
    }
  }

  pf::Object* AddNotice(pf::Object* view, const std::string& name, const std::string& text) {
    pf::Object* notice = kit_.Place(name, view, {0, 60, 0}, {view->size().x - 40, 160});
    kit_.AddText(notice, text, 24, kNotice, true);
    notice->SetActive(false);
    return notice;
  }

  // The list of things `first` .. `last` under its content, which takes the list's height.
  pf::Object* AddList(pf::Object* content, const std::string& name, int first, int last) {
    pf::Object* list = kit_.Place(name, content, {0, 0, 0}, content->size());
    for (int n = first; n <= last; ++n) AddEntry(list, n);
    content->SetSize(list->size());
    return list;
  }

  static float RowHeight(int thing) {
    if (thing > ThingUpgrade::kLastSteppedThing) return kPlainRowHeight;
    return kThings[thing].kind == ThingKind::Earth ? kEarthRowHeight : kSteppedRowHeight;
  }

  void AddEntry(pf::Object* list, int n) {
    const std::string stem(kThings[n].stem);
    const std::string panelStem = ThingUpgrade::PanelStem(n);
    const float h = RowHeight(n);
    pf::Object* row = kit_.AddSlot(list, stem + "Row", h);
    kit_.AddImage(row, "", kit_.look().row);
    // The marker, then the picture over it.
    pf::Object* marker = kit_.Place(panelStem + "SelectImage", row, {0, 0, 0}, {kRowWidth, h});
    kit_.AddImage(marker, "", kMarker);
    kit_.AddImage(kit_.Place(panelStem + "SelectStar", marker, {-kRowWidth / 2 + 20, h / 2 - 20, 0},
                             {34, 34}),
                  "ui_star", {1, 1, 1, 1});
    marker->SetActive(n == 1);
    const float pictureX = -kRowWidth / 2 + kPad + kPictureSide / 2;
    const bool universe = kThings[n].kind == ThingKind::Universe;
    const int inGroup = n - NamesOf(n).first + 1;
    pf::Object* picture =
        kit_.Place(universe ? "UniThing" + TwoDigitText(inGroup) + "SelectedImage" : stem + "Picture", row,
                   {pictureX, 0, 0}, {kPictureSide, kPictureSide});
    pf::Image* image = kit_.AddImage(
        picture, universe ? ThingUpgrade::StepPictureName(n, 1) : SelectedThingIconName(n, 1), {1, 1, 1, 1});
    if (universe) upgrade_.UniThingSelectedImages[inGroup] = image;
    // The thing's button with its label; the info text and the step buttons below it.
    const float left = pictureX + kPictureSide / 2 + 10, right = kRowWidth / 2 - kPad;
    pf::PanelKit::LabelledButton select = kit_.AddButton(
        {.name = stem + "SelectBtn",
         .parent = row,
         .at = {(left + right) / 2, h / 2 - kPad - kSelectHeight / 2, 0},
         .size = {right - left, kSelectHeight},
         .label = std::string(texts_.korean ? kThings[n].korean : kThings[n].english) + "\n",
         .operation = "ThingUpgrade." + ThingUpgrade::SelectOperation(n),
         .textName = panelStem + "SelectText"});
    select.object->Get<pf::Image>()->SetColor(kSelectButton);
    select.text->SetFontSize(kLabelSize);
    upgrade_.SelectTexts[n] = select.text;
    upgrade_.SelectImages[n] = marker;
    const bool stepped = n <= ThingUpgrade::kLastSteppedThing;
    const float belowTop = h / 2 - kPad - kSelectHeight - kPad, belowBottom = -h / 2 + kPad;
    const float belowY = (belowTop + belowBottom) / 2, belowH = belowTop - belowBottom;
    const float stepX = right - kStepWidth / 2;
    const float infoRight = stepped ? stepX - kStepWidth / 2 - kPad : right;
    pf::Text* info = kit_.AddText(kit_.Place(panelStem + "NumText", row, {(left + infoRight) / 2, belowY, 0},
                                             {infoRight - left, belowH}),
                                  "", kInfoSize, kit_.look().text);
    info->SetAlign(pf::TextAlign::Left);
    upgrade_.NumTexts[n] = info;
    if (stepped) AddStepButtons(row, n, stepX, belowY, belowH);
    if (inGroup > 1) AddLock(row, n, inGroup - 1, h);
  }

  void AddStepButtons(pf::Object* row, int n, float x, float y, float height) {
    const std::string stem(kThings[n].stem);
    const GroupNames& names = NamesOf(n);
    const int inGroup = n - names.first + 1;
    const bool earth = kThings[n].kind == ThingKind::Earth;
    constexpr float kGap = 12;
    const float buttonH = earth ? 48 : (height - kGap) / 2;
    const float upY = earth ? y : y + (buttonH + kGap) / 2;
    pf::PanelKit::LabelledButton up =
        kit_.AddButton({.name = stem + "UpgradeBtn",
                        .parent = row,
                        .at = {x, upY, 0},
                        .size = {kStepWidth, buttonH},
                        .label = earth ? texts_.Pick("1개 추가", "ADD 1") : texts_.Pick("다음 단계", "Next"),
                        .operation = "ThingUpgrade." + ThingUpgrade::UpgradeOperation(n),
                        .textName = ThingUpgrade::TextName(n)});
    up.text->SetFontSize(kStepSize);
    upgrade_.ThingText[n] = up.text;
    pf::Object* cover = AddCover(up.object, names.cover + TwoDigitText(inGroup));
    if (earth) {
      upgrade_.AddLockImages[inGroup] = cover;
      return;
    }
    const bool universe = kThings[n].kind == ThingKind::Universe;
    (universe ? upgrade_.AddUniLockImages.data() : upgrade_.AddGodLockImages.data())[inGroup] = cover;
    pf::PanelKit::LabelledButton down =
        kit_.AddButton({.name = stem + "DowngradeBtn",
                        .parent = row,
                        .at = {x, upY - buttonH - kGap, 0},
                        .size = {kStepWidth, buttonH},
                        .label = texts_.Pick("이전 단계", "Previous"),
                        .operation = "ThingUpgrade." + ThingUpgrade::DowngradeOperation(n),
                        .textName = stem + "PreText"});
    down.text->SetFontSize(kStepSize);
    pf::Object* downCover = AddCover(down.object, names.downCover + TwoDigitText(inGroup));
    (universe ? upgrade_.AddUniDownLockImages.data() : upgrade_.AddGodDownLockImages.data())[inGroup] =
        downCover;
  }

  // A grey cover over a button; shown until the catalogue finds the piece or step in reach.
  pf::Object* AddCover(pf::Object* button, const std::string& name) {
    pf::Object* cover = kit_.Place(name, button, {0, 0, 0}, button->size());
    kit_.AddImage(cover, "", kCover);
    return cover;
  }

  // Lock k of the thing's group over its whole row, with the lock picture and the lock text.
  void AddLock(pf::Object* row, int n, int k, float h) {
    const GroupNames& names = NamesOf(n);
    const std::string name = names.lock + TwoDigitText(k);
    pf::Object* lock = kit_.Place(name, row, {0, 0, 0}, {kRowWidth, h});
    kit_.AddImage(lock, "", kLock);
    lock->SetAcceptsTaps(true);
    kit_.AddImage(kit_.Place(name + "Icon", lock, {-kRowWidth / 2 + kPad + kPictureSide / 2, 0, 0}, {56, 56}),
                  "ui_lock", {1, 1, 1, 1});
    const float textLeft = -kRowWidth / 2 + kPad + kPictureSide + 10;
    pf::Object* textObject = kit_.Place(std::string(names.lock) + "Text" + TwoDigitText(k), lock,
                                        {(textLeft + kRowWidth / 2 - kPad) / 2, 0, 0},
                                        {kRowWidth / 2 - kPad - textLeft, h - 2 * kPad});
    // Until the catalogue first writes it: the text of the group's first stage.
    pf::Text* text = kit_.AddText(textObject, ThingUpgrade::LockText(names.first, texts_.korean ? 1 : 2),
                                  kLockSize, kLockText, true);
    if (kThings[n].kind == ThingKind::Earth) {
      upgrade_.LockImages[k] = lock;
      upgrade_.LockImageTexts[k] = text;
    } else if (kThings[n].kind == ThingKind::Universe) {
      upgrade_.UniLockImages[k] = lock;
      upgrade_.UniLockImageTexts[k] = text;
    } else {
      upgrade_.GodLockImages[k] = lock;
      upgrade_.GodLockImageTexts[k] = text;
    }
  }

  pf::PanelKit kit_;
  ThingUpgrade& upgrade_;
  SceneTexts texts_;
};

}  // namespace

void BuildThingsScene(pf::Scene& scene) {
  pf::Object* catalogue = scene.Create("ThingUpgrade");
  auto* upgrade = catalogue->Add<ThingUpgrade>();
  upgrade->HpSlider = scene.Find("HpSlider");
  CatalogueBuilder(scene, *upgrade).Build();
  scene.Create("ThingMaxHpRewardDamageSetting")->Add<ThingMaxHpRewardDamageSetting>();
}

}  // namespace tb
