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

constexpr double kSaveMessageDelay = 1.5;  // seconds from the press
constexpr double kLoadMessageDelay = 3;    // seconds from the press

// The operations `LoadCoolTime` restarts, in order.
constexpr const char* kRestarts[] = {
    "ChallangeMananger.ChallangeCoolTimeCountStartCoroutine",
    "BuffBtnManager.IsBuffPowerCheck",
    "BuffBtnManager.IsBuffAutoCheck",
};

// The message box, found by its tag at the moment of use.
ChallangeMananger* MessageBox(pf::Scene& scene) {
  pf::Object* o = scene.FindWithTag("challangeManager");
  return o ? o->Get<ChallangeMananger>() : nullptr;
}

// The preview's positions, in reading order.
constexpr int kGoldAt = 7, kGemAt = 6, kCriticalPercentageLvAt = 29;
constexpr int kLevelsAt[] = {556, 557, 558, 559};
constexpr int kPreviewPieces = 560;  // enough pieces for every preview position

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
      {"CloudPanelOnOff", &CloudSaveLoadBtn::CloudPanelOnOff},
  };
  for (const Op& op : kOps) {
    auto fn = op.fn;
    Expose(std::string("CloudSaveLoadBtn.") + op.name, [this, fn] { (this->*fn)(); });
  }
  Expose("CloudSaveLoadBtn.DataToStringRe", [this] { DataToStringRe(); });
}

// ---- Saving ----

void CloudSaveLoadBtn::CloudSave() {
  if (ChallangeMananger* box = MessageBox(scene())) box->MessagegSaving();
  ClickCue();
  auto press = std::make_shared<Press>();
  if (DataToStringRe()) {
    CloudBlocks blocks{value,       condition,   thingInfo01, thingInfo02, thingInfo03,
                       thingInfo04, thingInfo05, thingInfo06, thingInfo07, thingInfo08};
    PlayCloudDataManager::Instance(engine()).SaveToCloud(
        CloudSaveText::Join(blocks),
        pf::WhileAlive(*this, [this, press](const CloudOutcome& outcome) {
          press->succeeded = outcome.succeeded();
          MessageWhenReady(press, Action::Save);
        }));
  } else {
    press->succeeded = false;
  }
  Invoke("SaveMessage", kSaveMessageDelay, [this, press] {
    press->due = true;
    MessageWhenReady(press, Action::Save);
  });
}

bool CloudSaveLoadBtn::DataToStringRe() {
  CloudBlocks blocks;
  std::optional<std::string> fault = SaveText().Write(blocks);
  std::string* fields[] = {&value,       &condition,   &thingInfo01, &thingInfo02, &thingInfo03,
                           &thingInfo04, &thingInfo05, &thingInfo06, &thingInfo07, &thingInfo08};
  for (std::size_t b = 0; b < blocks.size(); ++b) *fields[b] = std::move(blocks[b]);
  if (fault) Debug("Cloud save refused, the game data would not load back: " + *fault);
  return !fault;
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
                       LoadCoolTime();
                     }),
      pf::WhileAlive(*this, [this, press](const CloudOutcome& outcome) {
        press->succeeded = outcome.succeeded() && press->loaded;
        MessageWhenReady(press, Action::Load);
      }));
  Invoke("LoadMessage", kLoadMessageDelay, [this, press] {
    press->due = true;
    MessageWhenReady(press, Action::Load);
  });
}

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
  MeditationCoolTimeRestart();
}

// The free-gem offer's countdown is restarted here once the offer exists.
void CloudSaveLoadBtn::MeditationCoolTimeRestart() {}

// ---- Messages ----

void CloudSaveLoadBtn::MessageWhenReady(const std::shared_ptr<Press>& press, Action action) {
  if (!press->due || !press->succeeded || press->shown) return;
  press->shown = true;
  if (action == Action::Save)
    SaveMessage(*press->succeeded);
  else
    LoadMessage(*press->succeeded);
}

void CloudSaveLoadBtn::SaveMessage(bool succeeded) {
  ChallangeMananger* box = MessageBox(scene());
  if (!box) return;
  if (succeeded)
    box->MessagegSaveCompleate();
  else
    box->MessagegSaveFail();
}

