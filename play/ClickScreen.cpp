/*
 * Runs the play screen's tap loop: a tap earns gold, deals damage to the thing and costs hand HP,
 * and a full HP bar starts the break. The bar counts damage upward, so a thing breaks when the
 * value reaches the maximum. The tap only starts the animation and throws the parts; the next
 * frame step finds the bar full, empties it and pays the reward. Both sides share the sliders, the
 * tap lock and the values in DataCtrl. The frame step also copies the selected thing's stats into
 * the common keys that later taps work with.
 */
#include "play/ClickScreen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "growth/BuffBtnManager.h"
#include "modes/ChallangeMananger.h"
#include "modes/StageTable.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/BrokenMoveLeft.h"
#include "play/BrokenMoveRight.h"
#include "play/BrokenPartTables.h"
#include "play/CameraShake.h"
#include "play/DamageTextMove.h"
#include "play/PlayerPoses.h"
#include "play/RandomBoxMoveManager.h"
#include "play/RandomBoxRewards.h"
#include "play/RemovalPayment.h"
#include "play/RewardTextMove.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"
#include "state/Things.h"
#include "things/ThingMaxHpRewardDamageSetting.h"

namespace tb {

ClickScreen* ClickScreen::clickScreen = nullptr;
bool ClickScreen::isFever = false;

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

AudioManager* Audio() { return AudioManager::audioManager; }

// Thing numbers of the catalogue used here.
constexpr int kUniThing07 = 20;
constexpr int kUniThing10 = 23;
constexpr int kUniThing13 = 26;
constexpr int kGodThing21 = 47;

bool IsSelected(int thing) { return D().Is(thing).Get() == 1; }

// The first thing, in catalogue order, whose selection flag is 1; 0 for none.
int FirstSelectedThing() {
  // Starts at 1 because number 0 is the gold bar, which leaves 0 free to mean that nothing is
  // selected.
  for (int n = 1; n <= kThingCount; ++n)
    if (IsSelected(n)) return n;
  return 0;
}

}  // namespace

// ---- wake-up, scene start, frame step ------------------------------------------------------

void ClickScreen::Awake() {
  clickScreen = this;
  if (pf::Object* o = scene().FindWithTag("challangeManager"))
    challangeManager = o->Get<ChallangeMananger>();

  const std::pair<const char*, void (ClickScreen::*)()> ops[] = {
      {"UpdateInfoPanelOff", &ClickScreen::UpdateInfoPanelOff},
      {"ExitPanelOn", &ClickScreen::ExitPanelOn},
      {"ExitGame", &ClickScreen::ExitGame},
      {"CancleExit", &ClickScreen::CancleExit},
      {"ScreenClick", &ClickScreen::ScreenClick},
      {"Reset", &ClickScreen::Reset},
      {"SpawnDamageText", &ClickScreen::SpawnDamageText},
      {"FeverMode", &ClickScreen::FeverMode},
      {"DamageHp", &ClickScreen::DamageHp},
      {"HandHpDec", &ClickScreen::HandHpDec},
      {"PlayerIdle", &ClickScreen::PlayerIdle},
      {"HealingHand", &ClickScreen::HealingHand},
      {"Broken", &ClickScreen::Broken},
      {"HpSliderIdle", &ClickScreen::HpSliderIdle},
      {"ChallangeDestroyNumPlus", &ClickScreen::ChallangeDestroyNumPlus},
      {"SpawnRewardText", &ClickScreen::SpawnRewardText},
      {"ResetColor", &ClickScreen::ResetColor},
      {"UpdateGoldText", &ClickScreen::UpdateGoldText},
      {"UpdatePowerText", &ClickScreen::UpdatePowerText},
      {"UpdateHpText", &ClickScreen::UpdateHpText},
      {"ThingAnimation", &ClickScreen::ThingAnimation},
      {"IsFever", &ClickScreen::IsFever},
      {"HandHpInc", &ClickScreen::HandHpInc},
      {"UpdateHandHpText", &ClickScreen::UpdateHandHpText},
      {"HpRewardSetting", &ClickScreen::HpRewardSetting},
      {"BrokenPartsSelect", &ClickScreen::BrokenPartsSelect},
      {"UpdateDestroyCountUI", &ClickScreen::UpdateDestroyCountUI},
      {"IsCriticalIsFever", &ClickScreen::IsCriticalIsFever},
      {"GoldBarHpDec", &ClickScreen::GoldBarHpDec},
      {"GoldBarDataSaveLoad", &ClickScreen::GoldBarDataSaveLoad},
      {"isPlanetChenking", &ClickScreen::isPlanetChenking},
      {"Crack", &ClickScreen::Crack},
      {"HpSliderAddInGodThingSetting", &ClickScreen::HpSliderAddInGodThingSetting},
      {"ReturnLvSetting", &ClickScreen::ReturnLvSetting},
      {"GoldBarModeOn", &ClickScreen::GoldBarModeOn},
      {"GoldBarHpInc", &ClickScreen::GoldBarHpInc},
      {"GoldBarScaleReturn", &ClickScreen::GoldBarScaleReturn},
      {"GoldBarDelayReset", &ClickScreen::GoldBarDelayReset},
      {"GoldSpawn", &ClickScreen::GoldSpawn},
      {"Gold10Spawn", &ClickScreen::Gold10Spawn},
      {"CancleGoldSpawn", &ClickScreen::CancleGoldSpawn},
      {"RanadomBoxAppear", &ClickScreen::RanadomBoxAppear},
      {"RandomBoxKindDefine", &ClickScreen::RandomBoxKindDefine},
      {"RandomBoxRewardPanelOn", &ClickScreen::RandomBoxRewardPanelOn},
      {"RandomBoxAutoPicking", &ClickScreen::RandomBoxAutoPicking},
      {"GetRandomBoxReward", &ClickScreen::GetRandomBoxReward},
      {"ShowRewardAds", &ClickScreen::ShowRewardAds},
      {"GetRandomBoxAdsRewardSkipped", &ClickScreen::GetRandomBoxAdsRewardSkipped},
      {"BrokenRight", &ClickScreen::BrokenRight},
      {"BrokenRight2", &ClickScreen::BrokenRight2},
      {"BrokenRight3", &ClickScreen::BrokenRight3},
      {"BrokenRight4", &ClickScreen::BrokenRight4},
      {"BrokenRight5", &ClickScreen::BrokenRight5},
      {"BrokenLeft", &ClickScreen::BrokenLeft},
      {"BrokenLeft2", &ClickScreen::BrokenLeft2},
      {"BrokenLeft3", &ClickScreen::BrokenLeft3},
      {"BrokenLeft4", &ClickScreen::BrokenLeft4},
      {"BrokenLeft5", &ClickScreen::BrokenLeft5},
  };
  // The lambda holds its own copy of the member pointer, because the table it comes from is local
  // and gone once Awake returns.
  for (auto& [name, fn] : ops)
    Expose(std::string("ClickScreen.") + name, [this, fn] { (this->*fn)(); });
}

