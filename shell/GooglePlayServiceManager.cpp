/*
 * Connects the game to the platform's game services and turns the stored stats into one
 * leaderboard score. Awake registers the instance, exposes the operations by name and activates
 * the services, and Start then schedules the delayed sign-in. Both screen operations ask for the
 * signed-in state on each call and fall back to Login.
 */
#include "shell/GooglePlayServiceManager.h"

#include "platform/Engine.h"
#include "platform/Services.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

constexpr double kLoginDelay = 2;         // seconds after the component starts
constexpr std::int32_t kFullCritical = 1000;  // tenths of a percent: 100 %

}  // namespace

GooglePlayServiceManager* GooglePlayServiceManager::googlePlayServiceManager = nullptr;

void GooglePlayServiceManager::Awake() {
  googlePlayServiceManager = this;
  Expose("GooglePlayServiceManager.Login", [this] { Login(); });
  Expose("GooglePlayServiceManager.ShowAchivementUI", [this] { ShowAchivementUI(); });
  Expose("GooglePlayServiceManager.ShowRankingUI", [this] { ShowRankingUI(); });
  engine().services().games().Activate(/*savedGames=*/true, /*debugLog=*/false);
}

void GooglePlayServiceManager::Start() { Invoke("Login", kLoginDelay, [this] { Login(); }); }

void GooglePlayServiceManager::OnDestroy() {
  if (googlePlayServiceManager == this) googlePlayServiceManager = nullptr;
}

void GooglePlayServiceManager::Login() {
  engine().services().games().SignIn([](bool) {});
}

bool GooglePlayServiceManager::isAuthenticated() const {
  return engine().services().games().IsSignedIn();
}

void GooglePlayServiceManager::ShowAchivementUI() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
  if (isAuthenticated())
    engine().services().games().ShowAchievements();
  else
    Login();
}

void GooglePlayServiceManager::ShowRankingUI() {
  if (!isAuthenticated()) return Login();
  const DataCtrl* d = DataCtrl::dataCtrl;
  // Without the stored stats there is no score, so neither the report nor the leaderboard screen
  // follows.
  if (!d) return;
  const std::int64_t score =
      LeaderboardScore(d->power.Get(), d->criticalPercentage.Get(), d->criticalPower.Get());
  // The callback captures the engine and not this component, so a late answer does not depend on
  // the component still existing.
  pf::Engine* engine = &this->engine();
  engine->services().games().ReportScore(
      score, leaderboardId, [engine](bool) { engine->services().games().ShowLeaderboard(); });
}

std::int64_t GooglePlayServiceManager::LeaderboardScore(double power,
                                                        std::int32_t criticalPercentage,
                                                        float criticalPower) {
  double score = power;
  // With power 500 and critical power 2.5, a chance of 1000 gives 1250, while 999 leaves the score
  // at 500.
  if (criticalPercentage >= kFullCritical) score *= static_cast<double>(criticalPower);
  return TruncateToInt64(score);
}

}  // namespace tb
