/*
 * Runs one save or load at a time against the platform's saved game, as a chain of completions. A
 * save goes through Open and Commit and reports from its last completion; a load goes through Open
 * and Read and leaves its result in `readText_` and `readOutcome_`, which a waiting routine hands
 * out. `isProcessing_` is the lock both share: it is set before Open, and each ending has to clear
 * it, or later calls are refused as Busy and a waiting load never finishes. The saved-game
 * completions are wrapped in WhileAlive, so they do not run on a destroyed component.
 */
#include "cloud/PlayCloudDataManager.h"

#include <stdexcept>
#include <utility>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace tb {

namespace {

// The saved game holds the text's UTF-8 bytes as they are; the reader of the text judges them.
pf::Bytes StringToBytes(const std::string& text) { return pf::Bytes(text.begin(), text.end()); }
// Built from the whole range, so a zero byte inside the data does not cut the text short.
std::string BytesToString(const pf::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

bool Succeeded(pf::ServiceStatus status) { return status == pf::ServiceStatus::Success; }

}  // namespace

PlayCloudDataManager* PlayCloudDataManager::instance = nullptr;

// The found or created adapter is kept in `instance`, so the scene is searched only while that is
// null.
PlayCloudDataManager& PlayCloudDataManager::Instance(pf::Engine& engine) {
  if (!instance) {
    pf::Scene* scene = engine.scene();
    if (!scene) throw std::logic_error("PlayCloudDataManager::Instance: no scene is loaded");
    instance = scene->FindComponent<PlayCloudDataManager>();
    if (!instance) instance = scene->Create("PlayGameCloudData")->Add<PlayCloudDataManager>();
  }
  return *instance;
}

void PlayCloudDataManager::Awake() {
  engine().services().games().Activate(/*savedGames=*/true, /*debugLog=*/false);
  Expose("PlayCloudDataManager.Login", [this] { Login(); });
}

void PlayCloudDataManager::OnDestroy() {
  // Only the cached adapter clears the pointer; destroying another one leaves it valid. Once
  // cleared, the next Instance call searches the scene again.
  if (instance == this) instance = nullptr;
}

bool PlayCloudDataManager::isAuthenticated() const {
  // Asked afresh at each call, so a sign-in that completes after a refused save is seen by the
  // next attempt.
  return engine().services().games().IsSignedIn();
}

void PlayCloudDataManager::Login() {
  engine().services().games().SignIn([](bool) {});
}

void PlayCloudDataManager::SaveToCloud(const std::string& text, OutcomeCallback onOutcome) {
  if (!isAuthenticated()) {
    Login();
    return ReportLater(std::move(onOutcome), {CloudOutcome::Kind::SignedOut, {}});
  }
  // One operation at a time: a save that started now could end inside a waiting load.
  if (isProcessing_) return ReportLater(std::move(onOutcome), {CloudOutcome::Kind::Busy, {}});
  // Set before the platform answers, so `loadedData` holds this text even if the save then fails;
  // a refused save leaves it alone.
  loadedData_ = text;
  isProcessing_ = true;
  // The save commits its own text, whatever `loadedData` holds when the open ends.
  engine().services().savedGames().Open(
      m_saveFileName,
      pf::WhileAlive(*this, [this, text, onOutcome = std::move(onOutcome)](
                                pf::ServiceStatus status, pf::SavedGameHandle game) {
        OnFileOpenToSave(status, game, text, onOutcome);
      }));
}

// On success the lock stays held for the commit, and OnGameSave releases it. On failure Fail has
// already released it when `onOutcome` runs.
void PlayCloudDataManager::OnFileOpenToSave(pf::ServiceStatus status,
                                            const pf::SavedGameHandle& game,
                                            const std::string& text, OutcomeCallback onOutcome) {
  if (!Succeeded(status)) {
    CloudOutcome outcome = Fail("Error opening Saved Game", status);
    if (onOutcome) onOutcome(outcome);
    return;
  }
  engine().services().savedGames().Commit(
      game, StringToBytes(text),
      pf::WhileAlive(*this, [this, onOutcome = std::move(onOutcome)](pf::ServiceStatus done) {
        OnGameSave(done, onOutcome);
      }));
}

void PlayCloudDataManager::OnGameSave(pf::ServiceStatus status, const OutcomeCallback& onOutcome) {
  CloudOutcome outcome{CloudOutcome::Kind::Saved, {}};
  if (!Succeeded(status)) outcome = Fail("Error Saving", status);
  // Released before the callback, so that the callback can start the next save or load without
  // being refused as Busy.
  isProcessing_ = false;
  if (onOutcome) onOutcome(outcome);
}

void PlayCloudDataManager::LoadFromCloud(DataCallback callback, OutcomeCallback onOutcome) {
  if (!isAuthenticated() || isProcessing_) {
    CloudOutcome::Kind refusal =
        isAuthenticated() ? CloudOutcome::Kind::Busy : CloudOutcome::Kind::SignedOut;
    Login();
    return ReportLater(std::move(onOutcome), {refusal, {}});
  }
  // Its first two steps run now: a second load in this frame already finds it busy.
  StartRoutine("LoadFromCloudRoutin", LoadFromCloudRoutin(std::move(callback), std::move(onOutcome)));
}

pf::Routine PlayCloudDataManager::LoadFromCloudRoutin(DataCallback callback,
                                                      OutcomeCallback onOutcome) {
  isProcessing_ = true;
  // Cleared so that a load that fails or finds no bytes hands over nothing, not the text of the
  // load before it.
  readText_.reset();
  readOutcome_ = {};
  Debug("Loading game progress from the cloud.");
  engine().services().savedGames().Open(
      m_saveFileName,
      pf::WhileAlive(*this, [this](pf::ServiceStatus status, pf::SavedGameHandle game) {
        OnFileOpenToLoad(status, game);
      }));
  while (isProcessing_) co_await pf::NextFrame{};
  // Copies: the callback may start the next load.
  CloudText text = readText_;
  // Taken before `callback` runs, because a load started there resets `readOutcome_` at once.
  CloudOutcome outcome = readOutcome_;
  if (callback) callback(std::move(text));
  if (onOutcome) onOutcome(outcome);
}

void PlayCloudDataManager::OnFileOpenToLoad(pf::ServiceStatus status,
                                            const pf::SavedGameHandle& game) {
  // A failed open calls no one from here: Fail clears the lock, which lets the waiting routine
  // leave its loop and report `readOutcome_`.
  if (!Succeeded(status)) {
    readOutcome_ = Fail("Error opening Saved Game", status);
    return;
  }
  engine().services().savedGames().Read(
      game, pf::WhileAlive(*this, [this](pf::ServiceStatus done, pf::Bytes bytes) {
        OnGameLoad(done, bytes);
      }));
}

void PlayCloudDataManager::OnGameLoad(pf::ServiceStatus status, const pf::Bytes& bytes) {
  if (Succeeded(status))
    ProcessCloudData(bytes);
  else
    readOutcome_ = Fail("Error Saving", status);
  // Needed for the success path, since ProcessCloudData leaves the lock alone; after Fail it is
  // already clear.
  isProcessing_ = false;
}

void PlayCloudDataManager::ProcessCloudData(const pf::Bytes& bytes) {
  // An empty saved game leaves `loadedData_` as it was, while the caller gets no text and the
  // outcome NoData, which does not count as succeeded.
  if (bytes.empty()) {
    Debug("No Data saved to the cloud");
    readOutcome_ = {CloudOutcome::Kind::NoData, {}};
    return;
  }
  loadedData_ = BytesToString(bytes);
  readText_ = loadedData_;
  readOutcome_ = {CloudOutcome::Kind::Loaded, {}};
}

CloudOutcome PlayCloudDataManager::Fail(const std::string& warning, pf::ServiceStatus status) {
  Debug(warning + pf::ServiceStatusName(status));
  isProcessing_ = false;
  return {CloudOutcome::Kind::Failed, pf::ServiceStatusName(status)};
}

// Keeps a refusal from reaching the caller inside its own SaveToCloud or LoadFromCloud call.
// Without a callback nothing is posted.
void PlayCloudDataManager::ReportLater(OutcomeCallback onOutcome, CloudOutcome outcome) {
  if (!onOutcome) return;
  engine().PostCompletion(1, pf::WhileAlive(*this, [onOutcome = std::move(onOutcome),
                                                    outcome = std::move(outcome)] {
                            onOutcome(outcome);
                          }));
}

void PlayCloudDataManager::Debug(const std::string& line) { engine().log().Write(line); }

}  // namespace tb