void ClickScreen::OnDestroy() {
  // Only the registered instance clears the pointer, so a newer screen that woke before this one
  // was destroyed stays registered.
  if (clickScreen == this) clickScreen = nullptr;
}

void ClickScreen::Start() {
  DataCtrl& d = D();
  if (d.thingStage.Get() > 36) StartRoutine("HpSliderAddInGodThing", HpSliderAddInGodThing());
  UpdateInfoSetting();
  d.adsKind.Set(0);
  // State 1 is idle, the one state in which ScreenClick accepts a tap. A plain hit sets 2 and a
  // break sets 3, and PlayerIdle brings both back to 1.
  playerCondition = 1;
  d.thingCondition.Set(1);
  feverPoint = 0.5f;
  feverMinus = 0.3f;
  isFever = false;
  CostKeyMigration();
  d.goldBarActivateCount.Set(300);
  // Any value but 0 makes ScreenClick drop taps, so the scene has to start from 0.
  GoldBarModeStartBarrierNum = 0;
  // Gauges: maximum first, so the slider clamps the restored value into the new range.
  HandHpSlider->SetMax(d.maxHandHp.Get());
  HandHpSlider->SetValue(d.handHp.Get());
  FeverSlider->SetValue(d.feverHp.Get());
  HpSlider->SetMax(d.maxHp.Get());
  HpSlider->SetValue(static_cast<float>(d.thingHp.Get()));
  StartRoutine("FeverLine", FeverLine());
  d.goldbardelay.Set(0);
  d.TrashData.Set(1);
}

// Shown or hidden by `UpdateInfo177` only in Korean; otherwise left as the scene has it.
void ClickScreen::UpdateInfoSetting() {
  DataCtrl& d = D();
  if (d.LanguageSetting.Get() != 1) return;
  int due = d.UpdateInfo177.Get();
  if (due == 1) UpdateInfoPanel->SetActive(true);
  if (due == 0) UpdateInfoPanel->SetActive(false);
}

// A negative int twin is negated as a 32-bit int would be (the lowest int stays as it is),
// then the Long key is raised to the twin; a Long key is never lowered.
void ClickScreen::CostKeyMigration() {
  DataCtrl& d = D();
  auto migrate = [](auto& twin, auto& wide) {
    // For example, a twin of -5 is stored as 5, and a Long key of 3 then rises to 5 while a Long
    // key of 10 stays at 10.
    std::int32_t t = twin.Get();
    if (t < 0) {
      t = NegateWrap(t);
      twin.Set(t);
    }
    if (wide.Get() < static_cast<double>(t)) wide.Set(static_cast<double>(t));
  };
  migrate(d.criticalPowerCost, d.criticalPowerCostLong);
  migrate(d.handHpCost, d.handHpCostLong);
  migrate(d.handHpRestoreCost, d.handHpRestoreCostLong);
}

