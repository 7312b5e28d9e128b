/*
 * Builds the set of outside services a game talks to: sign-in and scores, saved games, analytics,
 * notifications, review prompts and ads. What is recorded goes into one shared call log and, for
 * the desktop set, also into the engine's debug log. The fakes take their answers and planned
 * failures from a ServiceScript, which also keeps state such as the signed-in flag; the desktop
 * set swaps in saved games that live in real files. Results come back through callbacks posted for
 * a later frame, except where a method returns its value or throws. MakeServices puts either set
 * together.
 */
#include "platform/Services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace pf {

// ServiceStatusNamed compares against these texts, so a change here also changes which names it
// accepts. The last return covers a value outside the enumeration.
const char* ServiceStatusName(ServiceStatus status) {
  switch (status) {
    case ServiceStatus::Success: return "Success";
    case ServiceStatus::InternalError: return "InternalError";
    case ServiceStatus::AuthenticationError: return "AuthenticationError";
    case ServiceStatus::TimeoutError: return "TimeoutError";
    case ServiceStatus::BadInputError: return "BadInputError";
  }
  return "InternalError";
}

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

const char* AdNetworkName(AdNetwork network) {
  return network == AdNetwork::First ? "first" : "second";
}

std::optional<ServiceStatus> ServiceStatusNamed(std::string_view name) {
  // The list is kept by hand: a status left out of it would not be found by its name.
  for (ServiceStatus status : {ServiceStatus::Success, ServiceStatus::InternalError,
                               ServiceStatus::AuthenticationError, ServiceStatus::TimeoutError,
                               ServiceStatus::BadInputError})
    if (name == ServiceStatusName(status)) return status;
  return std::nullopt;
}

std::optional<DependencyStatus> DependencyStatusNamed(std::string_view name) {
  for (DependencyStatus status :
       {DependencyStatus::Available, DependencyStatus::UnavailableDisabled,
        DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdateRequired,
        DependencyStatus::UnavailableOther})
    if (name == DependencyStatusName(status)) return status;
  return std::nullopt;
}

// TakeFailure does not consult this list, so a new operation that takes planned failures has to be
// entered here with exactly the same text.
bool ServiceScript::CanFail(std::string_view operation) {
  // Every operation the fakes below take a planned failure for.
  static constexpr std::string_view kFallible[] = {
      "GameServices.signIn", "GameServices.reportScore", "SavedGames.open",
      "SavedGames.read",     "SavedGames.commit",        "Analytics.checkDependencies",
      "Analytics.logLogin",  "Analytics.logEvent"};
  return std::find(std::begin(kFallible), std::end(kFallible), operation) != std::end(kFallible);
}

void ServiceScript::FailNext(std::string operation, ServiceStatus status) {
  failures_.emplace_back(std::move(operation), status);
}

std::optional<ServiceStatus> ServiceScript::TakeFailure(const std::string& operation) {
  // The first plan that fits is used, and one with an empty operation fits any call. With plans
  // for "SavedGames.read" and then for any operation, a sign-in takes the second and leaves the
  // first waiting.
  auto it = std::find_if(failures_.begin(), failures_.end(), [&](const auto& f) {
    return f.first.empty() || f.first == operation;
  });
  if (it == failures_.end()) return std::nullopt;
  ServiceStatus status = it->second;
  failures_.erase(it);
  return status;
}

void ServiceScript::OpenNotification(bool remote, std::string actionId, bool inForeground) {
  OpenedNotification opened{std::move(actionId), inForeground};
  // The weak pointer tells whether the script still exists when the completion comes due; without
  // it, this could point to a destroyed script. Handlers are looked up then, so one subscribed in
  // the meantime is called too.
  engine->PostCompletion(std::max(1, latency), [this, alive = std::weak_ptr<int>(alive_),
                                                remote, opened] {
    if (alive.expired()) return;
    // A handler may unsubscribe: walk a copy.
    auto handlers = subscribers;
    // A handler that is unsubscribed by an earlier one during this walk still receives this
    // notification, because the copy keeps it.
    for (auto& [id, pair] : handlers) {
      const auto& handler = remote ? pair.second : pair.first;
      if (handler) handler(opened);
    }
  });
}

