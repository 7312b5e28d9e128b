#include "cloud/CloudSceneBuilder.h"

#include <string>

#include "cloud/BugFixManager.h"
#include "cloud/CloudSaveLoadBtn.h"
#include "cloud/PlayCloudDataManager.h"
#include "platform/PanelKit.h"

// The cloud objects lie over the play screen:
//   the two modal preview panels over the play field, below the message box's band (y 220 to
//   280) and above the bottom menu band; the options panel, which holds the cloud rows, raises
//   them over itself;
//   the two modal refund panels over the play field, above everything else (a start may show
//   one at once), and the 100 % critical-chance button, hidden until the power panel shows it.
// The labels carry their Korean texts; LanguageManager rewrites them.
namespace tb {

namespace {

constexpr pf::Vec3 kPanelAt{0, -120, 0};
constexpr pf::Vec2 kPreviewPanelSize{500, 520};
constexpr pf::Vec2 kPreviewTextSize{440, 330};
constexpr int kPreviewFontSize = 24;
constexpr int kSubTextFontSize = 18;
constexpr float kButtonsY = -195;  // the preview panels' buttons, in panel units

// A modal preview panel with its text; its buttons are the caller's.
pf::PanelKit::Panel BuildPreviewPanel(pf::PanelKit& kit, const std::string& name,
                                      const std::string& textName, pf::Text*& text) {
  pf::PanelKit::Panel panel =
      kit.AddPanel({.name = name, .at = kPanelAt, .size = kPreviewPanelSize, .modal = true});
  pf::Object* o = kit.Place(textName, panel.root, {0, 40, 0}, kPreviewTextSize);
  text = kit.AddText(o, "", kPreviewFontSize, kit.look().text);
  return panel;
}

constexpr pf::Vec3 kRefundPanelAt{0, 40, 0};
constexpr pf::Vec2 kRefundPanelSize{500, 440};
constexpr pf::Vec2 kRefundTextSize{440, 200};
constexpr int kRefundTextFontSize = 24;
constexpr int kRefundAmountFontSize = 36;
constexpr pf::Vec3 kCriticalMaxLvButtonAt{0, -140, 0};
constexpr pf::Vec2 kCriticalMaxLvButtonSize{420, 84};
constexpr int kCriticalMaxLvFontSize = 20;

// A modal refund panel: its caption (the language's label writer rewrites it), its amount and
// the button that pays. Returns the amount's text.
pf::Text* BuildRefundPanel(pf::PanelKit& kit, pf::Object*& panelRef, const std::string& name,
                           const std::string& captionName, const std::string& caption,
                           const std::string& amountName, const std::string& operation) {
  pf::PanelKit::Panel panel = kit.AddPanel(
      {.name = name, .at = kRefundPanelAt, .size = kRefundPanelSize, .modal = true});
  kit.AddText(kit.Place(captionName, panel.root, {0, 90, 0}, kRefundTextSize), caption,
              kRefundTextFontSize, kit.look().text);
  pf::Text* amount = kit.AddText(kit.Place(amountName, panel.root, {0, -40, 0}, {440, 60}), "",
                                 kRefundAmountFontSize, kit.look().value, true);
  kit.AddButton({.name = name + "Btn",
                 .parent = panel.root,
                 .at = {0, kButtonsY + 60, 0},
                 .label = "OK",
                 .operation = "BugFixManager." + operation});
  panelRef = panel.root;
  return amount;
}

void BuildRepairPanels(pf::Scene& scene, pf::PanelKit& kit, BugFixManager& fix) {
  if (pf::Object* thing = scene.Find("Thing")) fix.Thing = thing->Get<pf::Image>();
  fix.sumCostText = BuildRefundPanel(
      kit, fix.CriticalPercentageOverUpgradeBugRewardPanel,
      "CriticalPercentageOverUpgradeBugRewardPanel", "CriticalOverRewardText",
      "치명타 확률을 100% 이상으로 업그레이드 하는데 소진하신 금액을 돌려드립니다.", "sumCostText",
      "CriticalPercentageOverUpgradeBugRewardPanelOff");
  fix.skillRewardText = BuildRefundPanel(
      kit, fix.SkillResetRewardPanel, "SkillResetRewardPanel", "SkillResetRewardText",
      "필살격파 버그와 오류를 조정하기 위해 필살격파 lv.1로 조정합니다.\n레벨업에 소비하신 "
      "보석은 다시 돌려드리니 다시 한번 업그레이드 부탁드립니다.",
      "skillRewardText", "SkillResetOK");
  // Its place beside the critical-chance upgrade comes with the power panel, which shows it.
  pf::PanelKit::LabelledButton button =
      kit.AddButton({.name = "CriticalPerTempBtn",
                     .at = kCriticalMaxLvButtonAt,
                     .size = kCriticalMaxLvButtonSize,
                     .operation = "BugFixManager.PurchaseCriticalPerMaxLv",
                     .textName = "CriticalMaxLvText"});
  button.text->SetFontSize(kCriticalMaxLvFontSize);
  button.object->SetActive(false);
  fix.CriticalMaxLvText = button.text;
}

}  // namespace

void AddCloudRows(pf::PanelKit& kit, pf::Object* content, float rowHeight) {
  pf::PanelKit::Row save = kit.AddRow(content, {.name = "CloudSaveRow",
                                                .height = rowHeight,
                                                .label = "게임 데이터 저장하기",
                                                .labelName = "CloudSaveText",
                                                .value = "*저장 후엔 저장내역을 꼭 확인해주세요!",
                                                .valueName = "CloudSaveSubText",
                                                .buttonName = "CloudSaveBtn",
                                                .buttonLabel = "클라우드\n저장",
                                                .buttonTextName = "CloudSaveBtnText",
                                                .operation = "CloudSaveLoadBtn.CloudSave"});
  kit.AddRow(content, {.name = "SaveDataCheckRow",
                       .height = rowHeight,
                       .buttonName = "SaveDataCheckBtn",
                       .buttonLabel = "저장내역\n확인",
                       .buttonTextName = "SaveDataCheckBtnText",
                       .operation = "CloudSaveLoadBtn.SaveDataCheckPanelOpen"});
  pf::PanelKit::Row load =
      kit.AddRow(content, {.name = "CloudLoadRow",
                           .height = rowHeight,
                           .label = "게임 데이터 불러오기",
                           .labelName = "CloudLoadText",
                           .value = "*주의: 클라우드에 저장된 데이터로 덮어씌워집니다.",
                           .valueName = "CloudLoadSubText",
                           .buttonName = "CloudLoadBtn",
                           .buttonLabel = "클라우드\n불러오기",
                           .buttonTextName = "CloudLoadBtnText",
                           .operation = "CloudSaveLoadBtn.CloudLoadPanelOpen"});
  for (pf::Text* note : {save.value, load.value}) note->SetFontSize(kSubTextFontSize);
}

void BuildCloudRepairScene(pf::Scene& scene) {
  scene.Create("BugFixManager")->Add<BugFixManager>();
}

void BuildCloudScene(pf::Scene& scene) {
  scene.Create("PlayGameCloudData")->Add<PlayCloudDataManager>();
  auto* cloud = scene.Create("CloudSaveLoadBtn")->Add<CloudSaveLoadBtn>();
  pf::PanelKit kit(scene);
  pf::PanelKit::Panel load =
      BuildPreviewPanel(kit, "CloudLoadPanel", "DataInfoText", cloud->DataInfoText);
  kit.AddButton({.name = "LoadDataPanelLoadBtn",
                 .parent = load.root,
                 .at = {-100, kButtonsY, 0},
                 .label = "불러오기",
                 .operation = "CloudSaveLoadBtn.CloudLoadRe",
                 .textName = "LoadDataPanelLoadBtnText"});
  kit.AddButton({.name = "LoadDataPanelCancleBtn",
                 .parent = load.root,
                 .at = {100, kButtonsY, 0},
                 .label = "취소",
                 .operation = "CloudSaveLoadBtn.CloudLoadPanelOff",
                 .textName = "LoadDataPanelCancleBtnText"});
  cloud->CloudLoadPanel = load.root;

  pf::PanelKit::Panel check =
      BuildPreviewPanel(kit, "SaveDataCheckPanel", "SaveDataCheckText", cloud->SaveDataCheckText);
  kit.AddButton({.name = "SavedDataCheckPanelBtn",
                 .parent = check.root,
                 .at = {0, kButtonsY, 0},
                 .label = "닫기",
                 .operation = "CloudSaveLoadBtn.SaveDataCheckPanelOff",
                 .textName = "SavedDataCheckPanelBtnText"});
  cloud->SaveDataCheckPanel = check.root;

  if (BugFixManager* fix = scene.FindComponent<BugFixManager>()) BuildRepairPanels(scene, kit, *fix);
}

}  // namespace tb
