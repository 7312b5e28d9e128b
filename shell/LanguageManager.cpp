/*
 * Keeps the game's labels in Korean or English from one constant table. Awake looks up the text
 * component of each row and stores it at the row's own index, Start takes the language from the
 * device, and Update runs the setters, which rewrite their slices of the table in the language
 * held by DataCtrl. The slices are worked out at compile time and rely on the rows of one setter
 * standing together. The skill-speed button is handled apart from the table, because its text also
 * depends on the chosen speed.
 */
#include "shell/LanguageManager.h"

#include <array>
#include <string>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

using S = LanguageSetter;

// The labels' texts. \n is a line break; the blank runs are part of the texts (nine blanks in
// the background effects' second lines, eight in the gem exchange's heading, seven and
// thirteen in the free-gem offer's second line).
constexpr auto kLabels = std::to_array<LanguageLabel>({
    {S::PlayerInfo, "ThingUpgradeText", nullptr, "격파물체", "Breaking Objects"},
    {S::PlayerInfo, "EarthThingText", "EarthThingBtn", "지구의 물건", "Earth Things"},
    {S::PlayerInfo, "UniverseThingText", "UniverseThingBtn", "우주의 물건", "Universe Things"},
    {S::PlayerInfo, "GodThingText", "GodThingBtn", "신들의 물건", "God's Things"},
    {S::PlayerInfo, "UniThing01PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing02PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing03PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing04PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing05PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing06PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing07PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing08PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing09PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing10PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing11PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing12PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "UniThing13PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing01PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing02PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing03PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing04PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing05PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing06PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing07PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing08PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing09PreText", nullptr, "이전 단계", "Previous"},
    {S::PlayerInfo, "GodThing10PreText", nullptr, "이전 단계", "Previous"},
    {S::HandUpgrade, "HandUpgradeText", nullptr, "업그레이드", "Upgrade"},
    {S::HandUpgrade, "InfoText", nullptr,
     "*버튼을 누르고 있으면 연속으로 업그레이드가 됩니다.",
     "*Press and hold the button to upgrade continuously."},
    // The hint below the upgrade rows, beside the skill row's own `SkillInfoText`.
    {S::HandUpgrade, "SkillInfoText", "SkillInfoTextSlot",
     "화면을 꾹 누르면 필살격파 모드가 발동합니다.\n게이지가 녹색일때 손을 떼면 파워가 강해지고 누적콤보수가 증가합니다.",
     "Pressing and holding the screen will activate the Skill Break mode.\n"
     "Release when gauge is green, then the power is stronger and total combo will be "
     "increased.",
     LabelRule::WhileSkillLevel},
    {S::ThingUpgrade, "PlayerInfoText", nullptr, "내정보", "My Info"},
    {S::ThingUpgrade, "RankingInfoName", nullptr, "내 파워랭킹 확인하기", "Check My Power Ranking"},
    {S::ThingUpgrade, "RankingInfo", nullptr,
     "*치명타확률이 100%가 되면 치명타파워가 격파파워로 인정됩니다.",
     "*When a critical chance reaches 100%, the crirical power is considered as my power."},
    {S::Background, "BgSkingText", nullptr, "배경", "Background"},
    {S::Background, "BgInfoText", nullptr,
     "*배경효과는 중첩되지 않습니다.",
     "*Background effects are not overlapped."},
    {S::Background, "Bg01EffectText", nullptr,
     "<지리산>\n         출현확률: 1%",
     "<Mountain>\n         Appear: 1%"},
    {S::Background, "Bg02EffectText", nullptr,
     "<횡단보도>\n         출현확률: 2%\n회복력 +10%",
     "<Crosswalk>\n         Appear: 2%\nRestore HP +10%"},
    {S::Background, "Bg03EffectText", nullptr,
     "<타워크레인>\n         출현확률: 3%\n회복력 +20%",
     "<Tower crane>\n         Appear: 3%\nRestore HP +20%"},
    {S::Background, "Bg04EffectText", nullptr,
     "<우주>\n         출현확률: 1%\nUFO 출현확률: 0.1%",
     "<Space>\n         Appear: 1%\nUFO Appear: 0.1%"},
    {S::Background, "Bg04CostText", nullptr, "1천억", "100B"},
    {S::Background, "Bg05EffectText", nullptr,
     "<신의 땅>\n         출현확률: 3%",
     "<Land of God>\n         Appear: 3%"},
    {S::Shop, "ShopText", nullptr, "상점", "Shop"},
    {S::Shop, "GoldPurchaseText", nullptr, "<        구입>", "<        Buy>"},
    {S::Shop, "GoldPurchaseSubText", nullptr,
     "(Varnhelm 레벨이 오를수록 교환금액이 늘어납니다)",
     "(The higher level of the Varnhelm, the greater the exchange amount)"},
    {S::CritiaclOverUpReward, "CriticalOverRewardText", nullptr,
     "치명타 확률을 100% 이상으로 업그레이드 하는데 소진하신 금액을 돌려드립니다.",
     "We will return the amount you have spent upgrading your Critical Chance to over "
     "100%."},
    {S::Option, "OptionText", nullptr, "설정", "Option"},
    {S::Option, "BrokenPartsText", "BrokenPartsRow", "물체 잔해 지속시간", "Duration of debris"},
    {S::Option, "BrokenPartsSubText", nullptr,
     "*렉이 심할 경우 최소/OFF로 해주세요!",
     "*If the lag is severe, keep it to a minimum/OFF!"},
    {S::Option, "ShakingClickText", "ShakingClickRow",
     "피버모드시\n화면진동",
     "Screen vibration\nin Fiber mode"},
    {S::Option, "ShakingDestroyText", "ShakingDestroyRow",
     "물체격파시\n화면진동",
     "Screen vibration\nwhen breaking objects"},
    {S::Option, "SoundEffectText", "SoundEffectRow", "효과음", "Sound effect"},
    {S::Option, "BGMText", "BGMRow", "배경음악", "Background music"},
    {S::Option, "ReviewText", nullptr, "1인 개발자\n힘내라고", "Support\none developer"},
    {S::Option, "CafeText", nullptr, "버그신고\n문의/요청", "Report a bug\nQuestion/Request"},
    {S::Option, "BugFixText", nullptr,
     "격파갯수 줄어든 버그 해결법",
     "Bug Fix: reduced number of destoryed objects"},
    {S::Option, "CloudSaveText", nullptr, "게임 데이터 저장하기", "Saving game data"},
    {S::Option, "CloudSaveSubText", nullptr,
     "*저장 후엔 저장내역을 꼭 확인해주세요!",
     "*Please make sure to check your saved data after saving!"},
    {S::Option, "CloudLoadText", nullptr, "게임 데이터 불러오기", "Loading game data"},
    {S::Option, "CloudLoadSubText", nullptr,
     "*주의: 클라우드에 저장된 데이터로 덮어씌워집니다.",
     "*Note: Overwritten with data stored in the cloud."},
    {S::Option, "LanguageText", nullptr, "언어", "Language"},
    {S::Option, "ExitText", nullptr, "게임종료", "Exit"},
    {S::Option, "ReveiwBtnText", nullptr, "평점남기기", "Rating"},
    {S::Option, "CafeBtnText", nullptr, "공식카페", "Cafe"},
    {S::Option, "BugFixBtnText", nullptr, "확인하기", "Check"},
    {S::Option, "CloudSaveBtnText", nullptr, "클라우드\n저장", "Cloud\nSave"},
    {S::Option, "SaveDataCheckBtnText", nullptr, "저장내역\n확인", "Saved Data\nCheck"},
    {S::Option, "CloudLoadBtnText", nullptr, "클라우드\n불러오기", "Cloud\nLoad"},
    {S::Option, "ResetNameText", nullptr, "초기화", "Reset All"},
    {S::Option, "SkillSpeedInfoText", nullptr, "필살격파 속도", "Skill Bread Speed"},
    {S::Option, "SkillSpeedSubText", nullptr,
     "*필살격파 게이지의 속도를 조절합니다.",
     "*Adjusts the speed of the Skill Break gauge."},
    {S::BugFix, "BugFixPanelText", nullptr,
     "*격파갯수 이상버그 해결방법:\n\n격파갯수 이상있는 물체가 아닌 다른 물체를 아무거나 선택 --> 게임 종료 후 재시작\n"
     "\n이렇게 하시면 이상있던 격파갯수가 '격파갯수 업적보상'을 달성한 만큼 복구됩니다.",
     "Bug Fix: reduced number of destoryed objects:\n"
     "\nChoose any object other than the bug object --> Restart game\n"
     "\nThen Bug will be Fixed!"},
    {S::BugFix, "CloseBtnText", nullptr, "닫기", "Close"},
    {S::BugFix, "SavedDataCheckPanelBtnText", nullptr, "닫기", "Close"},
    {S::BugFix, "LoadDataPanelLoadBtnText", nullptr, "불러오기", "Load"},
    {S::BugFix, "LoadDataPanelCancleBtnText", nullptr, "취소", "Cancle"},
    {S::Achieve, "AchieveText", nullptr, "업적", "Achievements"},
    {S::Achieve, "EarthThingBtnText", nullptr, "지구의 물건", "Earth Things"},
    {S::Achieve, "UniThingBtnText", nullptr, "우주의 물건", "Universe Things"},
    {S::Achieve, "GodThingBtnText", nullptr, "신들의 물건", "God's Things"},
    {S::Challange, "ChallangeRewardBtnText", nullptr, "보상 받기", "Get Reward"},
    {S::Challange, "ChallangeAdsRewardBtnText", nullptr,
     "광고보고\n보상 x3배",
     "Video Ads\n(Reward X3)"},
    {S::Challange, "FailText", nullptr,
     "도.전.실.패.\n\n능력을 더 키워오세요!",
     "Challange Fail...\n\nCome with more abilities!"},
    {S::Challange, "ReturnBtnText", nullptr, "연습장\n돌아가기", "Back to the\ntraining ground"},
    // The panel's wording, beside the free-gem button's own `AdsMeditationText`.
    {S::AdsMeditation, "AdsMeditationText", "AdsMeditationPanel",
     "잠시동안 명상하고\n       10개 받기",
     "Meditate for a while and get\n             x 10(Reward)"},
    {S::AdsMeditation, "MeditationOkBtnText", nullptr,
     "명상하기\n(광고시청)",
     "Meditation\n(Video Ads)"},
    {S::AdsMeditation, "MeditationCancleBtnText", nullptr, "취소", "Cancle"},
    {S::Exit, "ExitInfoText", nullptr, "그만하시겠습니까...? ㅜㅜ", "Do you want to quit...?"},
    {S::Exit, "ExitOKBtnText", nullptr, "예", "YES"},
    {S::Exit, "ExitCancleBtnText", nullptr, "아니오", "NO"},
    {S::Reset, "ResetInfoText", nullptr,
     "게임을 초기화합니까?\n<color=#FF0000FF>(경고: 저장된 데이터와\n구매한 모든 아이템이 삭제됩니다!)</color>",
     "Do you want to initialize the game?\n"
     "<color=#FF0000FF>(WARNING: Saved data and all purchased items will be "
     "deleted)</color>"},
    {S::Reset, "ResetOKBtnText", nullptr, "예", "YES"},
    {S::Reset, "ResetCancleBtnText", nullptr, "아니오", "NO"},
    {S::Code, "CodeOkBtnText", nullptr, "확인", "Confirm"},
    {S::Code, "CodeCancleBtnText", nullptr, "취소", "Cancle"},
    {S::RandomBox, "RandomBoxOkBtnText", nullptr, "획득", "Take"},
    {S::RandomBox, "RandomBoxAdsBtnText", nullptr, "광고보고\n3배 획득", "Video Ads\n(Take x3)"},
    {S::SkillResetReward, "SkillResetRewardText", nullptr,
     "필살격파 버그와 오류를 조정하기 위해 필살격파 lv.1로 조정합니다.\n레벨업에 소비하신 보석은 다시 돌려드리니 다시 한번 업그레이드 부탁드립니다.",
     "Adjust to skill breaking Lv.1 to fix bugs and errors.\n"
     "We will return the gems that you spent on level up.\n"
     "Please upgrade again."},
});

// Each setter's rows [first, last) in kLabels.
struct Range {
  // Equal bounds mean an empty range, which is also the starting state of each setter.
  std::size_t first = 0, last = 0;
};
// Builds the ranges in one pass over the table, at compile time. The first 27 rows belong to
// PlayerInfo and the next three to HandUpgrade, so these get [0, 27) and [27, 30). Adding or
// removing a row moves the later ranges by itself, with no index to maintain by hand.
constexpr std::array<Range, kLanguageSetters> GroupRanges() {
  std::array<Range, kLanguageSetters> ranges{};
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    Range& r = ranges[static_cast<std::size_t>(kLabels[i].setter)];
    // True just at a setter's first row: from then on last is greater than first, so first stays
    // put while last follows the rows. A setter without rows keeps 0 and 0, and its loop in
    // WriteGroup does nothing.
    if (r.first == r.last) r.first = i;
    r.last = i + 1;
  }
  return ranges;
}
constexpr std::array<Range, kLanguageSetters> kGroups = GroupRanges();

