#pragma once
// Phone services: game services, saved games, analytics, local notifications, the review
// prompt and the two ad networks.
//
// Every completion runs at step 1 of a later frame (Engine::PostCompletion), never inside the
// call that asked for it, and exactly once. A completion runs even when the component that
// asked has been destroyed since: wrap it in WhileAlive (below) when it touches the caller.
// Completions still pending when the services are replaced (Engine::SetServices) are dropped.
// Every call is recorded as "Service.operation arguments" in the services' call log
// (Services::TakeServiceLog); plain state reads (IsSignedIn, IsInitialized) are not calls.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace pf {

using Bytes = std::vector<std::uint8_t>;

// The outcome of a saved-game operation.
enum class ServiceStatus { Success, InternalError, AuthenticationError, TimeoutError, BadInputError };
const char* ServiceStatusName(ServiceStatus status);  // "Success", "InternalError", ...
std::optional<ServiceStatus> ServiceStatusNamed(std::string_view name);  // its inverse

// Thrown by the analytics calls when the service fails; the caller catches it.
struct ServiceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The store's game-services platform: sign-in, leaderboard and achievements.
class GameServices {
 public:
  virtual ~GameServices() = default;
  // Configures, initialises and activates the platform as the game's social platform, with
  // the saved-game service enabled or not and the platform's own debug output on or off.
  virtual void Activate(bool savedGames, bool debugLog) = 0;
  virtual bool IsSignedIn() const = 0;  // the platform's signed-in flag of its local user
  // Signs the local user in; done(signedIn) follows. Also asked while signed in.
  virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
  // Reports `score` to the leaderboard `leaderboardId`; done(ok) follows.
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                           std::function<void(bool ok)> done) = 0;
  virtual void ShowLeaderboard() = 0;  // the platform's screen of every leaderboard
  virtual void ShowAchievements() = 0;
};

// What an open saved game is known by; valid only when its open succeeded.
struct SavedGameHandle {
  std::uint64_t id = 0;
  std::string name;
};

// Saved games of the signed-in player on the game-services platform.
class SavedGames {
 public:
  virtual ~SavedGames() = default;
  // Opens (creating it if new) the saved game `name`, from the local cache or the network.
  // A conflict between versions is resolved by keeping the one with the longest played time.
  virtual void Open(const std::string& name,
                    std::function<void(ServiceStatus, SavedGameHandle)> done) = 0;
  // done(status, bytes): on success the saved bytes, empty when nothing was ever saved.
  virtual void Read(const SavedGameHandle& game,
                    std::function<void(ServiceStatus, Bytes)> done) = 0;
  // Replaces the saved bytes; the metadata (description, cover, played time) is unchanged.
  virtual void Commit(const SavedGameHandle& game, Bytes bytes,
                      std::function<void(ServiceStatus)> done) = 0;
};

// The analytics service's answer to its dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableUpdateRequired,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);  // "Available", ...
std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name);  // its inverse

class Analytics {
 public:
  virtual ~Analytics() = default;
  // Starts the check (which may repair what it finds); done(status) follows on the main
  // thread, whichever thread the service answers on.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  // Each throws ServiceError when the service fails.
  virtual void LogLogin() = 0;  // the service's own standard login event
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, double value) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter,
                        const std::string& value) = 0;
};

struct Notification {
  std::string title;
  std::string body;
  std::int64_t delaySeconds = 0;  // from now to the first delivery
  bool repeatDaily = false;
};
struct PendingNotification {
  std::string id;
  Notification content;
};
// An opened notification, as the opened events report it.
struct OpenedNotification {
  std::string actionId;  // empty when the player opened it without an action
  bool inForeground = false;
};

// Local notifications, and the opened events of local and remote ones.
class Notifications {
 public:
  using OpenedHandler = std::function<void(const OpenedNotification&)>;
  virtual ~Notifications() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void ClearDelivered() = 0;  // removes the game's delivered notifications
  virtual void CancelPending() = 0;   // cancels every pending local notification
  // Schedules a local notification; returns its id.
  virtual std::string Schedule(const Notification& notification) = 0;
  // done(pending) follows, in the order they were scheduled.
  virtual void GetPending(std::function<void(std::vector<PendingNotification>)> done) = 0;
  // The handlers run at step 1 of a frame when a notification is opened, until the returned
  // subscription is passed to Unsubscribe.
  virtual int Subscribe(OpenedHandler onLocal, OpenedHandler onRemote) = 0;
  virtual void Unsubscribe(int subscription) = 0;
};

// The store's review prompt.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  virtual bool MayShow() = 0;  // the review service's own rule on when it may be asked
  virtual void Show() = 0;
};

// The two ad networks, over a layer that shows nothing: each call is recorded and does
// nothing else (no ad is loaded, kept or ever shown).
enum class AdNetwork { First, Second };
const char* AdNetworkName(AdNetwork network);  // "first", "second"

