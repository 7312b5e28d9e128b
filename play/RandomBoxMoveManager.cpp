/*
 * Launches a box and ends it by a tap, a timer or the catcher, all of which go through Remove, so
 * a box is picked at most once. Both kinds of pick follow one order: remove the box, have the
 * panel pay its pending reward, roll this box into the static fields, then hand over to the panel.
 * The fields are shared by every box, so a roll replaces the previous one.
 */
#include "play/RandomBoxMoveManager.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "play/ClickScreen.h"
#include "play/RandomBoxRewards.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

double RandomBoxMoveManager::randomBoxStaticGoldReward = 0;
std::int32_t RandomBoxMoveManager::randomBoxStaticGemReward = 0;

namespace {

constexpr double kLifeSeconds = 60;
constexpr double kAutoPickSeconds = 3;

}  // namespace

void RandomBoxMoveManager::Awake() {
  Expose("RandomBoxMoveManager.AddForce", [this] { AddForce(); });
  Expose("RandomBoxMoveManager.Destroy", [this] { Destroy(); });
  Expose("RandomBoxMoveManager.AutoPicking", [this] { AutoPicking(); });
  Expose("RandomBoxMoveManager.RandomBoxRewardByKind", [this] { RandomBoxRewardByKind(); });
}

void RandomBoxMoveManager::Start() {
  pf::Random& random = engine().random();
  xPos = random.Range(-1.3f, 1.3f);
  yPos = random.Range(5.0f, 6.0f);
  // The body and both impulse parts must be set before AddForce reads them.
  rb = object().Get<pf::Body>();
  AddForce();
  Invoke("Destroy", kLifeSeconds, [this] { Destroy(); });
  if (DataCtrl::dataCtrl->buffAutoBoxPicking.Get() == 1)
    Invoke("AutoPicking", kAutoPickSeconds, [this] { AutoPicking(); });
}

void RandomBoxMoveManager::AddForce() {
  if (rb) rb->AddImpulse({xPos * kImpulseScale, yPos * kImpulseScale});
}

void RandomBoxMoveManager::Destroy() { Remove(); }

void RandomBoxMoveManager::OnClick() {
  // A removed box exists until the frame ends, so a late tap must not roll it again.
  if (object().destroyPending()) return;
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
  Remove();
  ClickScreen* screen = nullptr;
  if (pf::Object* o = scene().FindWithTag("clickScreen")) screen = o->Get<ClickScreen>();
  // A reward still pending on the open panel is paid at its own amounts before this box's
  // roll overwrites them.
  if (screen) screen->GetRandomBoxReward();
  RandomBoxRewardByKind();
  if (screen) screen->RandomBoxRewardPanelOn();
}

void RandomBoxMoveManager::AutoPicking() {
  // False means the box was already removed in this frame, so nothing is rolled.
  if (!Remove()) return;
  ClickScreen* screen = ClickScreen::clickScreen;
  // As for a tap: the panel's pending reward is paid before this box is rolled.
  if (screen) screen->GetRandomBoxReward();
  RandomBoxRewardByKind();
  if (!screen) return;
  screen->RandomBoxAutoPicking();
  screen->GetRandomBoxReward();
}

void RandomBoxMoveManager::OnCollision(const std::string& otherTag) {
  if (otherTag == "DestroyBox") Remove();
}

void RandomBoxMoveManager::RandomBoxRewardByKind() {
  const pf::Text* label = object().GetInChildren<pf::Text>();
  if (!label) return;
  int row = RandomBoxRowOf(label->text());
  // Leaving before either write keeps gold and gems from the same roll.
  if (row == 0) return;
  randomBoxStaticGoldReward = RollRandomBoxGold(row, engine().random());
  // Rows count from 1 and the table from 0: row 4 reads index 3 and gives 3 gems.
  randomBoxStaticGemReward = kRandomBoxRows[row - 1].gems;
}

bool RandomBoxMoveManager::Remove() {
  if (object().destroyPending()) return false;
  CancelAllInvokes();
  object().Destroy();
  return true;
}

}  // namespace tb