// Compares neighbours by enumerator value; equal neighbours are fine, since they belong to the
// same setter. A row placed after a later setter's rows makes this false.
constexpr bool InSetterOrder() {
  for (std::size_t i = 1; i < kLabels.size(); ++i)
    if (kLabels[i].setter < kLabels[i - 1].setter) return false;
  return true;
}
// A range holds just its first and last row. If a setter's rows were split by another's, its range
// would also cover the rows between them, and both setters would write those labels. The build
// stops here instead.
static_assert(InSetterOrder(), "the labels are listed in the setters' order");

// The label's text in the language (1 Korean, 2 English), unless it already reads so; any
// other language writes nothing.
void Write(pf::Text* label, int language, const char* korean, const char* english) {
  // A null label stands for a row whose text was not found in the scene, and is skipped. With a
  // language other than 1 or 2 the label keeps whatever it shows.
  if (!label || (language != 1 && language != 2)) return;
  const char* text = language == 1 ? korean : english;
  // The setters run at each Update, so this test spares a label that is already right from being
  // set again and again.
  if (label->text() != text) label->SetText(text);
}

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run. Its indices are
// the same as those of the labels vector once Awake has filled it.
std::span<const LanguageLabel> LanguageLabels() { return kLabels; }

// The parent narrows the lookup to the child of one named object, for labels whose own name is not
// enough. The row "EarthThingText" with the parent "EarthThingBtn" gives
// "EarthThingBtn/EarthThingText"; a row with a null parent gives the bare label name.
std::string LabelPath(const LanguageLabel& label) {
  return label.parent ? std::string(label.parent) + "/" + label.label : std::string(label.label);
}