void ClickScreen::Update() {
  DataCtrl& d = D();
  if (engine().backKeyDown()) ExitPanelOn();                 // 1
  // The full bar is settled before step 7 copies the selected thing's stats, so the settlement
  // works with the maximum and reward as they stood before this frame's copy.
  HpSliderIdle();                                            // 2
  UpdateGoldText();                                          // 3
  UpdatePowerText();
  UpdateHpText();
  ThingAnimation();                                          // 4
  IsFever();                                                 // 5
  HandHpInc();                                               // 6
  UpdateHandHpText();
  HpRewardSetting();                                         // 7
  BrokenPartsSelect();                                       // 8
  UpdateDestroyCountUI();                                    // 9
  IsCriticalIsFever();                                       // 10
  GoldBarHpDec();                                            // 11
  GoldBarDataSaveLoad();
  isPlanetChenking();                                        // 12
  Crack();                                                   // 13
  if (d.thingStage.Get() > 36) HpSliderAddInGodThingSetting();  // 14
}

// ---- exit panel, update notice, full reset -------------------------------------------------

void ClickScreen::UpdateInfoPanelOff() {
  D().UpdateInfo177.Set(0);
  UpdateInfoPanel->SetActive(false);
  if (auto* a = Audio()) a->btnClickEffectPlay();
}

void ClickScreen::ExitPanelOn() {
  ExitPanel->SetActive(true);
  if (auto* a = Audio()) a->btnClick02EffectPlay();
}

// Flying objects that pay on removal pay now, so the save below holds their payment.
void ClickScreen::ExitGame() {
  ExitPanel->SetActive(false);
  SettleRemovalPayments(scene());
  engine().store().Save();
  engine().app().Quit();
  if (auto* a = Audio()) a->btnClick02EffectPlay();
}

void ClickScreen::CancleExit() {
  ExitPanel->SetActive(false);
  if (auto* a = Audio()) a->btnCheerEffectPlay();
}

// Every key but the few written here reads its default afterwards: the flying objects that the
// scene change removes pay nothing.
void ClickScreen::Reset() {
  ForfeitRemovalPayments(scene());
  engine().store().DeleteAll();
  DataCtrl& d = D();
  // These writes must follow DeleteAll, which would otherwise wipe them with everything else.
  d.maxHandHp.Set(100);
  HandHpSlider->SetValue(d.maxHandHp.Get());
  HpSlider->SetValue(0);
  FeverSlider->SetValue(0);
  d.isChallange.Set(0);
  ChallangeBGImage->SetActive(false);
  if (pf::Object* o = scene().FindWithTag("buffBtnManager"))
    if (auto* buffs = o->Get<BuffBtnManager>()) {
      buffs->StopRoutine("BuffPowerTimeMinus");
      buffs->StopRoutine("AutoClick");
    }
  d.buffPowerTime.Set(0);
  d.buffAutoTime.Set(0);
  d.buffAutoKind.Set(0);
  d.BuffPower.Set(1);
  if (auto* a = Audio()) {
    a->AudioIdlePlay();
    a->AudioFeverStop();
    a->AudioChallangeStop();
  }
  engine().LoadScene("Title");
}

// ---- the tap -------------------------------------------------------------------------------

void ClickScreen::ScreenClick() {
  DataCtrl& d = D();
  // Hurt states 0 to 2 accept taps. State 3 refuses them unless fever is on, in which case it
  // drops to 2 and this same tap goes through.
  if (isFever && isHurt == 3) {
    isHurt = 2;  // fever wakes a knocked-out hand
    PlayerAni->SetBool(kKnockOutFlag, false);
  } else if (isHurt < 0 || isHurt > 2) {
    return;
  }
  // The lock that keeps hits apart: while a hit or a break is still playing, further taps are
  // dropped, not queued.
  if (playerCondition != 1 || GoldBarModeStartBarrierNum != 0) return;
  if (auto* a = Audio()) a->EffectHitPlay();
  SpawnDamageText();
  // The gold for a tap is power times BuffPower, without the critical, gloves and skill factors of
  // DamageHp: power 50 with BuffPower 2 earns 100. In gold bar mode this payment is left out.
  if (d.goldBarMode.Get() == 0) d.gold.Set(d.gold.Get() + d.power.Get() * d.BuffPower.Get());
  FeverMode();
  DamageHp();
  HandHpDec();
  GoldBarHpInc();
  // The slider clamps to its maximum, so a full bar is equal to maxHp and surplus damage is lost:
  // at 80 of 100, a hit of 50 gives 100. HpSliderIdle makes the same comparison, so the bar must
  // be left full here for the frame step to settle it.
  if (!(HpSlider->value() < d.maxHp.Get())) {
    Break();
    return;
  }
  // Tested a second time because HandHpDec updates the hurt state during this tap; a hand that has
  // just left the range 0 to 2 gets no hit trigger.
  if (isHurt >= 0 && isHurt <= 2) {
    bool planet = PlanetThingSelected();
    if (isFever) PlayerAni->SetTrigger(planet ? "FeverHitMoon_t" : "FeverHit_t");
    else PlayerAni->SetTrigger(planet ? "HitMoon_t" : "Hit_t");
  }
  playerCondition = 2;
  d.thingCondition.Set(1);
  // Until this delayed call runs, the lock stays closed, which limits plain hits to about ten a
  // second.
  Invoke("PlayerIdle", 0.1, [this] { PlayerIdle(); });
  if (isFever) ShakeAll(d.shakingClick.Get());
}