Services::Services(std::unique_ptr<GameServices> games, std::unique_ptr<SavedGames> savedGames,
                   std::unique_ptr<Analytics> analytics,
                   std::unique_ptr<Notifications> notifications,
                   std::unique_ptr<ReviewPrompt> review, std::unique_ptr<Ads> ads,
                   std::shared_ptr<std::vector<std::string>> log,
                   std::unique_ptr<ServiceScript> script, bool scriptable)
    : log_(std::move(log)),
      script_(std::move(script)),
      scriptable_(scriptable),
      games_(std::move(games)),
      savedGames_(std::move(savedGames)),
      analytics_(std::move(analytics)),
      notifications_(std::move(notifications)),
      review_(std::move(review)),
      ads_(std::move(ads)) {}

Services::~Services() = default;

namespace {

using CallLog = std::shared_ptr<std::vector<std::string>>;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Without a precision, to_chars writes the shortest text that reads back as the same double, such
// as 0.1, or 5 for 5.0, in any locale. That is well under 64 characters, so the error result needs
// no test.
std::string Number(double value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string ScheduleLine(const Notification& n) {
  return "Notifications.schedule " + std::to_string(n.delaySeconds) +
         (n.repeatDaily ? " daily " : " once ") + Quoted(n.title) + " " + Quoted(n.body);
}

std::string EventLine(const std::string& name) { return "Analytics.logEvent " + name; }

// What every service here shares: the engine, the call log and, on the desktop, the echo of
// each call to the debug log.
class ServiceBase {
 public:
  ServiceBase(Engine& engine, CallLog log, bool debugEcho)
      : engine_(engine), log_(std::move(log)), echo_(debugEcho) {}

 protected:
  void Record(const std::string& line) {
    log_->push_back(line);
    if (echo_) engine_.log().Write("services: " + line);
  }
  // Posts a completion; it is dropped if this service is replaced before it is due.
  void Later(int frames, std::function<void()> fn) {
    // A latency of 0 or less is raised to 1. The function may hold the service's this pointer, so
    // it runs only while the weak pointer shows the service to be alive.
    engine_.PostCompletion(std::max(1, frames),
                           [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
                             if (!alive.expired()) fn();
                           });
  }

  Engine& engine_;
  CallLog log_;
  bool echo_;
  // The number is not read; only the lifetime counts. Weak copies of this pointer expire when the
  // service is destroyed.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// ---- The recording fakes: answers come from the script. The desktop uses them too, with a
// script of its own and each call echoed to the debug log.

class FakeBase : public ServiceBase {
 public:
  FakeBase(Engine& engine, CallLog log, ServiceScript& script, bool debugEcho)
      : ServiceBase(engine, std::move(log), debugEcho), script_(script) {}

 protected:
  void Later(std::function<void()> fn) { ServiceBase::Later(script_.latency, std::move(fn)); }
  ServiceScript& script_;
};

class FakeGames final : public GameServices, FakeBase {
 public:
  using FakeBase::FakeBase;
  void Activate(bool savedGames, bool debugLog) override {
    Record(std::string("GameServices.activate savedGames=") + (savedGames ? "on" : "off") +
           " debugLog=" + (debugLog ? "on" : "off"));
    script_.activated = true;
  }
  bool IsSignedIn() const override { return script_.signedIn; }
  void SignIn(std::function<void(bool)> done) override {
    Record("GameServices.signIn");
    // TakeFailure comes first, so a planned failure is used up even when signInSucceeds is false.
    // Its status is dropped, as the callback takes only a bool.
    bool ok = !script_.TakeFailure("GameServices.signIn") && script_.signInSucceeds;
    Later([this, ok, done = std::move(done)] {
      // The outcome is fixed at the call, but signedIn changes only now: a score reported in
      // between still fails if the player was signed out.
      if (ok) script_.signedIn = true;
      if (done) done(ok);
    });
  }
  void ReportScore(std::int64_t score, const std::string& leaderboardId,
                   std::function<void(bool)> done) override {
    Record("GameServices.reportScore " + std::to_string(score) + " " + leaderboardId);
    bool ok = !script_.TakeFailure("GameServices.reportScore") && script_.signedIn;
    Later([ok, done = std::move(done)] {
      if (done) done(ok);
    });
  }
  void ShowLeaderboard() override { Record("GameServices.showLeaderboard"); }
  void ShowAchievements() override { Record("GameServices.showAchievements"); }
};

class FakeSavedGames final : public SavedGames, FakeBase {
 public:
  using FakeBase::FakeBase;
  void Open(const std::string& name,
            std::function<void(ServiceStatus, SavedGameHandle)> done) override {
    Record("SavedGames.open " + name);
    ServiceStatus status = Check("SavedGames.open");
    SavedGameHandle handle;
    if (status == ServiceStatus::Success) {
      // Ids count up from 1 and entries stay in open_, so one handle serves for repeated reads and
      // commits, and opening a name twice gives two valid handles.
      handle = {++lastId_, name};
      open_[handle.id] = name;
    }
    Later([status, handle, done = std::move(done)] { done(status, handle); });
  }
  void Read(const SavedGameHandle& game, std::function<void(ServiceStatus, Bytes)> done) override {
    Record("SavedGames.read " + game.name);
    ServiceStatus status = Check("SavedGames.read", &game);
    // The status is settled at the call and the bytes are fetched on completion, so a commit that
    // completes in between is seen. A name with nothing stored gives Success and no bytes.
    Later([this, status, name = game.name, done = std::move(done)] {
      Bytes bytes;
      if (status == ServiceStatus::Success)
        if (auto it = script_.savedGames.find(name); it != script_.savedGames.end())
          bytes = it->second;
      done(status, std::move(bytes));
    });
  }
  void Commit(const SavedGameHandle& game, Bytes bytes,
              std::function<void(ServiceStatus)> done) override {
    Record("SavedGames.commit " + game.name + " " + std::to_string(bytes.size()) + " bytes");
    ServiceStatus status = Check("SavedGames.commit", &game);
    Later([this, status, name = game.name, bytes = std::move(bytes), done = std::move(done)] {
      if (status == ServiceStatus::Success) script_.savedGames[name] = bytes;
      done(status);
    });
  }

 private:
  // A planned failure first, then sign-in, then the handle.
  ServiceStatus Check(const std::string& operation, const SavedGameHandle* game = nullptr) {
    // The plan is used up whether or not the player is signed in. Without a plan, a bad handle
    // while signed out gives AuthenticationError, not BadInputError.
    if (auto failure = script_.TakeFailure(operation)) return *failure;
    if (!script_.signedIn) return ServiceStatus::AuthenticationError;
    if (game && open_.count(game->id) == 0) return ServiceStatus::BadInputError;
    return ServiceStatus::Success;
  }
  std::uint64_t lastId_ = 0;
  std::map<std::uint64_t, std::string> open_;
};

// The fakes answer the dependency check in a later frame; on the desktop (`worker`) a worker
// thread answers, through the engine's queue for other threads.
class FakeAnalytics final : public Analytics, FakeBase {
 public:
  FakeAnalytics(Engine& engine, CallLog log, ServiceScript& script, bool debugEcho, bool worker)
      : FakeBase(engine, std::move(log), script, debugEcho), worker_(worker) {}
  // Destroying a std::thread that is still joinable ends the program.
  ~FakeAnalytics() override { JoinWorkers(); }

  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    Record("Analytics.checkDependencies");
    DependencyStatus status = script_.TakeFailure("Analytics.checkDependencies")
                                  ? DependencyStatus::UnavailableOther
                                  : script_.dependencyStatus;
    if (!worker_) return Later([status, done = std::move(done)] { done(status); });
    JoinWorkers();  // the earlier checks are long done
    // The worker holds the queue and a weak pointer but not this, so it does not touch the
    // service. Whether the service still exists is tested when the queued function runs, not on
    // the worker. mutable lets the thread move done onward.
    workers_.emplace_back([queue = engine_.mainThreadQueue(), alive = std::weak_ptr<int>(alive_),
                           status, done = std::move(done)]() mutable {
      queue->Post([alive, status, done = std::move(done)] {
        if (!alive.expired()) done(status);
      });
    });
  }
  void LogLogin() override { Log("Analytics.logLogin", "Analytics.logLogin"); }
  void LogEvent(const std::string& name) override { Log("Analytics.logEvent", EventLine(name)); }
  void LogEvent(const std::string& name, const std::string& parameter, double value) override {
    Log("Analytics.logEvent", EventLine(name) + " " + parameter + " " + Number(value));
  }
  void LogEvent(const std::string& name, const std::string& parameter,
                const std::string& value) override {
    Log("Analytics.logEvent", EventLine(name) + " " + parameter + " " + value);
  }

 private:
  // The line is recorded before the failure is looked for, so a failed call shows in the log too.
  // These calls have no callback, so the failure reaches the caller as a ServiceError exception.
  void Log(const std::string& operation, const std::string& line) {
    Record(line);
    if (auto failure = script_.TakeFailure(operation))
      throw ServiceError(operation + " failed: " + ServiceStatusName(*failure));
  }
  void JoinWorkers() {
    for (std::thread& t : workers_) t.join();
    workers_.clear();
  }
  bool worker_;
  std::vector<std::thread> workers_;
};

class FakeNotifications final : public Notifications, FakeBase {
 public:
  using FakeBase::FakeBase;
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override {
    Record("Notifications.initialize");
    initialized_ = true;
  }
  void ClearDelivered() override { Record("Notifications.clearDelivered"); }
  void CancelPending() override {
    Record("Notifications.cancelPending");
    script_.pending.clear();
  }
  std::string Schedule(const Notification& n) override {
    Record(ScheduleLine(n));
    std::string id = std::to_string(++lastId_);
    script_.pending.push_back({id, n});
    return id;
  }
  void GetPending(std::function<void(std::vector<PendingNotification>)> done) override {
    Record("Notifications.getPending");
    // The list is copied when the completion is due, so it includes what was scheduled or
    // cancelled after the request.
    Later([this, done = std::move(done)] { done(script_.pending); });
  }
  int Subscribe(OpenedHandler onLocal, OpenedHandler onRemote) override {
    Record("Notifications.subscribe");
    script_.subscribers[++lastSubscription_] = {std::move(onLocal), std::move(onRemote)};
    return lastSubscription_;
  }
  void Unsubscribe(int subscription) override {
    Record("Notifications.unsubscribe");
    script_.subscribers.erase(subscription);
  }

 private:
  bool initialized_ = false;
  int lastId_ = 0;
  int lastSubscription_ = 0;
};

class FakeReview final : public ReviewPrompt, FakeBase {
 public:
  using FakeBase::FakeBase;
  bool MayShow() override {
    Record("Review.mayShow");
    return script_.reviewAllowed;
  }
  void Show() override { Record("Review.show"); }
};

class FakeAds final : public Ads, FakeBase {
 public:
  using FakeBase::FakeBase;
  void Initialize(AdNetwork network, const std::string& appId) override {
    Record(std::string("Ads.initialize ") + AdNetworkName(network) + " " + appId);
  }
  void LoadRewardedVideo(const std::string& adUnitId, const std::string& testDeviceId) override {
    Record("Ads.loadRewardedVideo " + adUnitId + " testDevice=" + testDeviceId);
  }
  void CreateBanner(const std::string& adUnitId, const std::string& testDeviceId) override {
    Record("Ads.createBanner " + adUnitId + " bottom testDevice=" + testDeviceId);
  }
  void HideBanner() override { Record("Ads.hideBanner"); }
};

// ---- The desktop's saved games.

// A saved-game name that can only ever name a file directly inside the saves directory.
bool ValidSaveName(const std::string& name) {
  // With neither dot nor slash allowed, "../x" and "a/b" are refused while "slot_1" passes. The
  // limit of 64 leaves room for the endings .save and .tmp added later.
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
  });
}

