/*
 * Throws a coin, steers it to the gold counter and adds its gold on removal. Each frame moves
 * first and tests arrival second, so a landing is noticed in the frame it happens.
 */
#include "play/GoldSpawnMove.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "play/FloatingMotion.h"
#include "state/AudioManager.h"

namespace tb {

namespace {

constexpr pf::Vec3 kArrivalScale{1.7f, 1.7f, 1.7f};
constexpr double kRemovalDelay = 0.05;  // seconds after arrival

}  // namespace

void GoldSpawnMove::Awake() { object().SetAcceptsTaps(false); }

void GoldSpawnMove::Start() {
  pf::Random& random = engine().random();
  xPos = random.Range(-10.0f, 10.0f);
  yPos = random.Range(-10.0f, 10.0f);
  rb = object().Get<pf::Body>();
  AddForce();
  GoldDestiPos = scene().FindWithTag("GoldDestiPos");
  if (!GoldDestiPos) {
    // Without the counter the coin could never arrive: it is removed (and pays) at once.
    engine().log().Write("flying coin: no object tagged \"GoldDestiPos\"; removed at once");
    object().Destroy();
  }
}

void GoldSpawnMove::Update() {
  // Both steps below dereference the counter.
  if (!GoldDestiPos) return;
  Move();
  Delete();
}

void GoldSpawnMove::AddForce() {
  // Needs the direction drawn earlier in `Start`: xPos 4 and yPos -3 give the impulse (-400,
  // -300).
  if (rb) rb->AddImpulse({-xPos * kPixelsPerUnit, yPos * kPixelsPerUnit});
}

void GoldSpawnMove::Move() {
  // `speed` and `scale` are raised inside the call, so the first frame already moves at 0.5 units
  // per second: 1 px at a `dt` of 0.02.
  FlyToCounter(object(), GoldDestiPos->WorldPosition(), speed, scale, originalScale, destiScale,
               engine().deltaTime());
}

void GoldSpawnMove::Delete() {
  LandOnCounter(object(), GoldDestiPos->WorldPosition(), kArrivalScale, kRemovalDelay);
}

void GoldSpawnMove::OnDestroy() { SettleNow(); }

void GoldSpawnMove::Pay() {
  if (AudioManager* a = AudioManager::audioManager) a->EffectCoinPlay();
  StateForRemoval d(*this);
  double touch = d->goldBarTouchReward.Get();
  // With a touch reward of 50, mode 1 adds 50 and mode 0 adds 100.
  switch (d->goldBarMode.Get()) {
    case 1: d->gold.Set(d->gold.Get() + touch); break;
    case 0: d->gold.Set(d->gold.Get() + 2 * touch); break;
    default: break;
  }
}

}  // namespace tb
