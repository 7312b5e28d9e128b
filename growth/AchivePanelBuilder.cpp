/*
 * Builds the achievements panel's objects with the panel kit and stores their pointers in the
 * AchiveManager component, whose refresh later shows, hides and writes them. BuildAchivePanel
 * creates that component; AddAchiveButtonAndGems looks it up in the scene, so it has to run
 * afterwards or the gem objects are not made. The layout runs from top to bottom: the goals'
 * height places the tabs, and what remains goes to the scroll view. Buttons reach the manager
 * through operation names such as "AchiveManager.RewardPower", so renaming an operation means
 * changing its string here too.
 */
#include "growth/AchivePanelBuilder.h"

#include <algorithm>
#include <string>

#include "growth/AchiveCriticalPowerLvBtnClickContinue.h"
#include "growth/AchiveHandHpLvBtnClickContinue.h"
#include "growth/AchiveHandHpRestoreLvBtnClickContinue.h"
#include "growth/AchiveManager.h"
#include "growth/AchivePowerLvBtnClickContinue.h"
#include "growth/MenuPanels.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "state/NumberText.h"
#include "state/Things.h"

namespace tb {

namespace {

// The panel between the top bar (down to y 390) and the bottom menu (from y -432).
constexpr pf::Vec3 kPanelAt{0, -21, 0};
// The height is the distance from 390 down to -432, and the midpoint (390 - 432) / 2 gives the -21
// in `kPanelAt`. Moving either edge changes both values.
constexpr pf::Vec2 kPanelSize{576, 822};
constexpr float kGoalRowHeight = 52, kThingRowHeight = 56, kTabHeight = 44, kGap = 4;
constexpr float kPad = 8, kGemSide = 40, kLockIconSide = 30;
constexpr pf::Vec2 kClaimSize{116, 44};
constexpr pf::Vec2 kFlyingGemSize{40, 40};
constexpr int kGoalTextSize = 19, kClaimTextSize = 20, kTabTextSize = 20, kNoticeSize = 17;

const pf::Color kCover{0.3f, 0.3f, 0.33f, 1};  // a goal out of reach: its button greyed out
const pf::Color kThingLock{0.02f, 0.02f, 0.06f, 0.82f};
const pf::Color kNoticeLock{0.02f, 0.02f, 0.06f, 1};  // the goal text under a notice hidden
const pf::Color kNotice{1.0f, 0.86f, 0.45f, 1};
const pf::Color kWhite{1, 1, 1, 1};

// The names of a thing list and of its rows' objects (a place number follows each).
struct ListNames {
  const char* list;
  const char* row;
  const char* text;
  const char* gemLock;
  const char* lock;
  // Thing numbers, both ends included.
  int first, last;
};
// The ranges follow on from each other without gap or overlap, giving 13, 13 and 30 rows. The
// manager's arrays are indexed by thing number, so a gap would leave entries unset. AddList and
// AddThingLock also recognise the god list and the notice rows by the `first` values here.
constexpr ListNames kLists[] = {
    {"EarthThingAchiveList", "EarthAchiveThing", "AchieveThingText", "GemLockThingImage",
     "LockThingImage", 1, 13},
    {"UniverseThingAchiveList", "UniAchiveThing", "UniAchieveThingText", "GemLockUniThingImage",
     "UniLockThingImage", 14, 26},
    {"GodThingAchiveList", "GodAchiveThing", "GodAchieveThingText", "GemLockGodThingImage",
     "GodLockThingImage", 27, kThingCount},
};

// What a goal's row shows besides its backing.
struct GoalRow {
  pf::Object* row = nullptr;
  pf::Object* gem = nullptr;  // the gem marker
  pf::Text* text = nullptr;
  pf::Object* button = nullptr;
  pf::Object* gemLock = nullptr;  // over the button
};

class AchivePanelBuilder {
 public:
  // The manager is created before any row, because the build steps store their pointers in it as
  // they go. The captions chosen through `korean_` follow the device's language at build time,
  // whereas the manager's refresh follows `LanguageSetting`.
  AchivePanelBuilder(pf::Scene& scene, pf::PanelKit& kit)
      : kit_(kit), korean_(scene.engine().app().deviceLanguage() == pf::Language::Korean) {
    managerObject_ = scene.Create("AchiveManager");
    manager_ = managerObject_->Add<AchiveManager>();
  }