// Resolves the labels once, so that the setters work on stored pointers and do not search the
// scene at each Update. Until this has run, the labels vector is empty and the table's setters
// write nothing.
void LanguageManager::Awake() {
  auto find = [this](const std::string& path) -> pf::Text* {
    pf::Object* label = scene().Find(path);
    // An object absent from the scene gives null here, which Write later skips, so a scene may
    // lack some of the labels.
    return label ? label->Get<pf::Text>() : nullptr;
  };
  // Clearing first keeps the vector aligned with the table if Awake runs again; appending to old
  // entries would leave the setters with the old pointers.
  labels.clear();
  // A null result is stored as well. Leaving it out would shift the entries after it, and
  // labels[i] would no longer belong to kLabels[i].
  for (const LanguageLabel& row : kLabels) labels.push_back(find(LabelPath(row)));
  // Held outside the vector because no table row describes it; SkillSpeed chooses its wording.
  SkillSpeedBtnText = find("SkillSpeedBtnText");
  struct Op {
    const char* name;
    void (LanguageManager::*fn)();
  };
  // Pairs each operation's public name with its method. An operation added to the class needs a
  // row here to be callable by name, and one that should also run continuously needs a call in
  // Update.
  static constexpr Op kOps[] = {
      {"SystemLanguageSetting", &LanguageManager::SystemLanguageSetting},
      {"PlayerInfo", &LanguageManager::PlayerInfo},
      {"HandUpgrade", &LanguageManager::HandUpgrade},
      {"ThingUpgrade", &LanguageManager::ThingUpgrade},
      {"Background", &LanguageManager::Background},
      {"Shop", &LanguageManager::Shop},
      {"CritiaclOverUpReward", &LanguageManager::CritiaclOverUpReward},
      {"Option", &LanguageManager::Option},
      {"BugFix", &LanguageManager::BugFix},
      {"Achieve", &LanguageManager::Achieve},
      {"Challange", &LanguageManager::Challange},
      {"AdsMeditation", &LanguageManager::AdsMeditation},
      {"Exit", &LanguageManager::Exit},
      {"Reset", &LanguageManager::Reset},
      {"Code", &LanguageManager::Code},
      {"RandomBox", &LanguageManager::RandomBox},
      {"SkillResetReward", &LanguageManager::SkillResetReward},
      {"SkillSpeed", &LanguageManager::SkillSpeed},
  };
  for (const Op& op : kOps) {
    // The closure outlives this loop, so it takes a copy of the method pointer and does not refer
    // to the loop's variable.
    auto fn = op.fn;
    // The row "Shop" becomes the operation "LanguageManager.Shop". The closure holds this
    // component's pointer and calls the method on it.
    Expose(std::string("LanguageManager.") + op.name, [this, fn] { (this->*fn)(); });
  }
}

