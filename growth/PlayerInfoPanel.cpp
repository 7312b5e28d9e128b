#include <string>

#include "growth/GrowthScenePanels.h"
#include "growth/MenuPanels.h"
#include "growth/PlayerInfoManager.h"
#include "platform/Object.h"
#include "platform/Ui.h"

// The player info panel in the menus' rectangle (growth/MenuPanels.h), below its caption, top to
// bottom: the stat text across the panel; the worn items at the left beside the earth things'
// break counts at the right; the leaderboard button and its note at the bottom. Texts are
// left-aligned on the rows' backing, each centred in the height of its box.
namespace tb {

namespace {

constexpr float kStatHeight = 300, kListHeight = 318, kButtonHeight = 52, kGap = 8;
constexpr int kStatFontSize = 20, kListFontSize = 18, kNoteFontSize = 16;
constexpr float kTextInset = 14;  // between a backing's left edge and its text

// A backing of the rows' colour with a left-aligned text inset in it.
pf::Text* AddTextBlock(pf::PanelKit& kit, pf::Object* parent, const std::string& name,
                       pf::Vec3 at, pf::Vec2 size, int fontSize) {
  pf::Object* back = kit.Place(name + "Back", parent, at, size);
  kit.AddImage(back, "", kit.look().row);
  pf::Text* text = kit.AddText(kit.Place(name, back, {0, 0, 0}, {size.x - 2 * kTextInset, size.y}),
                               "", fontSize, kit.look().text);
  text->SetAlign(pf::TextAlign::Left);
  return text;
}

}  // namespace

void BuildPlayerInfoPanel(pf::PanelKit& kit, pf::Scene& scene, PlayerInfoManager& manager) {
  pf::Object* root =
      BuildMenuPanel(kit, scene, {"PlayerInfoPanel", "PlayerInfoText", "내정보", "My Info"});
  const pf::Vec3 body{0, (kit.look().margin - kit.look().captionBand) / 2, 0};
  const float width = kMenuPanelSize.x - 2 * kit.look().margin;
  const float height = kMenuPanelSize.y - kit.look().captionBand - kit.look().margin;
  float top = body.y + height / 2;

  manager.BasicInfoText = AddTextBlock(kit, root, "BasicInfoText", {0, top - kStatHeight / 2, 0},
                                       {width, kStatHeight}, kStatFontSize);
  top -= kStatHeight + kGap;
  const float half = (width - kGap) / 2;
  const float listY = top - kListHeight / 2;
  manager.ItemText = AddTextBlock(kit, root, "ItemText", {-(half + kGap) / 2, listY, 0},
                                  {half, kListHeight}, kListFontSize);
  manager.DestroyCountText = AddTextBlock(kit, root, "DestroyCountText",
                                          {(half + kGap) / 2, listY, 0}, {half, kListHeight},
                                          kListFontSize);
  top -= kListHeight + kGap;

  // The leaderboard, as the play screen's `RankingBtn` opens it; the language texts write both
  // labels.
  kit.AddButton({.name = "RankingInfoBtn",
                 .parent = root,
                 .at = {0, top - kButtonHeight / 2, 0},
                 .size = {width * 0.7f, kButtonHeight},
                 .label = Pick(scene, "내 파워랭킹 확인하기", "Check My Power Ranking"),
                 .operation = "ShowGooglePlayServiceUI.ShowRainkingUI",
                 .textName = "RankingInfoName"});
  top -= kButtonHeight;
  const float bottom = body.y - height / 2;
  pf::Text* note = kit.AddText(
      kit.Place("RankingInfo", root, {0, (top + bottom) / 2, 0}, {width, top - bottom}),
      Pick(scene, "*치명타확률이 100%가 되면 치명타파워가 격파파워로 인정됩니다.",
           "*When a critical chance reaches 100%, the crirical power is considered as my power."),
      kNoteFontSize, kit.look().text);
  note->SetAlign(pf::TextAlign::Left);
}

}  // namespace tb