class Ads {
 public:
  virtual ~Ads() = default;
  // Initialises the network with its application (first) or game (second) identifier.
  virtual void Initialize(AdNetwork network, const std::string& appId) = 0;
  // The first network: a rewarded video of that ad unit, asked for the given test device.
  virtual void LoadRewardedVideo(const std::string& adUnitId, const std::string& testDeviceId) = 0;
  // The first network: its banner of that ad unit at the bottom of the screen, and its hiding.
  virtual void CreateBanner(const std::string& adUnitId, const std::string& testDeviceId) = 0;
  virtual void HideBanner() = 0;
};

// The recording fakes' script: what the fakes answer. Set it before the calls it is to affect.
struct ServiceScript {
  explicit ServiceScript(Engine& engine) : engine(&engine) {}

  bool signedIn = false;
  bool signInSucceeds = true;  // whether SignIn signs the player in
  int latency = 1;             // frames from a call to its completion (at least 1)
  bool reviewAllowed = true;
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  std::map<std::string, Bytes> savedGames;  // saved game name -> bytes (absent: never saved)
  bool activated = false;                   // set by GameServices.Activate
  std::vector<PendingNotification> pending;  // the armed local notifications

  // The next call of `operation` ("SavedGames.read"), or of any call that can fail when
  // empty, fails with `status`: sign-in and score reports answer false, saved-game calls give
  // the status, the dependency check answers UnavailableOther, analytics events throw.
  void FailNext(std::string operation = {}, ServiceStatus status = ServiceStatus::InternalError);
  // Takes the failure planned for `operation` (or for any call), if any.
  std::optional<ServiceStatus> TakeFailure(const std::string& operation);
  // Whether `operation` ("SavedGames.read") is one of the calls that FailNext can fail.
  static bool CanFail(std::string_view operation);

  // The player opens a notification: the subscribed handlers run `latency` frames later.
  void OpenNotification(bool remote, std::string actionId, bool inForeground);

  Engine* engine;
  // Subscription -> (local, remote) handlers, kept by the fake notifications.
  std::map<int, std::pair<Notifications::OpenedHandler, Notifications::OpenedHandler>> subscribers;

 private:
  std::vector<std::pair<std::string, ServiceStatus>> failures_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for completions that outlive it
};

// The six services the game reaches, and their call log.
struct Services {
  Services(std::unique_ptr<GameServices> games, std::unique_ptr<SavedGames> savedGames,
           std::unique_ptr<Analytics> analytics, std::unique_ptr<Notifications> notifications,
           std::unique_ptr<ReviewPrompt> review, std::unique_ptr<Ads> ads,
           std::shared_ptr<std::vector<std::string>> log,
           std::unique_ptr<ServiceScript> script = nullptr, bool scriptable = true);
  ~Services();

  GameServices& games() { return *games_; }
  SavedGames& savedGames() { return *savedGames_; }
  Analytics& analytics() { return *analytics_; }
  Notifications& notifications() { return *notifications_; }
  ReviewPrompt& review() { return *review_; }
  Ads& ads() { return *ads_; }

  // Every call since the last take, in order, as "Service.operation arguments".
  std::vector<std::string> TakeServiceLog() { return std::exchange(*log_, {}); }
  // The fakes' script; null for services that are not the recording fakes.
  ServiceScript* script() { return scriptable_ ? script_.get() : nullptr; }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
  std::unique_ptr<ServiceScript> script_;  // what the services below answer from
  bool scriptable_;
  std::unique_ptr<GameServices> games_;
  std::unique_ptr<SavedGames> savedGames_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Notifications> notifications_;
  std::unique_ptr<ReviewPrompt> review_;
  std::unique_ptr<Ads> ads_;
};

// The recording fakes the headless driver and the tests use (the engine's default).
std::unique_ptr<Services> MakeRecordingServices(Engine& engine);

// The desktop's stand-ins: saved games are files `<dataDir>/saves/<name>.save`, replaced
// atomically, that need no sign-in; a name other than 1 to 64 of A-Z a-z 0-9 _ - fails with
// BadInputError. A read never changes the file; one over 1 MiB, or that is not a regular file,
// fails with InternalError and one debug line naming it. The rest answer as the fakes do
// unscripted (the player is signed in once SignIn completes, nothing fails, nothing is ever
// opened) and echo each call to the debug log; the analytics dependency check answers
// Available from a worker thread, handed to the main loop (Engine::mainThreadQueue).
std::unique_ptr<Services> MakeDesktopServices(Engine& engine, const std::string& dataDir);

// `fn` wrapped to do nothing once `owner`'s object is gone: for completions that call back
// into the component that asked.
template <class F>
auto WhileAlive(Component& owner, F fn) {
  Engine* engine = &owner.engine();
  std::uint64_t id = owner.object().id();
  return [engine, id, fn = std::move(fn)](auto&&... args) mutable {
    if (engine->scene() && engine->scene()->ById(id)) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace pf
