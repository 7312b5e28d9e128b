/*
 * Saves the game data to the cloud, loads it back, and shows a preview of the stored copy on two
 * panels. A save turns the data into text blocks, joins them and sends them; a load hands the
 * received text to the same CloudSaveText and then restarts the timed features. Both report
 * through a `Press` shared by the cloud callbacks and a timer, and the result message waits for
 * both sides. The preview fetches the text separately and parses a few positions into the `Temp`
 * fields, leaving the game data alone; Update writes those fields to the screen.
 */
#include "cloud/CloudSaveLoadBtn.h"

#include <array>
#include <utility>

#include "modes/ChallangeMananger.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/NumberText.h"

namespace tb {

namespace {

// A floor, not a timeout: a save answered after 0.4 s is reported at 1.5 s, one answered after 2 s
// at 2 s.
constexpr double kSaveMessageDelay = 1.5;  // seconds from the press
constexpr double kLoadMessageDelay = 3;    // seconds from the press

// The operations `LoadCoolTime` restarts, in order.
constexpr const char* kRestarts[] = {
    "ChallangeMananger.ChallangeCoolTimeCountStartCoroutine",
    "BuffBtnManager.IsBuffPowerCheck",
    "BuffBtnManager.IsBuffAutoCheck",
    "AdsMeditationManager.MeditationCoolTimeRestart",
};

// The message box, found by its tag at the moment of use.
ChallangeMananger* MessageBox(pf::Scene& scene) {
  // Null when the tag or the component is not found, so callers test the result before using it.
  pf::Object* o = scene.FindWithTag("challangeManager");
  return o ? o->Get<ChallangeMananger>() : nullptr;
}

// The preview's positions, in reading order.
constexpr int kGoldAt = 7, kGemAt = 6, kCriticalPercentageLvAt = 29;
// The last position, 559, is the highest that `kPreviewPieces` lets through; a higher one needs a
// larger limit.
constexpr int kLevelsAt[] = {556, 557, 558, 559};
constexpr int kPreviewPieces = 560;  // enough pieces for every preview position

// The preview text: each label, then its value (gold, gems, then the five levels).
struct PreviewLabel {
  const char* korean;
  const char* english;
};
// A label also closes the line before it: the Korean gem label starts with the unit of the gold
// value. The order must match `values` in PreviewText, and moving an entry moves its neighbour's
// unit.
constexpr PreviewLabel kPreviewLabels[] = {
    {"저장된 주요 데이터입니다.\n(갱신되기까지 5초정도 걸립니다)\n골드: ",
     "Saved data information\n(It takes about 5 seconds to update)\nGold: "},
    {"원\n보석: ", "\nGem: "},
    {"개\n파워Lv: ", "\nPower Lv: "},
    {"\n체력Lv: ", "\nHP Lv: "},
    {"\n회복력Lv ", "\nRestore HP Lv "},
    {"\n치명타파워Lv: ", "\nCritical Power Lv: "},
    {"\n치명타확률Lv: ", "\nCritical Chance Lv: "},
};

}  // namespace

void CloudSaveLoadBtn::Awake() {
  struct Op {
    const char* name;
    void (CloudSaveLoadBtn::*fn)();
  };
  static constexpr Op kOps[] = {
      {"CloudSave", &CloudSaveLoadBtn::CloudSave},
      {"CloudLoadRe", &CloudSaveLoadBtn::CloudLoadRe},
      {"LoadCoolTime", &CloudSaveLoadBtn::LoadCoolTime},
      {"CloudLoadPanelOpen", &CloudSaveLoadBtn::CloudLoadPanelOpen},
      {"CloudLoadPanelOff", &CloudSaveLoadBtn::CloudLoadPanelOff},
      {"SaveDataCheckPanelOpen", &CloudSaveLoadBtn::SaveDataCheckPanelOpen},
      {"SaveDataCheckPanelOff", &CloudSaveLoadBtn::SaveDataCheckPanelOff},
      {"SaveDataCheck", &CloudSaveLoadBtn::SaveDataCheck},
  };
  for (const Op& op : kOps) {
    auto fn = op.fn;
    Expose(std::string("CloudSaveLoadBtn.") + op.name, [this, fn] { (this->*fn)(); });
  }
  // Kept out of the table because it returns a bool, which does not fit the table's `void` member
  // pointers; the lambda drops the result.
  Expose("CloudSaveLoadBtn.DataToStringRe", [this] { DataToStringRe(); });
}

// ---- Saving ----

void CloudSaveLoadBtn::CloudSave() {
  if (ChallangeMananger* box = MessageBox(scene())) box->MessagegSaving();
  ClickCue();
  // One state for each press, held by both lambdas, so a late answer to an earlier press cannot
  // mark a newer one as finished.
  auto press = std::make_shared<Press>();
  if (DataToStringRe()) {
    CloudBlocks blocks;
    for (std::size_t b = 0; b < blocks.size(); ++b) blocks[b] = *BlockFields()[b];
    PlayCloudDataManager::Instance(engine()).SaveToCloud(
        CloudSaveText::Join(blocks),
        pf::WhileAlive(*this, [this, press](const CloudOutcome& outcome) {
          press->succeeded = outcome.succeeded();
          MessageWhenReady(press, Action::Save);
        }));
  } else {
    // Nothing is sent, but the outcome is known at once, so the timer below still shows the
    // failure message.
    press->succeeded = false;
  }
  Invoke("SaveMessage", kSaveMessageDelay, [this, press] {
    press->due = true;
    MessageWhenReady(press, Action::Save);
  });
}

// Refills the block fields even when the text is refused; the return value alone tells whether
// they may be sent.
bool CloudSaveLoadBtn::DataToStringRe() {
  CloudBlocks blocks;
  std::optional<std::string> fault = SaveText().Write(blocks);
  for (std::size_t b = 0; b < blocks.size(); ++b) *BlockFields()[b] = std::move(blocks[b]);
  if (fault) Debug("Cloud save refused, the game data would not load back: " + *fault);
  return !fault;
}

// The order is that of the blocks in CloudSaveText, since both callers pair fields and blocks by
// index. Swapping two entries would put a block's text into the wrong field.
std::array<std::string*, kCloudBlocks.size()> CloudSaveLoadBtn::BlockFields() {
  return {&value,       &condition,   &thingInfo01, &thingInfo02, &thingInfo03,
          &thingInfo04, &thingInfo05, &thingInfo06, &thingInfo07, &thingInfo08};
}

// ---- Loading ----

void CloudSaveLoadBtn::CloudLoadRe() {
  if (ChallangeMananger* box = MessageBox(scene())) box->MessagegLoading();
  ClickCue();
  auto press = std::make_shared<Press>();
  PlayCloudDataManager::Instance(engine()).LoadFromCloud(
      pf::WhileAlive(*this,
                     [this, press](CloudText text) {
                       if (!ReadCloudText(text)) return;
                       press->loaded = true;
                       // Runs after the text has been loaded, so the restarted features start from
                       // the loaded values.
                       LoadCoolTime();
                     }),
      pf::WhileAlive(*this, [this, press](const CloudOutcome& outcome) {
        // A successful transfer counts only if its text was also accepted. This relies on the text
        // callback running before the outcome callback.
        press->succeeded = outcome.succeeded() && press->loaded;
        MessageWhenReady(press, Action::Load);
      }));
  Invoke("LoadMessage", kLoadMessageDelay, [this, press] {
    press->due = true;
    MessageWhenReady(press, Action::Load);
  });
}

// False both for an absent text and for one that CloudSaveText refuses; either way CloudLoadRe
// reports a failed load.
bool CloudSaveLoadBtn::ReadCloudText(const CloudText& text) {
  if (!text) return false;
  if (std::optional<std::string> fault = SaveText().Load(*text)) {
    Debug("Cloud load refused, nothing was written: " + *fault);
    return false;
  }
  return true;
}

void CloudSaveLoadBtn::LoadCoolTime() {
  for (const char* name : kRestarts) engine().operations().Call(name);
}

// ---- Messages ----

void CloudSaveLoadBtn::MessageWhenReady(const std::shared_ptr<Press>& press, Action action) {
  // `succeeded` is an optional, so this tests whether an outcome has arrived, not whether it was
  // good. The timer and the callback both call here, and whichever comes second shows the message.
  if (!press->due || !press->succeeded || press->shown) return;
  // Set before the box is looked up, so a press without a message box is used up as well.
  press->shown = true;
  ChallangeMananger* box = MessageBox(scene());
  if (!box) return;
  // By action (save, load), then by outcome (failed, succeeded).
  using Message = void (ChallangeMananger::*)();
  // The bools serve as indexes: a load that succeeded picks [1][1], a save that failed [0][0].
  static constexpr Message kMessages[2][2] = {
      {&ChallangeMananger::MessagegSaveFail, &ChallangeMananger::MessagegSaveCompleate},
      {&ChallangeMananger::MessagegLoadFail, &ChallangeMananger::MessagegLoadCompleate}};
  (box->*kMessages[action == Action::Load][*press->succeeded])();
}

// ---- Panels and the preview ----

void CloudSaveLoadBtn::CloudLoadPanelOpen() { ShowPanel(CloudLoadPanel, true); }
void CloudSaveLoadBtn::CloudLoadPanelOff() { ShowPanel(CloudLoadPanel, false); }
void CloudSaveLoadBtn::SaveDataCheckPanelOpen() { ShowPanel(SaveDataCheckPanel, true); }
void CloudSaveLoadBtn::SaveDataCheckPanelOff() { ShowPanel(SaveDataCheckPanel, false); }

// Opening either panel requests a fresh preview first; until the answer comes, the panel shows the
// values read earlier.
void CloudSaveLoadBtn::ShowPanel(pf::Object* panel, bool open) {
  if (open) SaveDataCheck();
  if (panel) panel->SetActive(open);
  ClickCue();
}

void CloudSaveLoadBtn::SaveDataCheck() {
  PlayCloudDataManager::Instance(engine()).LoadFromCloud(
      pf::WhileAlive(*this, [this](CloudText text) { ReadPreview(text); }));
}

void CloudSaveLoadBtn::ReadPreview(const CloudText& text) {
  if (!text) return;
  // The views point into `text`, so they are used up within this call and only the parsed numbers
  // are kept.
  std::array<std::string_view, kPreviewPieces> pieces{};
  int count = 0;
  ForEachPiece(*text, kPreviewPieces, [&](int i, std::string_view piece) {
    pieces[static_cast<std::size_t>(i)] = piece;
    count = i + 1;
  });
  // Each step parses its position into its field, or ends the reading.
  auto read = [&](int at, auto parse, auto& field) {
    // A position past the last piece ends the reading, and fields not yet reached keep their
    // earlier values. A text of 30 pieces updates gold and gems, stops at position 556 and so
    // never reaches the critical chance at 29.
    if (at >= count) return false;
    auto parsed = parse(pieces[static_cast<std::size_t>(at)]);
    if (parsed) field = *parsed;
    return parsed.has_value();
  };
  if (!read(kGoldAt, ParseDouble, goldTemp) || !read(kGemAt, ParseInt, gemTemp)) return;
  std::int64_t* levels[] = {&addPowerTemp, &handHpTemp, &handHpRestoreTemp, &ciriticalPowerTemp};
  for (std::size_t i = 0; i < std::size(levels); ++i)
    if (!read(kLevelsAt[i], ParseLong, *levels[i])) return;
  read(kCriticalPercentageLvAt, ParseInt, criticalPercentageTemp);
}

std::optional<std::string> CloudSaveLoadBtn::PreviewText() const {
  const DataCtrl* data = DataCtrl::dataCtrl;
  // Without a DataCtrl the language counts as 0, which gives no text, and Update leaves both
  // labels as they are.
  const std::int32_t language = data ? data->LanguageSetting.Get() : 0;
  if (language != 1 && language != 2) return std::nullopt;
  const std::string values[] = {DoubleText(goldTemp),          LongText(gemTemp),
                                LongText(addPowerTemp),         LongText(handHpTemp),
                                LongText(handHpRestoreTemp),    LongText(ciriticalPowerTemp),
                                LongText(criticalPercentageTemp)};
  std::string t;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    t += language == 1 ? kPreviewLabels[i].korean : kPreviewLabels[i].english;
    t += values[i];
  }
  return t;
}

void CloudSaveLoadBtn::Update() {
  std::optional<std::string> text = PreviewText();
  if (!text) return;
  if (DataInfoText) DataInfoText->SetText(*text);
  // Takes the string over by move, so this has to stay its last use.
  if (SaveDataCheckText) SaveDataCheckText->SetText(std::move(*text));
}

CloudSaveText& CloudSaveLoadBtn::SaveText() {
  // Built at first use and then kept. `DataCtrl::dataCtrl` is dereferenced here, so it must exist
  // before the first save or load.
  if (!text_) text_ = std::make_unique<CloudSaveText>(*DataCtrl::dataCtrl);
  return *text_;
}

void CloudSaveLoadBtn::ClickCue() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
}

void CloudSaveLoadBtn::Debug(const std::string& line) { engine().log().Write(line); }

}  // namespace tb