  void Build() {
    const pf::PanelKit::Panel panel =
        kit_.AddPanel({.name = "AchivePanel",
                       .at = kPanelAt,
                       .size = kPanelSize,
                       .caption = Pick("업적", "Achievements"),
                       .captionName = "AchieveText",
                       .closeOperation = "AchiveManager.AchivePanelOff",
                       .closeName = "AchivePanelCloseBtn",
                       // Shown at the scene's wake-up, so the claim holders on its buttons
                       // register their operations; the first frame step hides it.
                       .hidden = false});
    manager_->AchivePanel = panel.root;
    // No close layer dims the play screen under it: its frame hides the play screen wholly.
    if (auto* frame = panel.frame->Get<pf::Image>()) {
      // Changes the alpha alone, so the frame keeps the kit's colour.
      pf::Color c = frame->color();
      c.a = 1;
      frame->SetColor(c);
    }
    const float width = panel.bodySize.x;
    // Positions are centres, so half the body's height is added to get its top edge. From here
    // `top` is the upper edge of the space still free.
    float top = panel.bodyAt.y + panel.bodySize.y / 2;
    top = AddTopGoals(panel.root, top, width) - kGap;
    // Takes the tab row's centre, hence half its height below `top`; the next line then moves
    // `top` past the whole row and a gap, 44 + 4 = 48.
    AddTabs(panel.root, top - kTabHeight / 2, width);
    top -= kTabHeight + kGap;
    const float bottom = panel.bodyAt.y - panel.bodySize.y / 2;
    // The scroll view gets everything between the tabs and the body's bottom edge, so taller goal
    // rows or tabs shrink it, not the panel.
    AddLists(panel.root, {0, (top + bottom) / 2, 0}, {width, top - bottom});
  }

 private:
  const char* Pick(const char* korean, const char* english) const { return korean_ ? korean : english; }
  const char* Pick(const AchiveManager::Notice& n) const { return Pick(n.korean, n.english); }

  // A goal's row below the last one of `list`.
  GoalRow AddGoalRow(pf::Object* list, const std::string& rowName, float height,
                     const std::string& gemName, const std::string& textName,
                     const std::string& operation, const std::string& gemLockName) {
    GoalRow r;
    // The slot comes first because the positions below are worked out from its actual width. They
    // are relative to the row's centre, so its left edge is at -w / 2.
    r.row = kit_.AddSlot(list, rowName, height);
    kit_.AddImage(r.row, "", kit_.look().row);
    const float w = r.row->size().x;
    const float gemX = -w / 2 + kPad + kGemSide / 2;
    r.gem = kit_.Place(gemName, r.row, {gemX, 0, 0}, {kGemSide, kGemSide});
    kit_.AddImage(r.gem, "gem", kWhite);
    const pf::Vec3 buttonAt{w / 2 - kPad - kClaimSize.x / 2, 0, 0};
    // The text takes the space between gem and button with 10 units free on each side. In a row
    // 560 wide the gem is centred at -252 and the button at 214, so the text runs from -222 to
    // 146: 368 wide, centred at -38.
    const float textLeft = gemX + kGemSide / 2 + 10, textRight = buttonAt.x - kClaimSize.x / 2 - 10;
    r.text = kit_.AddText(kit_.Place(textName, r.row, {(textLeft + textRight) / 2, 0, 0},
                                     {textRight - textLeft, height - 4}),
                          "", kGoalTextSize, kit_.look().text, true);
    r.text->SetAlign(pf::TextAlign::Left);
    // One string gives both names: "RewardPower" makes the object "RewardPowerBtn" and the
    // operation "AchiveManager.RewardPower".
    const pf::PanelKit::LabelledButton claim = kit_.AddButton({.name = operation + "Btn",
                                                               .parent = r.row,
                                                               .at = buttonAt,
                                                               .size = kClaimSize,
                                                               .label = Pick("받기", "Claim"),
                                                               .operation = "AchiveManager." + operation});
    claim.text->SetFontSize(kClaimTextSize);
    r.button = claim.object;
    // Has the button's place and size, so it covers exactly the button. It is a child of the row,
    // not of the button, and the manager can show or hide it without changing the button.
    r.gemLock = kit_.Place(gemLockName, r.row, buttonAt, kClaimSize);
    kit_.AddImage(r.gemLock, "", kCover);
    kit_.AddImage(kit_.Place(gemLockName + "Icon", r.gemLock, {0, 0, 0}, {kLockIconSide, kLockIconSide}),
                  "ui_lock", kWhite);
    return r;
  }