// The copy is created before this tap's damage is worked out; it starts in the next frame,
// after the frame step has stored this tap's critical and fever flags.
void ClickScreen::SpawnDamageText() {
  if (pf::Object* o = SpawnAt(DamageText, DamageTextSpawnPos)) o->Add<DamageTextMove>();
}

// Critical when a draw from 0 to 999 is at most `criticalPercentage` (tenths of a percent).
// Single precision, multiplied left to right, each whole number converted first.
void ClickScreen::DamageHp() {
  DataCtrl& d = D();
  HpSlider->SetMax(d.maxHp.Get());
  int r = engine().random().Range(0, 1000);
  // The draw passes when it equals the limit too: with criticalPercentage at 50, the draws 0 to 50
  // are critical, 51 of the 1000.
  isCritical = r <= d.criticalPercentage.Get();
  float damage;
  // In fever, feverPower takes the place of power and the gloves factor is left out. The critical
  // and skill factors below apply in both cases.
  if (isFever) {
    damage = static_cast<float>(feverPower) * static_cast<float>(d.BuffPower.Get());
  } else {
    // With power 10, BuffPower 2 and glovesBuff 3 this gives 60; a criticalPower of 1.5 makes it
    // 90 and a skillPower of 2 then makes it 180.
    damage = static_cast<float>(d.power.Get()) * static_cast<float>(d.BuffPower.Get()) *
             static_cast<float>(d.glovesBuff.Get());
  }
  if (isCritical) damage *= d.criticalPower.Get();
  damage *= static_cast<float>(d.skillPower.Get());
  HpSlider->SetValue(HpSlider->value() + damage);
  // Taken from the slider and not summed separately, so the stored HP has the bar's clamping and
  // single precision. Start puts this value back into the bar.
  d.thingHp.Set(static_cast<double>(HpSlider->value()));
}

void ClickScreen::HandHpDec() {
  // Fever taps cost no hand HP, so they leave the hurt state alone here as well.
  if (isFever) return;
  // `damage` is what the selected thing costs the hand, copied from its stats by HpRewardSetting.
  // It is not the damage that DamageHp deals to the thing.
  HandHpSlider->SetValue(HandHpSlider->value() - static_cast<float>(D().damage.Get()));
  HurtStateUpdate();
}

// Opens the lock again. ScreenClick and Break both schedule it as a delayed call, with different
// delays.
void ClickScreen::PlayerIdle() {
  playerCondition = 1;
  D().thingCondition.Set(1);
}

bool ClickScreen::PlanetThingSelected() const {
  // Relies on the planet things having consecutive catalogue numbers, 23 to 26. Renumbering them,
  // or placing another thing between them, changes which animations and delays are used.
  for (int n = kUniThing10; n <= kUniThing13; ++n)
    if (IsSelected(n)) return true;
  return false;
}

void ClickScreen::ShakeAll(float strength) {
  // The camera or the background may be unset, and an object without a CameraShake is skipped.
  // PlayerAni must be set, since its object is taken directly.
  for (pf::Object* o : {ShakingCamera, BGImage, &PlayerAni->object()})
    if (auto* shake = o ? o->Get<CameraShake>() : nullptr) shake->ShakeCamera(strength);
}

// Copies `source`, hangs the copy under `anchor` and sets the world position last, so it ends up
// exactly on the anchor wherever the source stood. The result is null when either argument is
// null.
pf::Object* ClickScreen::SpawnAt(const pf::Object* source, pf::Object* anchor) {
  if (!source || !anchor) return nullptr;
  pf::Object* o = scene().Instantiate(*source, nullptr);
  o->SetParent(anchor, false);
  o->SetWorldPosition(anchor->WorldPosition());
  return o;
}

// ---- the break and the settlement ----------------------------------------------------------

void ClickScreen::Break() {
  DataCtrl& d = D();
  bool planet = PlanetThingSelected();
  if (isHurt >= 0 && isHurt <= 2) {
    int lv = d.speedLv.Get();
    // A trigger name is built only for speed levels 1 to 10; at another level the break goes on
    // without a destroy trigger. A planet thing is tested before the level. Level 4 gives
    // DestroySpeedLv4_t, or FeverDestroyLv4_t in fever.
    bool known = lv >= 1 && lv <= 10;
    if (isFever && planet) PlayerAni->SetTrigger("FeverDestroyMoon_t");
    else if (isFever && known) PlayerAni->SetTrigger("FeverDestroyLv" + std::to_string(lv) + "_t");
    else if (!isFever && planet) PlayerAni->SetTrigger("DestroyMoon_t");
    else if (!isFever && known) PlayerAni->SetTrigger("DestroySpeedLv" + std::to_string(lv) + "_t");
  }
  // Broken also raises ThingCount, so for this thing the break throws no parts and adds nothing to
  // the count here.
  if (!IsSelected(kGodThing21)) Broken();
  ShakeAll(d.shakingDestroy.Get());
  if (auto* a = Audio()) a->EffectBreackPlay();
  playerCondition = 3;
  d.thingCondition.Set(2);
  // Taps are refused for this long, so `speed` directly sets the pause after a break. Planet
  // things take a fixed 1.3 seconds whatever `speed` holds.
  Invoke("PlayerIdle", planet ? 1.3 : static_cast<double>(d.speed.Get()), [this] { PlayerIdle(); });
}