// The device's language is applied at each start and replaces the value held in DataCtrl until
// then.
void LanguageManager::Start() { SystemLanguageSetting(); }

// Runs the setters whether or not anything has changed, so a new language, skill level or skill
// speed shows at the next Update without any notification. SystemLanguageSetting is left out on
// purpose of this list's effect: calling it here would overwrite a language chosen during play.
void LanguageManager::Update() {
  PlayerInfo();
  HandUpgrade();
  ThingUpgrade();
  Background();
  Shop();
  CritiaclOverUpReward();
  Option();
  BugFix();
  Achieve();
  Challange();
  AdsMeditation();
  Exit();
  Reset();
  Code();
  RandomBox();
  SkillResetReward();
  SkillSpeed();
}

void LanguageManager::SystemLanguageSetting() {
  // Korean gives 1 and any other device language gives 2, so the stored value is one that Write
  // accepts.
  bool korean = engine().app().deviceLanguage() == pf::Language::Korean;
  // DataCtrl must be registered by now, as its pointer is used directly; the same holds for
  // WriteGroup and SkillSpeed.
  DataCtrl::dataCtrl->LanguageSetting.Set(korean ? 1 : 2);
}

// Rewrites the labels of one setter. The language is read from DataCtrl on each call and not kept
// here, so the component has no copy that could fall out of step.
void LanguageManager::WriteGroup(LanguageSetter setter) {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  const int language = d.LanguageSetting.Get();
  const Range group = kGroups[static_cast<std::size_t>(setter)];
  // The second bound matters before Awake, when labels is still empty: the loop then ends at once.
  // Afterwards the vector has one entry for each row and the group's end decides.
  for (std::size_t i = group.first; i < group.last && i < labels.size(); ++i) {
    const LanguageLabel& row = kLabels[i];
    // Such a row is blanked while the skill level is below 1 and gets its text back at the first
    // call after the level reaches 1.
    if (row.rule == LabelRule::WhileSkillLevel && d.skillLv.Get() < 1) {
      // Blanking goes through Write too, so a null label or an unknown language is treated as for
      // ordinary text.
      Write(labels[i], language, "", "");
    } else {
      Write(labels[i], language, row.korean, row.english);
    }
  }
}

