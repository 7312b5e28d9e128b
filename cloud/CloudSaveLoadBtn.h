#pragma once
// The cloud buttons of the play scene: saves the player's progress as the cloud save text
// (cloud/CloudSaveText.h) through the saved-game adapter, loads it back into the game state,
// and previews seven values of the saved text on the load panel `CloudLoadPanel` and the
// saved-data check panel `SaveDataCheckPanel`.
//
// The message box says that a save or load has begun, and then whether it succeeded: the
// outcome's message shows 1.5 s (save) or 3 s (load) after the press, or when the outcome
// arrives if that is later. A load writes all of the text or nothing; right after a load is
// written, `LoadCoolTime` restarts the countdowns and buffs that the loaded values hold.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cloud/CloudSaveText.h"
#include "cloud/PlayCloudDataManager.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

class CloudSaveLoadBtn : public pf::Component {
 public:
  // Scene references, set by the scene builder.
  pf::Object* CloudLoadPanel = nullptr;
  pf::Object* SaveDataCheckPanel = nullptr;
  pf::Text* DataInfoText = nullptr;
  pf::Text* SaveDataCheckText = nullptr;

  // The preview: the values of the last preview read; 0 until one has ended.
  double goldTemp = 0;
  std::int32_t gemTemp = 0;
  std::int64_t addPowerTemp = 0;
  std::int64_t handHpTemp = 0;
  std::int64_t handHpRestoreTemp = 0;
  std::int64_t ciriticalPowerTemp = 0;
  std::int32_t criticalPercentageTemp = 0;

  // The ten blocks of the last save (kCloudBlocks).
  std::string value, condition, thingInfo01, thingInfo02, thingInfo03, thingInfo04,
      thingInfo05, thingInfo06, thingInfo07, thingInfo08;

  void Awake() override;   // registers the operations
  void Update() override;  // rewrites both preview texts

  // The save button: `MessagegSaving`, the click cue, the text built from the game state and
  // handed to the adapter; then the save's message. A game state the reader would refuse is
  // not saved (one debug line) and fails.
  void CloudSave();
  // Builds the ten blocks into their fields; false (one debug line) when the text they make
  // would not read back.
  bool DataToStringRe();

  // The load button: `MessagegLoading`, the click cue, a read through the adapter into the
  // full reader; then the load's message. `LoadCoolTime` follows a load that was written.
  void CloudLoadRe();
  // The full reader: writes every value of `text` into the game state, or nothing (no text,
  // or a malformed one: one debug line with the position and the form expected). True when
  // it wrote.
  bool ReadCloudText(const CloudText& text);
  // Restarts, in this order, the challenge cool-time countdown, the power buff's and auto
  // breaking's checks and the free-gem countdown, each through its registered operation; an
  // operation that is not registered is skipped.
  void LoadCoolTime();

  // Panels: the two openers start a preview read, show their panel and play the click cue;
  // the closers hide theirs and play it.
  void CloudLoadPanelOpen();
  void CloudLoadPanelOff();
  void SaveDataCheckPanelOpen();
  void SaveDataCheckPanelOff();
  // Starts a preview read through the adapter.
  void SaveDataCheck();
  // The preview reader: the gold, gems and five levels of `text` into the preview fields, in
  // that order, each by the text's number format; the reading stops at the first position
  // that is missing or does not parse. No text changes nothing.
  void ReadPreview(const CloudText& text);

  // The preview text of both panels by `LanguageSetting` (1 Korean, 2 English); nullopt for
  // any other value.
  std::optional<std::string> PreviewText() const;

 private:
  // One press of save or load: its message shows once both its delay has passed and its
  // outcome is known.
  struct Press {
    bool due = false;
    std::optional<bool> succeeded;
    bool loaded = false;  // a load: the text was written
    bool shown = false;
  };
  enum class Action { Save, Load };
  // The press's message, complete or failed, once both its delay ("SaveMessage" 1.5 s,
  // "LoadMessage" 3 s) has passed and its outcome is known.
  void MessageWhenReady(const std::shared_ptr<Press>& press, Action action);
  void ShowPanel(pf::Object* panel, bool open);
  std::array<std::string*, kCloudBlocks.size()> BlockFields();  // in block order
  CloudSaveText& SaveText();  // the text bound to the game state, on first use
  void ClickCue();
  void Debug(const std::string& line);

  std::unique_ptr<CloudSaveText> text_;
};

}  // namespace tb