// Broken parts come in pairs: n right parts in the spawner cycle, then n left parts.
void ClickScreen::Broken() {
  DataCtrl& d = D();
  // `pairs` is the number of parts thrown to each side and `count` is what the break adds to
  // ThingCount. They can differ: on background 3 at level 2, one pair is thrown but 3 are counted.
  // Values outside the cases leave both at 0.
  int pairs = 0;
  int count = 0;
  int lv = d.ThingLv.Get();
  switch (d.BgLv.Get()) {
    case 1:
      if (lv >= 1 && lv <= 10) pairs = count = lv;
      break;
    case 2:
      // On this background a break counts once however many parts fly: thing 20 at level 3 throws
      // three pairs, and thing 26 throws none but is still counted.
      if (IsSelected(kUniThing07) && lv == 3) pairs = 3;
      else if (IsSelected(kUniThing13)) pairs = 0;
      else pairs = 1;
      count = 1;
      break;
    case 3:
      pairs = 1;
      count = lv == 1 ? 1 : (lv == 2 ? 3 : 0);
      break;
    default:
      break;
  }
  using Spawner = void (ClickScreen::*)();
  static constexpr std::array<Spawner, 5> kRight = {
      &ClickScreen::BrokenRight, &ClickScreen::BrokenRight2, &ClickScreen::BrokenRight3,
      &ClickScreen::BrokenRight4, &ClickScreen::BrokenRight5};
  static constexpr std::array<Spawner, 5> kLeft = {
      &ClickScreen::BrokenLeft, &ClickScreen::BrokenLeft2, &ClickScreen::BrokenLeft3,
      &ClickScreen::BrokenLeft4, &ClickScreen::BrokenLeft5};
  // The five spawners are used in turn, so 7 pairs run spawners 1 to 5 and then 1 and 2 again,
  // first for the right side and then for the left.
  for (int i = 0; i < pairs; ++i) (this->*kRight[i % 5])();
  for (int i = 0; i < pairs; ++i) (this->*kLeft[i % 5])();
  // ThingCount is the working counter. HpRewardSetting copies it into the selected thing's own
  // count in the frame step.
  if (count != 0) d.ThingCount.Set(AddWrap(d.ThingCount.Get(), count));
}

void ClickScreen::HpSliderIdle() {
  DataCtrl& d = D();
  // Setting the bar to 0 further down makes this test hold again in the next frame, so one break
  // is paid once, provided maxHp is above 0.
  if (HpSlider->value() < d.maxHp.Get()) return;
  int challenge = d.isChallange.Get();
  if (challenge == 0) {
    // Outside a challenge a broken thing may drop a random box, but a planet thing never does.
    // Inside a challenge the break goes to the stage instead.
    if (d.isPlanet.Get() == 0) RanadomBoxAppear();
  } else if (challenge == 1) {
    ChallangeDestroyNumPlus();
  } else {
    // With any other challenge flag the bar stays full and no reward is paid.
    return;
  }
  HpSlider->SetValue(0);
  d.thingHp.Set(static_cast<double>(static_cast<std::int64_t>(HpSlider->value())));
  // The bar's background flashes opaque red, and ResetColor makes it transparent again 0.05
  // seconds later.
  HpSliderBackground->SetColor({1, 0, 0, 1});
  d.gold.Set(d.gold.Get() + d.reward.Get());
  Invoke("ResetColor", 0.05, [this] { ResetColor(); });
  SpawnRewardText();
}

void ClickScreen::ChallangeDestroyNumPlus() {
  int thing = FirstSelectedThing();
  if (thing == 0 || !challangeManager) return;
  // The selected thing and its own level decide whether this break counts toward the stage, clears
  // it or does neither. The caller pays the reward in each case.
  switch (StageBreakFor(thing, D().Lv(thing).Get())) {
    case StageBreak::Count: challangeManager->DestroyThing(); break;
    case StageBreak::Clear: challangeManager->ClearStage(); break;
    case StageBreak::None: break;
  }
}

void ClickScreen::SpawnRewardText() {
  if (pf::Object* o = SpawnAt(RewardText, RewardTextSpawnPos)) o->Add<RewardTextMove>();
}

void ClickScreen::ResetColor() { HpSliderBackground->SetColor({1, 0, 0, 0}); }

// ---- fever flags ---------------------------------------------------------------------------