  // The five top goals from `top` down; returns their bottom edge.
  float AddTopGoals(pf::Object* panel, float top, float width) {
    // In goal order, read as `g - 1`. The same numbers index the manager's pictures and texts and
    // select the claim holder, so a reordered entry would put a claim under another goal's text.
    static constexpr const char* kClaims[] = {"RewardName", "RewardPower", "RewardHandHP",
                                              "RewardRestoreHp", "RewardCriticalPowerLv"};
    // Starts with no height and is measured only after the loop has added its rows.
    pf::Object* goals = kit_.Place("AchiveGoals", panel, {0, 0, 0}, {width, 0});
    for (int g = 1; g <= AchiveManager::kTopGoals; ++g) {
      const std::string n = TwoDigitText(g);
      const GoalRow row = AddGoalRow(goals, "AchiveGoal" + n, kGoalRowHeight, "GemImage" + n,
                                     "AchieveText" + n, kClaims[g - 1], "GemLockImage" + n);
      manager_->GemImage[g] = row.gem;
      manager_->AchieveText[g] = row.text;
      manager_->GemLockImage[g] = row.gemLock;
      AddClaimHolder(g, row.button);
    }
    // Now that the height is known, the centre is set half of it below `top`, which brings the
    // upper edge to `top`. Doing this before the rows are added would use a height of 0.
    goals->SetLocalPosition({0, top - goals->size().y / 2, 0});
    return top - goals->size().y;
  }

  // The stat goals' buttons repeat while held.
  void AddClaimHolder(int goal, pf::Object* button) {
    // Held through the base class, so the shared `AchiveBtn` link is set in one place after the
    // switch. Goal 1, the title, leaves through the default case and gets no holder, so `holder`
    // is set whenever the last line is reached.
    AchiveBtnClickContinue* holder = nullptr;
    switch (goal) {
      case 2: holder = button->Add<AchivePowerLvBtnClickContinue>(); break;
      case 3: holder = button->Add<AchiveHandHpLvBtnClickContinue>(); break;
      case 4: holder = button->Add<AchiveHandHpRestoreLvBtnClickContinue>(); break;
      case 5: holder = button->Add<AchiveCriticalPowerLvBtnClickContinue>(); break;
      default: return;
    }
    holder->AchiveBtn = managerObject_;
  }

