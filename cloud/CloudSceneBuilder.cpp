#include "cloud/CloudSceneBuilder.h"

#include "cloud/CloudSaveLoadBtn.h"
#include "cloud/PlayCloudDataManager.h"
#include "platform/PanelKit.h"

// The two modal preview panels lie over the play field, below the message box's band (y 220 to
// 280) and above the bottom menu band; the options panel, which holds the cloud rows, raises
// them over itself. The labels carry their Korean texts; LanguageManager rewrites them.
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
}

}  // namespace tb
