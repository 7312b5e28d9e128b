#include "growth/GrowthSceneBuilder.h"

#include "growth/BgSkinPanelManager.h"
#include "growth/BuffBtnManager.h"
#include "growth/GachaManager.h"
#include "growth/ItemManager.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

namespace {

pf::Image* ImageOf(pf::Scene& scene, const char* name) {
  pf::Object* o = scene.Find(name);
  return o ? o->Get<pf::Image>() : nullptr;
}

pf::Object* Place(pf::Scene& scene, const char* name, pf::Object* parent, pf::Vec3 at,
                  pf::Vec2 size) {
  pf::Object* o = scene.Create(name, parent);
  o->SetLocalPosition(at);
  o->SetSize(size);
  return o;
}

pf::Object* AddButton(pf::Scene& scene, const char* name, pf::Object* parent, pf::Vec3 at,
                      const char* label, const char* operation) {
  pf::Object* b = Place(scene, name, parent, at, {170, 64});
  b->SetAcceptsTaps(true);
  b->Add<pf::Image>()->SetColor({0.22f, 0.42f, 0.85f, 1});
  b->Add<pf::Button>()->onClick = {operation};
  b->Add<pf::Text>()->SetText(label);
  return b;
}

// The draw pop-up over the screen: the text, then equip and discard. Hidden at the start.
void BuildGachaPopUp(pf::Scene& scene, GachaManager* gacha) {
  pf::Object* black = Place(scene, "GachaBlack", nullptr, {0, 0, 0}, {576, 1024});
  black->Add<pf::Image>()->SetColor({0, 0, 0, 0.75f});
  black->SetAcceptsTaps(true);
  gacha->GachaText = Place(scene, "GachaText", black, {0, 60, 0}, {500, 80})->Add<pf::Text>();
  gacha->EquibBtn = AddButton(scene, "EquibBtn", black, {-100, -60, 0}, "장착",
                              "GachaManager.EquibBtnClick");
  gacha->TrashBtn = AddButton(scene, "TrashBtn", black, {100, -60, 0}, "버리기",
                              "GachaManager.TrashBtnClick");
  black->SetActive(false);
  gacha->GachaBlack = black;
}

}  // namespace

void BuildGrowthScene(pf::Scene& scene) {
  pf::Object* buffs = scene.Create("BuffBtnManager");
  buffs->SetTag("buffBtnManager");
  buffs->Add<BuffBtnManager>();

  // The backgrounds draw on the play screen's background objects.
  auto* bgs = scene.Create("BgSkinPanelManager")->Add<BgSkinPanelManager>();
  bgs->BgImage = ImageOf(scene, "BGImage");
  bgs->PlanetBG = ImageOf(scene, "PlanetBG");
  bgs->ChallangeBgImage = ImageOf(scene, "ChallangeBGImage");

  // Equipment sets the item factors after the play screen's frame step: a factor changed in
  // one frame reaches the tap's damage from the next.
  scene.Create("ItemManager")->Add<ItemManager>();
  BuildGachaPopUp(scene, scene.Create("GachaManager")->Add<GachaManager>());
}

}  // namespace tb
