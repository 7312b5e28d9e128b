#pragma once
// The play screen's backgrounds and the backgrounds panel. Five backgrounds in three groups:
// the earth backgrounds 1 (basic mountain, free), 2 (crosswalk) and 3 (tower crane) for gems,
// the space background 4 (moon) for gold from stage 14, and the land of god 5 (free) from
// stage 27. The chosen one, `BG`, sets two effects on play (`randomBoxProbability`,
// `RestoreHpBgBuff`), and its group `BgLv` (1 earth, 2 space, 3 land of god) tells the other
// subsystems which group of things is in use. While the backgrounds panel or the catalogue
// panel is open, the background follows the group of the selected thing.
//
// In every frame: the background picture of the chosen background, or the space pictures of
// the four planet things (universe things 10 to 13: asteroid, planet, star, black hole) on the
// background, on the planet layer over it and, in a challenge, on the challenge's background
// picture. Scene references are set by the scene builder; a null one is skipped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

class ChallangeMananger;

// The pictures of the backgrounds, `BG` 1 to 5.
inline constexpr std::array<const char*, 5> kBgSkinPictures{"BgBasicMountain", "BgCrossway",
                                                            "BgTowercrane", "BgMoon", "BgGod"};

class BgSkinPanelManager : public pf::Component {
 public:
  // The price of background 4 in gold; the gem prices are `Bg02Cost` and `Bg03Cost`.
  static constexpr double kBg04Cost = 1e11;
  // The buttons' shading: the chosen background's button, the other four.
  static constexpr pf::Color kChosen{1, 1, 1, 1};
  static constexpr pf::Color kShaded{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};

  pf::Image* BgImage = nullptr;           // the background picture
  pf::Image* PlanetBG = nullptr;          // the planet layer, drawn over the background
  pf::Image* ChallangeBgImage = nullptr;  // the background picture of a challenge

  // The backgrounds panel: the five buttons' images (shaded), the price icons of the
  // backgrounds still to buy and the lock marker of background 5.
  pf::Image* BG01Btn = nullptr;
  pf::Image* BG02Btn = nullptr;
  pf::Image* BG03Btn = nullptr;
  pf::Image* BG04Btn = nullptr;
  pf::Image* BG05Btn = nullptr;
  pf::Object* BG02GemImage = nullptr;
  pf::Object* BG03GemImage = nullptr;
  pf::Object* BG04GemImage = nullptr;
  pf::Object* BG05GemImage = nullptr;
  // The purchase's confirmation, its text, its price text (`PurchaseCheckPanel/GemText`) and
  // its two price icons.
  pf::Object* PurchaseCheckPanel = nullptr;
  pf::Text* PuchasePanelText = nullptr;
  pf::Text* GemText = nullptr;
  pf::Object* PurchaseCheckPanelGemImage = nullptr;
  pf::Object* PurchaseCheckPanelGoldImage = nullptr;

  // The background the confirmation is for: 2, 3 or 4; 1 after a cancel; 0 at creation.
  std::int32_t PurchaseCheckPanelNum = 0;

  void Awake() override;  // registers every operation "BgSkinPanelManager.X"
  // BGCondition; while the backgrounds panel is open BgPurchaseGemImgae,
  // BtnImgaeGradationUpdate, UpdatePurchasePanelText, EffectByBG and BgLvPerThing; while the
  // catalogue panel is open BgLvPerThing. Both flags are read through `panelOnOffManager`.
  void Update() override;

  // The five background buttons. 1: choose it. 2 and 3: buy it for gems through the
  // confirmation, else choose it. 4: from stage 14, buy it for gold through the confirmation,
  // else choose it. 5: from stage 27, choose it. A background of another group than `BgLv`
  // is refused with its message.
  void BG01BtnClick();
  void BG02BtnClick();
  void BG03BtnClick();
  void BG04BtnClick();
  void BG05BtnClick();
  // The confirmation's OK: pays and buys `PurchaseCheckPanelNum` (2, 3, 4) and chooses it;
  // a balance no longer enough by then is refused as a cancel with the lack message.
  void PurchaseOk();
  // The confirmation's cancel: hidden, `PurchaseCheckPanelNum` 1.
  void PurchaseCancle();

  // The pictures, from `isPlanet`, `BG`, the selected planet thing and its level, `zoomOut`,
  // `thingCondition`, `isGoldBar`, `goldbardelay`, `savedThingKind` and `isChallange`. A case
  // that gives no picture leaves what an earlier frame drew.
  void BGCondition();
  // `randomBoxProbability` and `RestoreHpBgBuff` from `BG` (1 to 5); another `BG` leaves both.
  void EffectByBG();
  // The price icons shown while their background is not bought (0), hidden once it is (1);
  // the lock marker shown below stage 27.
  void BgPurchaseGemImgae();
  // The chosen background's button white, the other four grey; another `BG` leaves them.
  void BtnImgaeGradationUpdate();
  // The confirmation's text and price by `PurchaseCheckPanelNum` and `LanguageSetting`.
  void UpdatePurchasePanelText();
  // `BgLv` from `BG`, then the background of the selected thing's group where it differs.
  void BgLvPerThing();

 private:
  void PlanetLayer();
  void MainPicture();
  // An earth background b (1..3) that is owned: chosen while `BgLv` is 1.
  void ChooseEarth(std::int32_t b);
  // Buttons 2 and 3: the gem-priced earth background b.
  void GemBackground(std::int32_t b);
  void OpenConfirmation(std::int32_t b, bool forGold);
  void HideConfirmation();
  // Shows a refusal message (an operation of the message box) with the refusal cue.
  void Refuse(void (ChallangeMananger::*message)());
};

// Every sprite name the pictures can show (for the asset generator and its check).
std::vector<std::string> BgSkinSpriteNames();

}  // namespace tb