  void AddTabs(pf::Object* panel, float y, float width) {
    struct Tab {
      const char* name;
      const char* label;
      const char* korean;
      const char* english;
      const char* operation;
    };
    static constexpr Tab kTabs[] = {
        {"EarthThingAchiveBtn", "EarthThingBtnText", "지구의 물건", "Earth Things",
         "AchiveManager.OpenEarthThingAchiveList"},
        {"UniThingAchiveBtn", "UniThingBtnText", "우주의 물건", "Universe Things",
         "AchiveManager.OpenUniverseThingAchiveList"},
        {"GodThingAchiveBtn", "GodThingBtnText", "신들의 물건", "God's Things",
         "AchiveManager.OpenGodThingAchiveList"}};
    constexpr float kTabGap = 8;
    // Two gaps separate three tabs. At a width of 560 each tab is (560 - 16) / 3, about 181.3
    // wide, and `i - 1` puts the centres at about -189.3, 0 and 189.3.
    const float tabWidth = (width - 2 * kTabGap) / 3;
    for (int i = 0; i < 3; ++i) {
      const Tab& tab = kTabs[i];
      kit_.AddButton({.name = tab.name,
                      .parent = panel,
                      .at = {(tabWidth + kTabGap) * static_cast<float>(i - 1), y, 0},
                      .size = {tabWidth, kTabHeight},
                      .label = Pick(tab.korean, tab.english),
                      .operation = tab.operation,
                      .textName = tab.label})
          .text->SetFontSize(kTabTextSize);
    }
  }

  // The scroll view and its one content with the three lists, each from the content's top.
  void AddLists(pf::Object* panel, pf::Vec3 at, pf::Vec2 size) {
    pf::PanelKit::List view = kit_.AddScrollView(
        {.name = "achiveScrollRect", .parent = panel, .at = at, .size = size, .contentName = "AchiveContent"});
    manager_->achiveScrollRect = view.view;
    pf::Object* lists[3] = {};
    // The content takes the tallest list's height, which is known only once all three are filled;
    // that is why placing them waits for a second loop.
    float height = 0;
    for (int i = 0; i < 3; ++i) {
      lists[i] = AddList(view.content, kLists[i]);
      height = std::max(height, lists[i]->size().y);
    }
    view.content->SetSize({size.x, height});
    // Lines up the lists' upper edges with the content's. In a content 1800 high, a list 800 high
    // is centred at 900 - 400 = 500, so its top is at 900.
    for (pf::Object* list : lists) list->SetLocalPosition({0, height / 2 - list->size().y / 2, 0});
    manager_->EarthThingAchiveList = lists[0];
    manager_->UniverseThingAchiveList = lists[1];
    manager_->GodThingAchiveList = lists[2];
    // Leaves the earth list as the only one shown, the same state that ShowList keeps afterwards
    // and that ThingPanelSizeFix reads.
    lists[1]->SetActive(false);
    lists[2]->SetActive(false);
    // Comes last, after the content's size and the lists' places and visibility are set.
    view.view->Refresh();
  }

  pf::Object* AddList(pf::Object* content, const ListNames& names) {
    pf::Object* list = kit_.Place(names.list, content, {0, 0, 0}, {content->size().x, kit_.look().rowGap});
    const bool god = names.first == kLists[2].first;
    for (int n = names.first; n <= names.last; ++n) {
      // Objects are named by place in the list, while operations and most of the manager's arrays
      // go by thing number. Thing 14 is place 1, so its row is "UniAchiveThing01" but its text is
      // stored in `ThingText[14]`.
      const int place = n - names.first + 1;
      const std::string p = TwoDigitText(place);
      const GoalRow row = AddGoalRow(list, names.row + p, kThingRowHeight, "GemThingImage" + p,
                                     names.text + p, AchiveManager::RewardThingNumOperation(n),
                                     names.gemLock + p);
      manager_->ThingText[n] = row.text;
      manager_->GemLockThingImage[n] = row.gemLock;
      // Markers are stored by place, not by thing. The god list is the one taken because its 30
      // rows cover every place, while the other lists stop at 13.
      if (god) manager_->GemThingImage[place] = row.gem;
      // Thing 1 is open from the start, which matches LockImageOff beginning at 2.
      if (n > 1) AddThingLock(row, n, names.lock + p);
    }
    return list;
  }