// The stored copies that the components reading the game state use.
void ClickScreen::IsCriticalIsFever() {
  DataCtrl& d = D();
  d.isCritical.Set(isCritical ? 1 : 0);
  d.isFever.Set(isFever ? 1 : 0);
}

// ---- random box ----------------------------------------------------------------------------

void ClickScreen::RanadomBoxAppear() {
  // Runs before the roll, so the shown kind follows the selected thing even when no box appears.
  RandomBoxKindDefine();
  // The roll is 1 to 100, so a probability of 5 passes on the rolls 1 to 5, 0 never passes and 100
  // always does.
  int roll = engine().random().Range(1, 101);
  if (roll > D().randomBoxProbability.Get()) return;
  if (!RandomBox || !RandomBoxPos) return;
  pf::Object* box = scene().Instantiate(*RandomBox, RandomBoxPos);
  box->Add<RandomBoxMoveManager>();
  box->SetWorldPosition(RandomBoxPos->WorldPosition());
}

void ClickScreen::RandomBoxKindDefine() {
  // With nothing selected, the previous kind is kept and shown again.
  if (int thing = FirstSelectedThing(); thing != 0)
    RandomBoxKind = std::string(RandomBoxName(thing));
  if (ThingKindText) ThingKindText->SetText(RandomBoxKind);
}

void ClickScreen::RandomBoxRewardPanelOn() {
  // Pays a reward still waiting before its kind is overwritten; with none waiting it returns at
  // once. As it also hides the panel, it has to come before the panel is shown.
  GetRandomBoxReward();
  btnClickNum = 1;
  RandomBoxRewardPanel->SetActive(true);
  // Draws 1 to 14, where 1 means gems and the rest mean gold, so gems come up once in 14 draws.
  randomBoxRewardKind = engine().random().Range(1, 15);
  int language = D().LanguageSetting.Get();
  bool gems = randomBoxRewardKind == 1;
  std::optional<std::string> text =
      gems ? RandomBoxGemText(RandomBoxMoveManager::randomBoxStaticGemReward, language)
           : RandomBoxGoldText(RandomBoxMoveManager::randomBoxStaticGoldReward, language);
  // When there is no text for the stored language, the label keeps its old text, but the matching
  // reward is still shown.
  if (text) (gems ? GemRewardText : GoldRewardText)->SetText(*text);
  GoldReward->SetActive(!gems);
  GemReward->SetActive(gems);
}

void ClickScreen::RandomBoxAutoPicking() {
  // Marks a reward as waiting without opening the panel. GetRandomBoxReward or ShowRewardAds can
  // then pay it. Here gems come up once in 19 draws.
  btnClickNum = 1;
  randomBoxRewardKind = engine().random().Range(1, 20);
}

namespace {

// Pays `times` x the reward of the box rolled last, by the reward kind. The gem balance is
// clamped at the int range rather than running negative.
void PayRandomBoxReward(int kind, int times) {
  DataCtrl& d = D();
  if (kind >= 2) {
    d.gold.Set(d.gold.Get() + times * RandomBoxMoveManager::randomBoxStaticGoldReward);
  } else if (kind == 1) {
    std::int32_t gems = MulWrap(times, RandomBoxMoveManager::randomBoxStaticGemReward);
    // The sum is made in 64 bits before clamping: a balance of 2147483000 plus 1000 gems ends at
    // 2147483647.
    d.gem.Set(SaturateToInt32(std::int64_t{d.gem.Get()} + gems));
  }
}

}  // namespace

void ClickScreen::GetRandomBoxReward() {
  if (btnClickNum != 1) return;
  // ShowRewardAds uses the same flag, so clearing it here means that a reward taken one way cannot
  // be taken the other way as well.
  btnClickNum = 0;
  PayRandomBoxReward(randomBoxRewardKind, 1);
  RandomBoxRewardPanel->SetActive(false);
  if (AudioManager* audio = Audio()) audio->btnGemEffectPlay();
}

void ClickScreen::ShowRewardAds() {
  if (btnClickNum != 1) return;
  btnClickNum = 0;
  // Pays three times the amount: a box of 200 gold gives 600 here and 200 through
  // GetRandomBoxReward.
  GetRandomBoxAdsRewardSkipped();
  if (AudioManager* audio = Audio()) audio->btnGemEffectPlay();
}

void ClickScreen::GetRandomBoxAdsRewardSkipped() {
  PayRandomBoxReward(randomBoxRewardKind, 3);
  RandomBoxRewardPanel->SetActive(false);
}

// ---- broken parts and the crack overlay ----------------------------------------------------

