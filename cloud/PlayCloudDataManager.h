#pragma once
// The saved-game adapter: the one way to the player's saved game "game_save_data" on the
// game-services platform, which holds the cloud save text as its UTF-8 bytes, nothing added.
// It shows nothing; it reports to the debug log and to its callers.
#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Routine.h"
#include "platform/Services.h"

namespace tb {

// A cloud text, or nothing.
using CloudText = std::optional<std::string>;

// How one save or load ended, as its caller is told.
struct CloudOutcome {
  enum class Kind {
    Saved,      // the text was committed
    Loaded,     // a text was read and handed to the data callback
    NoData,     // the saved game holds no bytes
    SignedOut,  // refused: no player is signed in (a sign-in was asked)
    Busy,       // refused: another save or load is under way
    Failed,     // the platform failed: `status` names its status
  };
  Kind kind = Kind::Failed;
  std::string status;  // the platform's status name when Failed, else empty

  bool succeeded() const { return kind == Kind::Saved || kind == Kind::Loaded; }
  bool operator==(const CloudOutcome&) const = default;
};

class PlayCloudDataManager : public pf::Component {
 public:
  using DataCallback = std::function<void(CloudText)>;
  using OutcomeCallback = std::function<void(const CloudOutcome&)>;

  static constexpr const char* m_saveFileName = "game_save_data";

  // The scene's adapter: the one found in the loaded scene, else a new object
  // "PlayGameCloudData" carrying one. Throws std::logic_error when no scene is loaded.
  static PlayCloudDataManager& Instance(pf::Engine& engine);

  void Awake() override;  // activates the platform: saved games on, its debug log off
  void OnDestroy() override;

  bool isAuthenticated() const;  // the platform reports a signed-in player
  // From the start of a save or load until the platform's last completion for it.
  bool isProcessing() const { return isProcessing_; }
  // The text last handed to SaveToCloud or last read in this run; nothing at first.
  const CloudText& loadedData() const { return loadedData_; }

  // Asks the platform to sign the player in; the outcome is not observed.
  void Login();

  // Starts writing `text` to the saved game. Signed out it only calls Login; busy it does
  // nothing. `onOutcome` hears Saved, SignedOut, Busy or Failed once, in a later frame.
  void SaveToCloud(const std::string& text, OutcomeCallback onOutcome = nullptr);

  // Starts reading the saved game. Signed out or busy it only calls Login and `callback` is
  // never called; otherwise `callback` gets the text read, or nothing when the read failed or
  // found no bytes, in the frame the read ends or the next. `onOutcome` hears Loaded, NoData,
  // SignedOut, Busy or Failed once, in a later frame and after `callback`. Neither is called
  // once this component is gone.
  void LoadFromCloud(DataCallback callback, OutcomeCallback onOutcome = nullptr);

 private:
  static PlayCloudDataManager* instance;

  pf::Routine LoadFromCloudRoutin(DataCallback callback, OutcomeCallback onOutcome);
  void OnFileOpenToSave(pf::ServiceStatus status, const pf::SavedGameHandle& game,
                        const std::string& text, OutcomeCallback onOutcome);
  void OnGameSave(pf::ServiceStatus status, const OutcomeCallback& onOutcome);
  void OnFileOpenToLoad(pf::ServiceStatus status, const pf::SavedGameHandle& game);
  void OnGameLoad(pf::ServiceStatus status, const pf::Bytes& bytes);
  void ProcessCloudData(const pf::Bytes& bytes);

  // Ends the operation under way as the platform's failure `status`, after `warning`.
  CloudOutcome Fail(const std::string& warning, pf::ServiceStatus status);
  // Tells `onOutcome` in the next frame, unless this component is gone by then.
  void ReportLater(OutcomeCallback onOutcome, CloudOutcome outcome);
  void Debug(const std::string& line);

  bool isProcessing_ = false;
  CloudText loadedData_;
  // The load under way: what its routine hands its callback and its caller.
  CloudText readText_;
  CloudOutcome readOutcome_;
};

}  // namespace tb