  // The cover over the row beside its button, with the lock picture on the gem marker; the
  // first universe and god rows' covers carry their tab's notice.
  void AddThingLock(const GoalRow& row, int thing, const std::string& name) {
    const float w = row.row->size().x, h = row.row->size().y;
    // Ends one gap short of the claim button, so the button and its goal lock stay visible. In a
    // row 560 wide the cover runs from -280 to 152, making it 432 wide and centred at -64.
    const float left = -w / 2, right = row.button->localPosition().x - kClaimSize.x / 2 - kGap;
    const bool notice = thing == kLists[1].first || thing == kLists[2].first;
    pf::Object* lock = kit_.Place(name, row.row, {(left + right) / 2, 0, 0}, {right - left, h});
    kit_.AddImage(lock, "", notice ? kNoticeLock : kThingLock);
    const float lockLeft = -(right - left) / 2;
    // Converts the gem's position from the row's coordinates to the cover's, whose centre lies
    // elsewhere. With the gem at -252 and the cover at -64, the icon goes to -188 and lands on the
    // gem.
    const float iconX = row.gem->localPosition().x - lock->localPosition().x;
    kit_.AddImage(kit_.Place(name + "Icon", lock, {iconX, 0, 0}, {kLockIconSide, kLockIconSide}), "ui_lock",
                  kWhite);
    manager_->LockThingImage[thing] = lock;
    // The notice is a child of this cover, so it disappears with it when LockImageOff hides the
    // cover. Its left edge clears the gem by 10: for a cover 432 wide that is -216 + 8 + 40 + 10 =
    // -158.
    if (thing == kLists[1].first)
      manager_->UniverseThingText =
          AddNotice(lock, "UniverseThingText", Pick(AchiveManager::kUniverseNotice),
                    lockLeft + kPad + kGemSide + 10);
    if (thing == kLists[2].first)
      manager_->GodThingText =
          AddNotice(lock, "GodThingText", Pick(AchiveManager::kGodNotice),
                    lockLeft + kPad + kGemSide + 10);
  }

  // A notice from `left` to the lock's right edge.
  pf::Text* AddNotice(pf::Object* lock, const std::string& name, const std::string& text, float left) {
    // `left` and `right` are measured from the cover's centre, so the text box is their difference
    // wide and centred on their midpoint.
    const float right = lock->size().x / 2 - kPad;
    pf::Text* notice = kit_.AddText(
        kit_.Place(name, lock, {(left + right) / 2, 0, 0}, {right - left, lock->size().y - 4}), text,
        kNoticeSize, kNotice, true);
    notice->SetAlign(pf::TextAlign::Left);
    return notice;
  }

  pf::PanelKit& kit_;
  bool korean_;
  // Both pointers are set in the constructor; the object is what the claim holders link to, the
  // component is where the built parts are stored.
  pf::Object* managerObject_ = nullptr;
  AchiveManager* manager_ = nullptr;
};

}  // namespace

// The builder lives only for this call. What it made stays reachable through the manager
// component.
void BuildAchivePanel(pf::Scene& scene, pf::PanelKit& kit) { AchivePanelBuilder(scene, kit).Build(); }

void AddAchiveButtonAndGems(pf::Scene& scene, pf::PanelKit& kit) {
  // Without the bar only the button is skipped; the gem objects below are still made.
  if (pf::Object* bar = scene.Find("BottomUI"))
    AddBottomMenuButton(kit, bar, BottomMenuSlot::Achieve, "AchieveBtn", "icon_trophy",
                        "AchiveManager.AchivePanelOnOff");
  AchiveManager* manager = scene.FindComponent<AchiveManager>();
  if (!manager) return;
  manager->GemSpawnPos = kit.Place("GemSpawnPos", nullptr, {0, 0, 0});
  // A child of `GemSpawnPos`, which itself has no parent object, so the gems do not depend on the
  // panel being shown.
  manager->GemObject = kit.Place("GemObject", manager->GemSpawnPos, {0, 0, 0}, kFlyingGemSize);
  kit.AddImage(manager->GemObject, "gem", kWhite);
  // Kept inactive because it is the template and not a gem to be seen itself.
  manager->GemObject->SetActive(false);
}

}  // namespace tb