namespace {

constexpr int kUniThing11 = 24;
constexpr int kUniThing12 = 25;

// The selected thing for the broken parts: the gold bar first, then catalogue order; -1 none.
int SelectedThingWithGoldBar() {
  if (D().isGoldBar.Get() == 1) return kGoldBar;
  int thing = FirstSelectedThing();
  // The gold bar is number 0 here, so the "none" of FirstSelectedThing has to be turned into -1.
  return thing == 0 ? -1 : thing;
}

using Anchor = pf::Object* ClickScreen::*;
// Holds pointers to members, not objects, so the tables can be constants and the anchor is read
// from the screen at the moment a part is thrown.
struct SpawnerAnchors {
  Anchor outside;
  Anchor challenge;
};
constexpr std::array<SpawnerAnchors, 5> kRightAnchors{{
    {&ClickScreen::BrokenPosRight, &ClickScreen::ChallangeBrokenPosRight},
    {&ClickScreen::BrokenPosRight2, &ClickScreen::ChallangeBrokenPosRight2},
    {&ClickScreen::BrokenPosRight3, &ClickScreen::ChallangeBrokenPosRight3},
    {&ClickScreen::BrokenPosRight4, &ClickScreen::ChallangeBrokenPosRight4},
    {&ClickScreen::BrokenPosRight5, &ClickScreen::ChallangeBrokenPosRight5},
}};
constexpr std::array<SpawnerAnchors, 5> kLeftAnchors{{
    {&ClickScreen::BrokenPosLeft, &ClickScreen::ChallangeBrokenPosLeft},
    {&ClickScreen::BrokenPosLeft2, &ClickScreen::ChallangeBrokenPosLeft2},
    {&ClickScreen::BrokenPosLeft3, &ClickScreen::ChallangeBrokenPosLeft3},
    {&ClickScreen::BrokenPosLeft4, &ClickScreen::ChallangeBrokenPosLeft4},
    {&ClickScreen::BrokenPosLeft5, &ClickScreen::ChallangeBrokenPosLeft5},
}};

}  // namespace

void ClickScreen::BrokenPartsSelect() {
  DataCtrl& d = D();
  const int thing = SelectedThingWithGoldBar();
  // Without a selected thing the number is -1, so no level is looked up for it and 0 is passed on.
  const int level = thing >= 0 ? d.Lv(thing).Get() : 0;
  auto pair = BrokenPairFor(thing, level, d.BgLv.Get(), d.zoomOut.Get());
  if (!pair) return;  // kept: the previous pair stays in use
  auto find = [this](const std::string& name) -> pf::Object* {
    auto it = BrokenPartTemplates.find(name);
    if (it != BrokenPartTemplates.end()) return it->second;
    engine().log().Write("no broken-part template " + name);
    // A null template makes SpawnBrokenPart leave without throwing anything.
    return nullptr;
  };
  BrokenParts01 = find(pair->first);
  BrokenParts02 = find(pair->second);
}

void ClickScreen::BrokenRight() { SpawnBrokenPart(true, 1); }
void ClickScreen::BrokenRight2() { SpawnBrokenPart(true, 2); }
void ClickScreen::BrokenRight3() { SpawnBrokenPart(true, 3); }
void ClickScreen::BrokenRight4() { SpawnBrokenPart(true, 4); }
void ClickScreen::BrokenRight5() { SpawnBrokenPart(true, 5); }
void ClickScreen::BrokenLeft() { SpawnBrokenPart(false, 1); }
void ClickScreen::BrokenLeft2() { SpawnBrokenPart(false, 2); }
void ClickScreen::BrokenLeft3() { SpawnBrokenPart(false, 3); }
void ClickScreen::BrokenLeft4() { SpawnBrokenPart(false, 4); }
void ClickScreen::BrokenLeft5() { SpawnBrokenPart(false, 5); }

void ClickScreen::SpawnBrokenPart(bool right, int n) {
  DataCtrl& d = D();
  randomParts = engine().random().Range(1, 3);
  // An even draw between the two halves for each part, so both sides may show the same half.
  BrokenParts = randomParts == 2 ? BrokenParts02 : BrokenParts01;
  // Diamonds, and the first spawner on backgrounds 2 and 3, skip the draw: the right side takes
  // the second template and the left side the first, so a pair shows both.
  const int bg = d.BgLv.Get();
  if (d.isDiamond.Get() == 1 || (n == 1 && (bg == 2 || bg == 3)))
    BrokenParts = right ? BrokenParts02 : BrokenParts01;
  const int option = d.isBrokenPartsRemain.Get();
  if ((option != 1 && option != 2) || !BrokenParts) return;

  const int planet = d.isPlanet.Get();
  // Only the first spawner has anchors of its own for planet things, and the gold bar overrides
  // the planet flag. Spawners 2 to 5 use the ordinary anchors even for a planet thing.
  const bool planetRule = n == 1 && d.isGoldBar.Get() != 1 && planet != 0;
  pf::Object* anchor = nullptr;
  if (planetRule) {
    if (planet == 1) anchor = PlanetBrokenPos(right);
  } else {
    // `n` counts from 1 and must stay within 1 to 5, the size of the tables.
    const SpawnerAnchors& a = (right ? kRightAnchors : kLeftAnchors)[static_cast<std::size_t>(n - 1)];
    const int challenge = d.isChallange.Get();
    if (challenge == 0) anchor = this->*a.outside;
    else if (challenge == 1) anchor = this->*a.challenge;
  }
  // Without an anchor the copy goes under the template's own parent and is given no random turn.
  // Parts placed by the planet rule are not turned either.
  pf::Object* part = anchor ? SpawnAt(BrokenParts, anchor)
                            : scene().Instantiate(*BrokenParts, BrokenParts->parent());
  if (right) part->Add<BrokenMoveRight>();
  else part->Add<BrokenMoveLeft>();
  // A whole number of degrees, 0 down to -359 on the right, 0 up to 359 on the left.
  if (anchor && !planetRule)
    part->SetLocalRotation(static_cast<float>(engine().random().Range(0, right ? -360 : 360)));
}