// These one-line setters give each group a method without parameters, which is the form the table
// in Awake needs to expose it by name. The enumerator passed on selects the rows, so it has to
// match the group the method is named for.
void LanguageManager::PlayerInfo() { WriteGroup(S::PlayerInfo); }
void LanguageManager::HandUpgrade() { WriteGroup(S::HandUpgrade); }
void LanguageManager::ThingUpgrade() { WriteGroup(S::ThingUpgrade); }
void LanguageManager::Background() { WriteGroup(S::Background); }
void LanguageManager::Shop() { WriteGroup(S::Shop); }
void LanguageManager::CritiaclOverUpReward() { WriteGroup(S::CritiaclOverUpReward); }
void LanguageManager::Option() { WriteGroup(S::Option); }
void LanguageManager::BugFix() { WriteGroup(S::BugFix); }
void LanguageManager::Achieve() { WriteGroup(S::Achieve); }
void LanguageManager::Challange() { WriteGroup(S::Challange); }
void LanguageManager::AdsMeditation() { WriteGroup(S::AdsMeditation); }
void LanguageManager::Exit() { WriteGroup(S::Exit); }
void LanguageManager::Reset() { WriteGroup(S::Reset); }
void LanguageManager::Code() { WriteGroup(S::Code); }
void LanguageManager::RandomBox() { WriteGroup(S::RandomBox); }
void LanguageManager::SkillResetReward() { WriteGroup(S::SkillResetReward); }

// Chooses a text by two values, the speed and the language, which the table's rows cannot express.
// It therefore writes its single label directly and does not go through WriteGroup.
void LanguageManager::SkillSpeed() {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  const int language = d.LanguageSetting.Get();
  const int speed = d.SkillSpeed.Get();
  // Must come before the array access below, because the speed serves as its index.
  if (speed < 1 || speed > 3) return;  // any other speed leaves the label
  // Speeds count from 1 and the array from 0: speed 1 reads entry 0 and speed 3 reads entry 2.
  const LanguageLabel& text = kSkillSpeedTexts[speed - 1];
  // Just the two texts of the entry are used here; the label to write is the one found in Awake.
  Write(SkillSpeedBtnText, language, text.korean, text.english);
}

}  // namespace tb