// Writes `bytes` to a temporary file beside `path`, syncs it and renames it over `path`, so a
// crash leaves either the old bytes or the new ones. Returns an error text, empty on success.
std::string ReplaceFile(const std::filesystem::path& path, const Bytes& bytes) {
  // In the same directory, and so normally on the same file system, which rename needs in order to
  // replace the file in one step.
  const std::string tmp = path.string() + ".tmp";
  ::unlink(tmp.c_str());
  // A leftover from an earlier crash has just been removed, so O_EXCL can insist on creating a new
  // file.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return std::string("cannot create ") + tmp + ": " + std::strerror(errno);
  std::string error;
  std::size_t done = 0;
  while (error.empty() && done < bytes.size()) {
    // write may take fewer bytes than asked: if 4096 of 10000 are taken, the next turn starts at
    // 4096 with 5904 left. With no bytes the loop is skipped and an empty file results.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = std::string("cannot write ") + tmp + ": " + std::strerror(errno);
    else done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // a file whose contents were not written.
  if (error.empty() && ::fsync(fd) != 0)
    error = std::string("cannot sync ") + tmp + ": " + std::strerror(errno);
  // close stands first in the test so that the descriptor is released after a failure too, while
  // the first error text is kept.
  if (::close(fd) != 0 && error.empty())
    error = std::string("cannot close ") + tmp + ": " + std::strerror(errno);
  if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
    error = std::string("cannot replace ") + path.string() + ": " + std::strerror(errno);
  // A failure up to here leaves the file at path with its old contents; only the temporary one is
  // removed.
  if (!error.empty()) {
    ::unlink(tmp.c_str());
    return error;
  }
  // The rename itself is durable once the directory is synced.
  int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

// The most bytes a saved game's file may hold to be read: the game's texts are far smaller.
constexpr std::size_t kSavedGameReadLimit = std::size_t{1} << 20;

// Reads the file at `path` into `bytes` (none when there is no file), opened for reading only.
// A file over kSavedGameReadLimit bytes, or anything but a regular file, is not read. Returns
// an error text naming the file, empty on success.
std::string ReadSavedFile(const std::filesystem::path& path, Bytes& bytes) {
  const std::string cannot = "cannot read " + path.string() + ": ";
  // Non-blocking, so that a pipe in the file's place cannot hang the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // A missing file counts as success with nothing read, which is what a name that was opened but
  // not yet committed gives.
  if (fd < 0) return errno == ENOENT ? std::string() : cannot + std::strerror(errno);
  std::string error;
  struct stat st {};
  // Asks about the open descriptor, not the path, so the check and the reads concern the same
  // file.
  if (::fstat(fd, &st) != 0) {
    error = cannot + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = cannot + "not a regular file";
  } else {
    bytes.resize(kSavedGameReadLimit + 1);  // one more, to see a file that grew past the limit
    std::size_t done = 0;
    while (error.empty() && done < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = cannot + std::strerror(errno);
      else if (n == 0) break;
      else done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
  }
  ::close(fd);
  // The limit is 1048576 bytes: a file of exactly that size passes, while byte 1048577, for which
  // the buffer has room, shows that the file is too large.
  if (error.empty() && bytes.size() > kSavedGameReadLimit)
    error = cannot + "larger than the 1 MiB a saved game may hold";
  if (!error.empty()) bytes.clear();
  return error;
}

// Saved games kept as one file per name under the saves directory. There is no sign-in and no
// script here: calls fail on a bad name, an unknown handle or an error from the file system.
class DesktopSavedGames final : public SavedGames, ServiceBase {
 public:
  DesktopSavedGames(Engine& engine, CallLog log, const std::string& dataDir)
      : ServiceBase(engine, std::move(log), true),
        dir_(std::filesystem::path(dataDir) / "saves") {}

  void Open(const std::string& name,
            std::function<void(ServiceStatus, SavedGameHandle)> done) override {
    Record("SavedGames.open " + name);
    ServiceStatus status = ServiceStatus::Success;
    // create_directories returns false when the directory is already there, so ec is what tells a
    // failure apart. A bad name is refused before the disk is touched.
    std::error_code ec;
    if (!ValidSaveName(name)) {
      status = Fail(ServiceStatus::BadInputError, "the saved-game name \"" + name +
                                                      "\" is not 1 to 64 of A-Z a-z 0-9 _ -");
    } else if (std::filesystem::create_directories(dir_, ec); ec) {
      status = Fail(ServiceStatus::InternalError,
                    "cannot create " + dir_.string() + ": " + ec.message());
    }
    SavedGameHandle handle;
    if (status == ServiceStatus::Success) {
      handle = {++lastId_, name};
      open_[handle.id] = name;
    }
    Later(1, [status, handle, done = std::move(done)] { done(status, handle); });
  }

  void Read(const SavedGameHandle& game, std::function<void(ServiceStatus, Bytes)> done) override {
    Record("SavedGames.read " + game.name);
    bool known = Known(game);
    Later(1, [this, known, game, done = std::move(done)] {
      if (!known) return done(ServiceStatus::BadInputError, {});
      Bytes bytes;
      std::string error = ReadSavedFile(PathOf(game), bytes);
      // ServiceStatus carries no text, so Fail writes the reason to the debug log before the
      // caller gets the bare status.
      if (!error.empty()) return done(Fail(ServiceStatus::InternalError, error), {});
      done(ServiceStatus::Success, std::move(bytes));
    });
  }

  void Commit(const SavedGameHandle& game, Bytes bytes,
              std::function<void(ServiceStatus)> done) override {
    Record("SavedGames.commit " + game.name + " " + std::to_string(bytes.size()) + " bytes");
    bool known = Known(game);
    Later(1, [this, known, game, bytes = std::move(bytes), done = std::move(done)] {
      if (!known) return done(ServiceStatus::BadInputError);
      std::string error = ReplaceFile(PathOf(game), bytes);
      done(error.empty() ? ServiceStatus::Success : Fail(ServiceStatus::InternalError, error));
    });
  }

 private:
  // Both id and name must match what Open stored; a handle with a changed name is refused.
  bool Known(const SavedGameHandle& game) const {
    auto it = open_.find(game.id);
    return it != open_.end() && it->second == game.name;
  }
  std::filesystem::path PathOf(const SavedGameHandle& game) const {
    // Uses the stored name, which passed ValidSaveName in Open. The call to at throws for an
    // unknown id, so Known must be asked first.
    return dir_ / (open_.at(game.id) + ".save");
  }
  ServiceStatus Fail(ServiceStatus status, const std::string& why) {
    engine_.log().Write("services: saved games: " + why);
    return status;
  }

  std::filesystem::path dir_;
  std::uint64_t lastId_ = 0;
  std::map<std::uint64_t, std::string> open_;
};

}  // namespace

namespace {

// A null dataDir gives the recording set: fake saved games, no echo, dependency answers without a
// thread, and scriptable true. With a directory the four choices are reversed together.
std::unique_ptr<Services> MakeServices(Engine& engine, const std::string* dataDir) {
  auto log = std::make_shared<std::vector<std::string>>();
  auto script = std::make_unique<ServiceScript>(engine);
  // Taken before script is moved into Services; the object itself does not move, so the services
  // can hold this reference.
  ServiceScript& s = *script;
  bool echo = dataDir != nullptr;
  std::unique_ptr<SavedGames> saves;
  if (dataDir)
    saves = std::make_unique<DesktopSavedGames>(engine, log, *dataDir);
  else
    saves = std::make_unique<FakeSavedGames>(engine, log, s, false);
  // The services get copies of the same shared pointer, so the log shows calls to different
  // services in the order they were made.
  return std::make_unique<Services>(
      std::make_unique<FakeGames>(engine, log, s, echo), std::move(saves),
      std::make_unique<FakeAnalytics>(engine, log, s, echo, /*worker=*/echo),
      std::make_unique<FakeNotifications>(engine, log, s, echo),
      std::make_unique<FakeReview>(engine, log, s, echo),
      std::make_unique<FakeAds>(engine, log, s, echo), log, std::move(script), !dataDir);
}

}  // namespace

std::unique_ptr<Services> MakeRecordingServices(Engine& engine) {
  return MakeServices(engine, nullptr);
}

// The pointer is used only during this call, as the directory path is copied into dir_.
std::unique_ptr<Services> MakeDesktopServices(Engine& engine, const std::string& dataDir) {
  return MakeServices(engine, &dataDir);
}

}  // namespace pf