pf::Object* ClickScreen::PlanetBrokenPos(bool right) const {
  DataCtrl& d = D();
  const int challenge = d.isChallange.Get();
  // Null here, as for an unknown view below, sends the caller to the template's own parent.
  if (challenge != 0 && challenge != 1) return nullptr;
  const bool in = challenge == 1;
  const int view = d.zoomOut.Get();
  if (view == 1) {
    if (right) return in ? PlanetChallangeBrokenPosRight : PlanetBrokenPosRight;
    return in ? PlanetChallangeBrokenPosLeft : PlanetBrokenPosLeft;
  }
  if (view != 0) return nullptr;
  // In the normal view, things 24 and 25 use the same anchors inside and outside a challenge, and
  // thing 24 has a separate pair at level 4.
  if (IsSelected(kUniThing11)) {
    if (d.UniThing11Lv.Get() == 4) return right ? EarthZoominBrokenPosRight : EarthZoominBrokenPosLeft;
    return right ? PlanetZoominBrokenPosRight : PlanetZoominBrokenPosLeft;
  }
  if (IsSelected(kUniThing12)) return right ? SunZoominBrokenPosRight : SunZoominBrokenPosLeft;
  // The asteroid and the black hole.
  if (right) return in ? PlanetZoominChallangeBrokenPosRight : PlanetZoominBrokenPosRight;
  return in ? PlanetZoominChallangeBrokenPosLeft : PlanetZoominBrokenPosLeft;
}

void ClickScreen::Crack() {
  DataCtrl& d = D();
  CrackState s;
  s.isPlanet = d.isPlanet.Get();
  s.isGoldBar = d.isGoldBar.Get();
  s.isUniThing13 = d.Is(kUniThing13).Get();
  s.zoomOut = d.zoomOut.Get();
  s.thingCondition = d.thingCondition.Get();
  // Read from the slider after step 2 of the same frame, so a break that has just been settled
  // already counts as 0 here.
  s.hp = HpSlider->value();
  s.maxHp = d.maxHp.Get();
  s.savedThingHp = d.savedThingHp.Get();
  s.savedUniThing10MaxHp = d.savedUniThing10MaxHp.Get();
  if (auto sprite = CrackSprite(s); sprite && PlanetCrack) PlanetCrack->SetSprite(*sprite);
}

// ---- operations that arrive with later parts of the game -----------------------------------

void ClickScreen::HpRewardSetting() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  // The gold bar is tested first; it copies no reward.
  if (d.isGoldBar.Get() == 1) {
    d.maxHp.Set(static_cast<float>(d.goldBarMaxHp.Get()));
    d.damage.Set(d.goldBarDamage.Get());
    d.ThingLv.Set(d.goldBarLv.Get());
    d.goldBarCount.Set(d.ThingCount.Get());
    return;
  }
  // Then the first flagged thing in catalogue order; with none flagged nothing is written.
  for (int n = 1; n <= kThingCount; ++n) {
    if (d.Is(n).Get() != 1) continue;
    d.maxHp.Set(static_cast<float>(d.MaxHp(n).Get()));  // nearest single, ties to even
    d.reward.Set(d.Reward(n).Get());
    d.damage.Set(d.Damage(n).Get());
    d.ThingLv.Set(d.Lv(n).Get());
    // The count runs the opposite way to the stats: the working counter overwrites the thing's own
    // count. Code that changes the selection must load ThingCount for the new thing first, or that
    // thing takes over the old one's count.
    d.Count(n).Set(d.ThingCount.Get());
    return;
  }
}

// The reverse of HpRewardSetting for the level: it writes ThingLv back as the selected thing's own
// level. Without this, a changed ThingLv would be overwritten by the next frame step. As there,
// the gold bar comes first and only the first flagged thing is handled.
void ClickScreen::ReturnLvSetting() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  if (d.isGoldBar.Get() == 1) {
    d.goldBarLv.Set(d.ThingLv.Get());
    return;
  }
  for (int n = 1; n <= kThingCount; ++n) {
    if (d.Is(n).Get() != 1) continue;
    d.Lv(n).Set(d.ThingLv.Get());
    // The thing's stats follow its restored level, as at the scene start; a level that is not
    // a row of its table takes the saved maximum HP as before.
    if (!ThingMaxHpRewardDamageSetting::WriteThingStats(n)) d.MaxHp(n).Set(d.SavedMaxHpOf(n).Get());
    return;
  }
}

}  // namespace tb
