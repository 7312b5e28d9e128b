#pragma once
// The play screen of the scene "Main": the tap, the break and its settlement, the scene start,
// the per-frame step, the exit panel and the full reset. Lasting state lives in the game state
// (DataCtrl); the gauges are sliders mirrored into stored keys. Scene references are set by the
// scene builder before the scene wakes; the component never creates or replaces them.
#include <map>
#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace tb {

class ChallangeMananger;

class ClickScreen : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when this one is destroyed.
  static ClickScreen* clickScreen;
  // Fever is on; false at every scene start, set and cleared by the frame step's fever check.
  static bool isFever;

  // Short-lived state (never stored). Fields the scene start leaves open start at 0 / false.
  int playerCondition = 0;  // 1 ready, 2 hit (0.1 s), 3 broke (destroy delay running)
  float feverPoint = 0;     // fever gauge gained per tap outside fever
  float feverMinus = 0;     // fever gauge drained per frame in fever
  double feverPower = 0;    // the tap's base damage in fever, refreshed every frame
  int isHurt = 0;           // hand: 0 unhurt, 1 hurt, 2 badly hurt, 3 knocked out
  bool isCritical = false;  // the last taken tap's critical roll
  float restoreThingHP = 0;  // god-thing regeneration rate of the selected thing
  int GoldBarModeStartBarrierNum = 0;  // 1 while the gold-bar start animation blocks taps
  int btnClickNum = 0;  // random-box panel's one-shot guard: 1 while a reward is pending
  int randomBoxRewardKind = 0;  // 1 pays gems, 2 and above gold
  std::string RandomBoxKind;    // the last box name written
  int randomParts = 0;

  // Scene references (set by the builder).
  pf::Slider* HpSlider = nullptr;           // damage dealt, 0 .. maxHp
  pf::Image* HpSliderBackground = nullptr;  // flashed red at each settlement
  pf::Text* HpText = nullptr;
  pf::Slider* HandHpSlider = nullptr;  // 0 .. maxHandHp
  pf::Text* HandHpText = nullptr;
  pf::Slider* FeverSlider = nullptr;  // fever starts at 100
  pf::Image* FeverEffectLine = nullptr;
  pf::Text* goldText = nullptr;
  pf::Text* powerText = nullptr;
  pf::Image* Thing = nullptr;
  pf::Animator* PlayerAni = nullptr;
  pf::Object* ShakingCamera = nullptr;
  pf::Object* BGImage = nullptr;
  pf::Object* DamageText = nullptr;  // template
  pf::Object* DamageTextSpawnPos = nullptr;
  pf::Object* RewardText = nullptr;  // template
  pf::Object* RewardTextSpawnPos = nullptr;
  pf::Image* SeletedThingImage = nullptr;
  pf::Text* DestroyCountUI = nullptr;
  pf::Image* PlanetCrack = nullptr;  // the crack overlay over the planet things' picture
  // Broken parts: the selected thing's pair (chosen every frame), the template of the part
  // being made, and every broken-part template by its name.
  pf::Object* BrokenParts01 = nullptr;
  pf::Object* BrokenParts02 = nullptr;
  pf::Object* BrokenParts = nullptr;
  std::map<std::string, pf::Object*> BrokenPartTemplates;
  // Anchors of the ten spawners outside a challenge and in one.
  pf::Object* BrokenPosRight = nullptr;
  pf::Object* BrokenPosRight2 = nullptr;
  pf::Object* BrokenPosRight3 = nullptr;
  pf::Object* BrokenPosRight4 = nullptr;
  pf::Object* BrokenPosRight5 = nullptr;
  pf::Object* BrokenPosLeft = nullptr;
  pf::Object* BrokenPosLeft2 = nullptr;
  pf::Object* BrokenPosLeft3 = nullptr;
  pf::Object* BrokenPosLeft4 = nullptr;
  pf::Object* BrokenPosLeft5 = nullptr;
  pf::Object* ChallangeBrokenPosRight = nullptr;
  pf::Object* ChallangeBrokenPosRight2 = nullptr;
  pf::Object* ChallangeBrokenPosRight3 = nullptr;
  pf::Object* ChallangeBrokenPosRight4 = nullptr;
  pf::Object* ChallangeBrokenPosRight5 = nullptr;
  pf::Object* ChallangeBrokenPosLeft = nullptr;
  pf::Object* ChallangeBrokenPosLeft2 = nullptr;
  pf::Object* ChallangeBrokenPosLeft3 = nullptr;
  pf::Object* ChallangeBrokenPosLeft4 = nullptr;
  pf::Object* ChallangeBrokenPosLeft5 = nullptr;
  // Anchors of the first pair on the planet things: zoomed out, then in the normal view.
  pf::Object* PlanetBrokenPosRight = nullptr;
  pf::Object* PlanetBrokenPosLeft = nullptr;
  pf::Object* PlanetChallangeBrokenPosRight = nullptr;
  pf::Object* PlanetChallangeBrokenPosLeft = nullptr;
  pf::Object* PlanetZoominBrokenPosRight = nullptr;
  pf::Object* PlanetZoominBrokenPosLeft = nullptr;
  pf::Object* PlanetZoominChallangeBrokenPosRight = nullptr;
  pf::Object* PlanetZoominChallangeBrokenPosLeft = nullptr;
  pf::Object* SunZoominBrokenPosRight = nullptr;
  pf::Object* SunZoominBrokenPosLeft = nullptr;
  pf::Object* EarthZoominBrokenPosRight = nullptr;
  pf::Object* EarthZoominBrokenPosLeft = nullptr;
  pf::Object* ChallangeBGImage = nullptr;
  pf::Object* ExitPanel = nullptr;
  pf::Object* UpdateInfoPanel = nullptr;
  pf::Slider* GoldBarSlider = nullptr;  // 0 .. 1
  pf::Image* GoldBarFill = nullptr;
  pf::Text* GoldBarReadyText = nullptr;
  pf::Object* GoldBarModeSaveLoadDateObj = nullptr;
  pf::Object* GoldObject = nullptr;  // template
  pf::Object* GoldSpawnPos = nullptr;
  // Random box: the template (a body, a tappable collider and the label `ThingKindText`), the
  // anchor every box is made under, and the reward panel with its gold and gem lines.
  pf::Object* RandomBox = nullptr;
  pf::Object* RandomBoxPos = nullptr;
  pf::Text* ThingKindText = nullptr;
  pf::Object* RandomBoxRewardPanel = nullptr;
  pf::Object* GoldReward = nullptr;
  pf::Object* GemReward = nullptr;
  pf::Text* GoldRewardText = nullptr;
  pf::Text* GemRewardText = nullptr;
  // The challenge component, taken at wake-up from the object tagged "challangeManager".
  ChallangeMananger* challangeManager = nullptr;

  void Awake() override;      // registers the instance and every operation below
  void Start() override;      // the scene start
  void Update() override;     // the frame step
  void OnDestroy() override;  // clears the instance if it is this one

  // Buttons.
  void UpdateInfoPanelOff();
  void ExitPanelOn();
  void ExitGame();
  void CancleExit();
  // One tap of the play screen (the tap area and the auto-breaking routine).
  void ScreenClick();
  // The full reset (the options, after the player confirms): deletes every key.
  void Reset();

  // The tap's parts, in its order.
  void SpawnDamageText();
  void FeverMode();
  void DamageHp();
  void HandHpDec();
  void PlayerIdle();  // timer "PlayerIdle": ready again
  void HealingHand();  // timer "HealingHand", 3 s after a knock-out: the hand is hurt, not out

  // The break and the settlement.
  void Broken();
  void HpSliderIdle();  // the settlement, step 2 of the frame step
  void ChallangeDestroyNumPlus();
  void SpawnRewardText();
  void ResetColor();  // timer "ResetColor": ends the HP bar's red flash

  // Frame-step operations, in the frame step's order.
  void UpdateGoldText();
  void UpdatePowerText();
  void UpdateHpText();
  void ThingAnimation();
  void IsFever();
  void HandHpInc();
  void UpdateHandHpText();
  void HpRewardSetting();
  void BrokenPartsSelect();
  void UpdateDestroyCountUI();
  void IsCriticalIsFever();
  void GoldBarHpDec();
  void GoldBarDataSaveLoad();
  void isPlanetChenking();
  void Crack();
  void HpSliderAddInGodThingSetting();

  // Called by the challenge when it ends.
  void ReturnLvSetting();

  // Gives the three shaken objects (`ShakingCamera`, `BGImage`, `PlayerAni`) a shake of that
  // strength (also the skill break's hit).
  void ShakeAll(float strength);

  // Gold-bar mode (ClickScreenGoldBar.cpp).
  // The gold-bar button: starts the mode from a full gauge, outside a challenge, while the
  // thing is whole; otherwise a message and the refusal cue.
  void GoldBarModeOn();
  // Every taken tap, after its damage: the charge outside the mode; in the mode a reward text
  // and a coin, or, on the breaking tap, the bursts and the mode's end.
  void GoldBarHpInc();
  void GoldBarScaleReturn();  // timer "GoldBarScaleReturn", 0.2 s after the start
  void GoldBarDelayReset();   // timer "GoldBarDelayReset", 1.3 s after the break
  void GoldSpawn();
  void Gold10Spawn();
  void CancleGoldSpawn();

  // Random box (ClickScreen.cpp, random-box section). The settlement's drop: the label, then
  // a roll of 1..100 against `randomBoxProbability`; on a hit a box under `RandomBoxPos`.
  void RanadomBoxAppear();
  // The label: the box name of the first selected thing (kept when none is selected).
  void RandomBoxKindDefine();
  // A tapped box's panel: pays what is still pending, arms `btnClickNum`, draws the reward
  // kind 1..14 (1: gems) and shows that line with its amount.
  void RandomBoxRewardPanelOn();
  // An automatically picked box: arms `btnClickNum` and draws the reward kind 1..19.
  void RandomBoxAutoPicking();
  // x1: once per armed reward, pays it by its kind, hides the panel, plays the gem cue.
  void GetRandomBoxReward();
  // x3: once per armed reward, pays it three times (GetRandomBoxAdsRewardSkipped), gem cue.
  void ShowRewardAds();
  void GetRandomBoxAdsRewardSkipped();

  // Broken parts.
  void BrokenRight();
  void BrokenRight2();
  void BrokenRight3();
  void BrokenRight4();
  void BrokenRight5();
  void BrokenLeft();
  void BrokenLeft2();
  void BrokenLeft3();
  void BrokenLeft4();
  void BrokenLeft5();

 private:
  void CostKeyMigration();
  void UpdateInfoSetting();
  void HurtStateUpdate();
  // The break of a tap that filled the HP bar.
  void Break();
  // Whether one of the four planet things is selected (their selection flags, not `isPlanet`).
  bool PlanetThingSelected() const;
  // A shown copy of `source` under `anchor`, at the anchor's position.
  pf::Object* SpawnAt(const pf::Object* source, pf::Object* anchor);
  // Spawner `n` (1..5) of the right or left side: one broken part from the pair.
  void SpawnBrokenPart(bool right, int n);
  // The anchor of the first pair while a planet thing is selected; null leaves it unplaced.
  pf::Object* PlanetBrokenPos(bool right) const;
  pf::Routine FeverLine();
  pf::Routine HpSliderAddInGodThing();
};

}  // namespace tb