void CloudSaveLoadBtn::LoadMessage(bool succeeded) {
  ChallangeMananger* box = MessageBox(scene());
  if (!box) return;
  if (succeeded)
    box->MessagegLoadCompleate();
  else
    box->MessagegLoadFail();
}

// ---- Panels and the preview ----

void CloudSaveLoadBtn::CloudLoadPanelOpen() {
  SaveDataCheck();
  if (CloudLoadPanel) CloudLoadPanel->SetActive(true);
  ClickCue();
}

void CloudSaveLoadBtn::CloudLoadPanelOff() {
  if (CloudLoadPanel) CloudLoadPanel->SetActive(false);
  ClickCue();
}

void CloudSaveLoadBtn::SaveDataCheckPanelOpen() {
  SaveDataCheck();
  if (SaveDataCheckPanel) SaveDataCheckPanel->SetActive(true);
  ClickCue();
}

void CloudSaveLoadBtn::SaveDataCheckPanelOff() {
  if (SaveDataCheckPanel) SaveDataCheckPanel->SetActive(false);
  ClickCue();
}

void CloudSaveLoadBtn::SaveDataCheck() {
  PlayCloudDataManager::Instance(engine()).LoadFromCloud(
      pf::WhileAlive(*this, [this](CloudText text) { ReadPreview(text); }));
}

void CloudSaveLoadBtn::ReadPreview(const CloudText& text) {
  if (!text) return;
  std::array<std::string_view, kPreviewPieces> pieces{};
  int count = 0;
  ForEachPiece(*text, kPreviewPieces, [&](int i, std::string_view piece) {
    pieces[static_cast<std::size_t>(i)] = piece;
    count = i + 1;
  });
  // Each step parses its position into its field, or ends the reading.
  auto read = [&](int at, auto parse, auto& field) {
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
  const std::int32_t language = data ? data->LanguageSetting.Get() : 0;
  if (language != 1 && language != 2) return std::nullopt;
  const bool korean = language == 1;
  std::string t = korean ? "저장된 주요 데이터입니다.\n(갱신되기까지 5초정도 걸립니다)\n골드: "
                         : "Saved data information\n(It takes about 5 seconds to update)\nGold: ";
  t += DoubleText(goldTemp);
  t += korean ? "원\n보석: " : "\nGem: ";
  t += LongText(gemTemp);
  t += korean ? "개\n파워Lv: " : "\nPower Lv: ";
  t += LongText(addPowerTemp);
  t += korean ? "\n체력Lv: " : "\nHP Lv: ";
  t += LongText(handHpTemp);
  t += korean ? "\n회복력Lv " : "\nRestore HP Lv ";
  t += LongText(handHpRestoreTemp);
  t += korean ? "\n치명타파워Lv: " : "\nCritical Power Lv: ";
  t += LongText(ciriticalPowerTemp);
  t += korean ? "\n치명타확률Lv: " : "\nCritical Chance Lv: ";
  t += LongText(criticalPercentageTemp);
  return t;
}

void CloudSaveLoadBtn::Update() {
  std::optional<std::string> text = PreviewText();
  if (!text) return;
  if (DataInfoText) DataInfoText->SetText(*text);
  if (SaveDataCheckText) SaveDataCheckText->SetText(std::move(*text));
}

void CloudSaveLoadBtn::CloudPanelOnOff() {
  if (CloudPanel) CloudPanel->SetActive(!CloudPanel->activeSelf());
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClickEffectPlay();
}

CloudSaveText& CloudSaveLoadBtn::SaveText() {
  if (!text_) text_ = std::make_unique<CloudSaveText>(*DataCtrl::dataCtrl);
  return *text_;
}

void CloudSaveLoadBtn::ClickCue() {
  if (AudioManager* audio = AudioManager::audioManager) audio->btnClick02EffectPlay();
}

void CloudSaveLoadBtn::Debug(const std::string& line) { engine().log().Write(line); }

}  // namespace tb
