#pragma once
// The game-services component: activates the platform's game services when it wakes, signs
// the local player in, reports the one leaderboard score and opens the platform's leaderboard
// and achievements screens. Sign-in is asked by the game state's wake-up, by the timer "Login"
// 2 s after this component starts, and by either screen while the player is not signed in;
// its outcome is never awaited and a failure reports nothing. Whether the player is signed in
// is the platform's own flag, asked at every use.
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace tb {

class GooglePlayServiceManager : public pf::Component {
 public:
  // The registered instance: set at wake-up, cleared when that instance is destroyed.
  static GooglePlayServiceManager* googlePlayServiceManager;

  // The game's leaderboard on the platform (set by the scene builder).
  std::string leaderboardId;

  // Registers the instance and the operations, then configures, initialises and activates the
  // platform with the saved-game service enabled and the platform's own debug log off.
  void Awake() override;
  void Start() override;  // sets the timer "Login" to sign in once, 2 s later
  void OnDestroy() override;

  // Asks the platform to sign the local player in, also while signed in; the outcome is
  // ignored.
  void Login();
  // The platform's signed-in flag of its local user.
  bool isAuthenticated() const;
  // The click cue, always; then the achievements screen when signed in, else Login.
  void ShowAchivementUI();
  // Signed out: Login, and nothing else (no sound). Signed in: reports LeaderboardScore of the
  // stored power and critical stats, and opens the leaderboard screen when the platform answers
  // the report, whatever the answer.
  void ShowRankingUI();

  // The power, times the critical power (widened to double) once the critical chance is 1000
  // tenths of a percent or more, cut toward zero into 64 bits: 2^63 - 1 from 2^63 up, the
  // lowest value at or below -2^63, 0 for NaN.
  static std::int64_t LeaderboardScore(double power, std::int32_t criticalPercentage,
                                       float criticalPower);
};

}  // namespace tb
