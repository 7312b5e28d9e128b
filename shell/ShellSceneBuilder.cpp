#include "shell/ShellSceneBuilder.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "cloud/CloudSceneBuilder.h"
#include "platform/AudioSource.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"
#include "shell/AdmobScript_Banner.h"
#include "shell/AdmobScript_RewardVideo.h"
#include "shell/AdsMeditationManager.h"
#include "shell/AnalyticsController.h"
#include "shell/BannerManager.h"
#include "shell/GooglePlayServiceManager.h"
#include "shell/LanguageManager.h"
#include "shell/OptionCntl.h"
#include "shell/OrvexAdsManager.h"
#include "shell/PushHandler.h"
#include "shell/ShowGooglePlayServiceUI.h"
#include "shell/TitleAudioManager.h"
#include "shell/TitleManager.h"

namespace tb {

namespace {

// Screen root coordinates: logical pixels, origin at the screen centre, y up.
pf::Object* Place(pf::Scene& scene, const std::string& name, pf::Object* parent, float x, float y,
                  float width, float height) {
  pf::Object* o = scene.Create(name, parent);
  o->SetLocalPosition({x, y, 0});
  o->SetSize({width, height});
  return o;
}

// Every title text has a dark outline, so it reads on the light backgrounds of the later
// stages as well as on the dark ones.
const pf::Color kOutline{0.08f, 0.06f, 0.1f, 0.9f};

pf::Text* AddText(pf::Object* o, int fontSize, pf::Color color, bool bold, float outline) {
  auto* text = o->Add<pf::Text>();
  text->SetFontSize(fontSize);
  text->SetColor(color);
  text->SetBold(bold);
  text->SetOutline(kOutline, outline);
  return text;
}

// Title art: the picture with the game's name over it.
pf::Object* TitleArt(pf::Scene& scene, const std::string& name, const char* sprite, const char* words) {
  pf::Object* art = Place(scene, name, nullptr, 0, 250, 500, 260);
  art->Add<pf::Image>()->SetSprite(sprite);
  pf::Object* label = Place(scene, name + "Text", art, 0, -80, 500, 80);
  AddText(label, 64, {1, 0.92f, 0.25f, 1}, true, 4)->SetText(words);
  return art;
}

// The identifiers of the build's settings file (settings/tapbreak.ini).
constexpr std::string_view kLeaderboardId = "leaderboard_id";
constexpr std::string_view kAdAppId = "ad_app_id";                      // first network
constexpr std::string_view kAdRewardedVideoId = "ad_rewarded_video_id";  // first network
constexpr std::string_view kAdBannerId = "ad_banner_id";                // first network
constexpr std::string_view kAdTestDeviceId = "ad_test_device_id";       // first network
constexpr std::string_view kAdGameId = "ad_game_id";                    // second network

}  // namespace

void BuildTitleScene(pf::Scene& scene) {
  pf::Object* background = Place(scene, "TitleBGImage", nullptr, 0, 0, 576, 1024);
  background->Add<pf::Image>();

  pf::Object* titleKor = TitleArt(scene, "TitleKor", "TitleKor", "탭브레이크");
  pf::Object* titleEng = TitleArt(scene, "TitleEng", "TitleEng", "TAP BREAK");

  pf::Object* subText = Place(scene, "SubText", nullptr, 0, -150, 480, 70);
  pf::Object* subTextLabel = Place(scene, "SubTextText", subText, 0, 0, 480, 70);
  pf::Text* subTextText = AddText(subTextLabel, 44, {1, 1, 1, 1}, true, 3);

  pf::Object* loading = Place(scene, "LoadingText", nullptr, 0, -240, 480, 50);
  pf::Object* loadingLabel = Place(scene, "LoadingTextText", loading, 0, 0, 480, 50);
  pf::Text* loadingText = AddText(loadingLabel, 32, {1, 1, 1, 1}, false, 3);
  loading->SetActive(false);

  pf::Object* warning = Place(scene, "WarningText", nullptr, 0, -400, 540, 180);
  pf::Text* warningText = AddText(warning, 17, {1, 1, 1, 0.9f}, false, 2);

  // The start button covers the screen and lies on top of everything.
  pf::Object* start = Place(scene, "StartButton", nullptr, 0, 0, 576, 1024);
  start->SetAcceptsTaps(true);
  start->Add<pf::Button>()->onClick = {"TitleManager.TouchToStart"};

  pf::Object* audio = scene.Create("TitleAudioManager");
  auto* titleAudio = audio->Add<TitleAudioManager>();
  titleAudio->btnGemEffect = scene.Create("btnGemEffect", audio)->Add<pf::AudioSource>("gem");
  titleAudio->audioChallange = scene.Create("audioChallange", audio)->Add<pf::AudioSource>("music_title", true);

  auto* manager = scene.Create("TitleManager")->Add<TitleManager>();
  manager->TitleKor = titleKor;
  manager->TitleEng = titleEng;
  manager->SubText = subText;
  manager->SubTextText = subTextText;
  manager->LoadingText = loading;
  manager->LoadingTextText = loadingText;
  manager->WarningText = warningText;
  manager->TitleBGImage = background;
}

void BuildShellPlayScene(pf::Scene& scene, const GameSettings& settings) {
  // First in the scene, so the language is chosen before the other start steps read it.
  scene.Create("LanguageManager")->Add<LanguageManager>();
  // Registered before the game state wakes: that wake-up signs the player in through it.
  scene.Create("GooglePlayServiceManager")->Add<GooglePlayServiceManager>()->leaderboardId =
      settings.Value(kLeaderboardId);
  // The analytics start before the notification handler, whose opened events they log.
  scene.Create("AnalyticsController")->Add<AnalyticsController>();
  scene.Create("PushHandler")->Add<PushHandler>(scene.engine());
}

namespace {

// Places in the column `ServiceBtnPanel` (its units), top to bottom.
constexpr pf::Vec3 kRankingAt{0, 124, 0}, kAchivementAt{0, 44, 0}, kFreeGemAt{0, -56, 0};
constexpr pf::Vec2 kScreenBtnSize{68, 68}, kFreeGemSize{104, 88};
constexpr int kFreeGemFontSize = 16;

// An icon button of the column that runs `operation`.
void AddIconButton(pf::PanelKit& kit, pf::Object* parent, const std::string& name, pf::Vec3 at,
                   const std::string& icon, const std::string& operation) {
  pf::Object* b = kit.Place(name, parent, at, kScreenBtnSize);
  kit.AddImage(b, icon, {1, 1, 1, 1});
  b->SetAcceptsTaps(true);
  b->Add<pf::Button>()->onClick = {operation};
}

// The free-gem button: a gem over its text `AdsMeditationText`, which the offer rewrites.
pf::Text* AddFreeGemButton(pf::PanelKit& kit, pf::Object* column) {
  pf::PanelKit::LabelledButton b = kit.AddButton({.name = "AdsMeditationBtn",
                                                  .parent = column,
                                                  .at = kFreeGemAt,
                                                  .size = kFreeGemSize,
                                                  .label = "무료 보석",
                                                  .operation = "AdsMeditationManager.AdsMeditationClick",
                                                  .textName = "AdsMeditationText"});
  kit.AddImage(kit.Place("AdsMeditationGem", b.object, {0, 24, 0}, {34, 34}), "gem", {1, 1, 1, 1});
  b.text->object().SetLocalPosition({0, -14, 0});
  b.text->object().SetSize({kFreeGemSize.x - 4, 52});
  b.text->SetFontSize(kFreeGemFontSize);
  b.text->SetBestFit(false);  // the countdown's two lines
  return b.text;
}

// The offer's panel: its wording (also named `AdsMeditationText`; LanguageManager writes it and
// the two buttons' labels), claim and cancel; modal, hidden at first.
pf::Object* AddFreeGemPanel(pf::PanelKit& kit) {
  pf::PanelKit::Panel panel =
      kit.AddPanel({.name = "AdsMeditationPanel", .size = {440, 340}, .caption = "무료 보석",
                    .modal = true});
  kit.AddImage(kit.Place("AdsMeditationPanelGem", panel.root, {0, 50, 0}, {72, 72}), "gems",
               {1, 1, 1, 1});
  kit.AddText(kit.Place("AdsMeditationText", panel.root, {0, -25, 0}, {400, 60}),
              "잠시동안 명상하고\n       10개 받기", 24, kit.look().text);
  kit.AddButton({.name = "AdsMeditationClaimBtn", .parent = panel.root, .at = {-100, -115, 0},
                 .label = "명상하기\n(광고시청)", .operation = "AdsMeditationManager.ShowRewardAds",
                 .textName = "MeditationOkBtnText"});
  kit.AddButton({.name = "AdsMeditationCancleBtn", .parent = panel.root, .at = {100, -115, 0},
                 .label = "취소", .operation = "AdsMeditationManager.MeditationCancleBtn",
                 .textName = "MeditationCancleBtnText"});
  return panel.root;
}

}  // namespace

void BuildShellPlayScreen(pf::Scene& scene, const GameSettings& settings) {
  pf::PanelKit kit(scene);
  pf::Object* column = scene.Find("ServiceBtnPanel");

  pf::Object* screens = kit.Place("ShowGooglePlayServiceUI", column, {0, 0, 0});
  screens->Add<ShowGooglePlayServiceUI>();
  AddIconButton(kit, screens, "RankingBtn", kRankingAt, "icon_ranking",
                "ShowGooglePlayServiceUI.ShowRainkingUI");
  AddIconButton(kit, screens, "GoogleAchivementBtn", kAchivementAt, "icon_medal",
                "ShowGooglePlayServiceUI.ShowAchivementUI");

  auto* offer = scene.Create("AdsMeditationManager")->Add<AdsMeditationManager>();
  offer->AdsMeditationText = AddFreeGemButton(kit, column);
  offer->AdsMeditationPanel = AddFreeGemPanel(kit);

  scene.Create("BannerManager")->Add<BannerManager>();
  auto* video = scene.Create("AdmobScript_RewardVideo")->Add<AdmobScript_RewardVideo>();
  video->appId = settings.Value(kAdAppId);
  video->rewardedVideoId = settings.Value(kAdRewardedVideoId);
  video->testDeviceId = settings.Value(kAdTestDeviceId);
  auto* banner = scene.Create("AdmobScript_Banner")->Add<AdmobScript_Banner>();
  banner->bannerId = settings.Value(kAdBannerId);
  banner->testDeviceId = settings.Value(kAdTestDeviceId);
  scene.Create("OrvexAdsManager")->Add<OrvexAdsManager>()->gameId = settings.Value(kAdGameId);
}

namespace {

// ---- the options panel (play screen units: 576 x 1024, origin at the centre, y up) --------
//   the options button at the right end of the top bar, beside the gold and power counters;
//   the panel over the whole play screen but the top bar's upper edge, its list of option rows
//   scrolling above a footer of the exit, gift-code and reset buttons;
//   the reset confirmation, the help panel and the gift-code window over it.
// Texts carry their Korean words; LanguageManager and OptionCntl rewrite them every frame.

constexpr pf::Vec3 kOptionButtonAt{256, 451, 0};
constexpr pf::Vec2 kOptionButtonSize{48, 48};
constexpr pf::Vec3 kOptionPanelAt{0, -10, 0};
constexpr pf::Vec2 kOptionPanelSize{560, 944};
constexpr float kRowHeight = 72;
constexpr float kFooterHeight = 76;
constexpr pf::Vec2 kRowButtonSize{150, 52};  // the kit's button of a row this high
constexpr int kNoteFontSize = 18;

// Leaves `width` at the right end of a row without a kit button for buttons placed there.
void MakeRoomAtRight(const pf::PanelKit::Row& row, float width) {
  for (pf::Text* text : {row.label, row.value}) {
    if (!text) continue;
    pf::Object& o = text->object();
    o.SetSize({o.size().x - width, o.size().y});
    o.SetLocalPosition(o.localPosition() + pf::Vec3{-width / 2, 0, 0});
  }
}

// Where a row's buttons stand, counted from its right end (0 the rightmost).
pf::Vec3 RowButtonAt(const pf::PanelKit::Row& row, int fromRight) {
  constexpr float kPad = 8, kSpace = 12;
  const float right = row.object->size().x / 2 - kPad;
  return {right - kRowButtonSize.x / 2 - fromRight * (kRowButtonSize.x + kSpace), 0, 0};
}

// A row of one option: its caption, and its button whose label is the option's value label
// of the caption's name.
pf::Text* AddOptionRow(pf::PanelKit& kit, pf::Object* content, const std::string& option,
                       const char* caption, const char* operation, const char* note = nullptr) {
  pf::PanelKit::Row row = kit.AddRow(content, {.name = option + "Row",
                                               .height = kRowHeight,
                                               .label = caption,
                                               .labelName = option + "Text",
                                               .value = note ? note : "",
                                               .valueName = note ? option + "SubText" : "",
                                               .buttonName = option + "Btn",
                                               .buttonLabel = "ON",
                                               .buttonTextName = option + "Text",
                                               .operation = operation});
  if (row.value) row.value->SetFontSize(kNoteFontSize);
  return row.button.text;
}

// A row with the caption `<name>Text` and the button `<name>Btn` with its label `textName`.
void AddButtonRow(pf::PanelKit& kit, pf::Object* content, const std::string& name,
                  const char* caption, const char* label, const char* textName,
                  const char* operation) {
  kit.AddRow(content, {.name = name + "Row",
                       .height = kRowHeight,
                       .label = caption,
                       .labelName = name + "Text",
                       .buttonName = name + "Btn",
                       .buttonLabel = label,
                       .buttonTextName = textName,
                       .operation = operation});
}

// The skill-break speed row around the breaking loop's own button.
void AddSkillSpeedRow(pf::PanelKit& kit, pf::Scene& scene, pf::Object* content) {
  pf::PanelKit::Row row = kit.AddRow(content, {.name = "SkillSpeedRow",
                                               .height = kRowHeight,
                                               .label = "필살격파 속도",
                                               .labelName = "SkillSpeedInfoText",
                                               .value = "*필살격파 게이지의 속도를 조절합니다.",
                                               .valueName = "SkillSpeedSubText"});
  row.value->SetFontSize(kNoteFontSize);
  MakeRoomAtRight(row, kRowButtonSize.x + 12);
  pf::Object* button = scene.Find("SkillSpeedBtn");
  if (!button) return;
  button->SetParent(row.object);
  button->SetLocalPosition(RowButtonAt(row, 0));
  button->SetSize(kRowButtonSize);
  for (const auto& child : button->children()) child->SetSize(kRowButtonSize);
}

void AddLanguageRow(pf::PanelKit& kit, pf::Object* content) {
  pf::PanelKit::Row row = kit.AddRow(content, {.name = "LanguageRow",
                                               .height = kRowHeight,
                                               .label = "언어",
                                               .labelName = "LanguageText"});
  MakeRoomAtRight(row, 2 * (kRowButtonSize.x + 12));
  kit.AddButton({.name = "KoreanBtn", .parent = row.object, .at = RowButtonAt(row, 1),
                 .size = kRowButtonSize, .label = "한국어",
                 .operation = "OptionCntl.KoreanLanguage"});
  kit.AddButton({.name = "EnglishBtn", .parent = row.object, .at = RowButtonAt(row, 0),
                 .size = kRowButtonSize, .label = "English",
                 .operation = "OptionCntl.EnglishLanguage"});
}

// The list of option rows, in the order the panel shows them.
void BuildOptionRows(pf::PanelKit& kit, pf::Scene& scene, OptionCntl& option, pf::Object* content) {
  AddLanguageRow(kit, content);
  option.ShakingClickText = AddOptionRow(kit, content, "ShakingClick", "피버모드시\n화면진동",
                                         "OptionCntl.ShakingClickOnOff");
  option.ShakingDestroyText = AddOptionRow(kit, content, "ShakingDestroy", "물체격파시\n화면진동",
                                           "OptionCntl.ShakingDestroyOnOff");
  option.SoundEffectText =
      AddOptionRow(kit, content, "SoundEffect", "효과음", "OptionCntl.EffectSoundOnOff");
  option.BGMText = AddOptionRow(kit, content, "BGM", "배경음악", "OptionCntl.BGMOnOff");
  option.BrokenPartsText =
      AddOptionRow(kit, content, "BrokenParts", "물체 잔해 지속시간", "OptionCntl.BrokenPartsRemainOnOff",
                   "*렉이 심할 경우 최소/OFF로 해주세요!");
  AddCloudRows(kit, content, kRowHeight);
  AddSkillSpeedRow(kit, scene, content);
  AddButtonRow(kit, content, "BugFix", "격파갯수 줄어든 버그 해결법", "확인하기", "BugFixBtnText",
               "OptionCntl.BugFixPanelOn");
  AddButtonRow(kit, content, "Review", "1인 개발자\n힘내라고", "평점남기기", "ReveiwBtnText",
               "OptionCntl.ReviewBtn");
  AddButtonRow(kit, content, "Cafe", "버그신고\n문의/요청", "공식카페", "CafeBtnText",
               "OptionCntl.CafeBtn");
}

// The footer's buttons, left to right: exit, gift code, reset (and the developer switch).
void BuildOptionFooter(pf::PanelKit& kit, const pf::PanelKit::Panel& panel) {
  struct FooterButton {
    const char* name;
    const char* label;
    const char* textName;
    const char* operation;
  };
  const FooterButton buttons[] = {
      {"ExitBtn", "게임종료", "ExitText", "ClickScreen.ExitPanelOn"},
      {"CodeBtn", "CODE", "CodeBtnText", "OptionCntl.CodeWindowOpen"},
      {"ResetBtn", "초기화", "ResetNameText", "OptionCntl.ResetPanelOn"},
#if defined(TAPBREAK_DEV_CHEATS)
      {"CheatBtn", "DEV", "CheatBtnText", "OptionCntl.CheatBtnOnOff"},
#endif
  };
  const float count = static_cast<float>(std::size(buttons));
  const float width = panel.bodySize.x / count;
  const float y = panel.bodyAt.y - panel.bodySize.y / 2 + kFooterHeight / 2;
  float x = panel.bodyAt.x - panel.bodySize.x / 2 + width / 2;
  for (const FooterButton& b : buttons) {
    kit.AddButton({.name = b.name, .parent = panel.root, .at = {x, y, 0},
                   .size = {width - 12, kFooterHeight - 12}, .label = b.label,
                   .operation = b.operation, .textName = b.textName});
    x += width;
  }
}

void BuildOptionPanel(pf::PanelKit& kit, pf::Scene& scene, OptionCntl& option) {
  pf::PanelKit::Panel panel = kit.AddPanel({.name = "OptionPanel",
                                            .at = kOptionPanelAt,
                                            .size = kOptionPanelSize,
                                            .caption = "설정",
                                            .captionName = "OptionText",
                                            .closeOperation = "OptionCntl.OptionPanelOff",
                                            .modal = true});
  const float gap = kit.look().rowGap;
  const pf::Vec2 listSize{panel.bodySize.x, panel.bodySize.y - kFooterHeight - gap};
  pf::PanelKit::List list = kit.AddScrollView(
      {.name = "OptionScrollRect",
       .parent = panel.root,
       .at = panel.bodyAt + pf::Vec3{0, (kFooterHeight + gap) / 2, 0},
       .size = listSize});
  BuildOptionRows(kit, scene, option, list.content);
  list.view->SetVerticalPosition(1);
  BuildOptionFooter(kit, panel);
  option.OptionPanel = panel.root;
}

// A sub-panel's text above its buttons.
pf::Text* AddPanelText(pf::PanelKit& kit, const pf::PanelKit::Panel& panel, const char* textName,
                      const char* text, pf::Vec2 textSize, int fontSize) {
  pf::Object* o = kit.Place(textName, panel.root, {0, 40, 0}, textSize);
  return kit.AddText(o, text, fontSize, kit.look().text);
}

// A sub-panel's buttons side by side at the height y.
struct Choice {
  const char* name;
  const char* label;
  const char* textName;
  const char* operation;
};
void AddChoices(pf::PanelKit& kit, const pf::PanelKit::Panel& panel, float y,
                std::initializer_list<Choice> choices) {
  const float width = 190, gap = 20;
  float x = -(width + gap) * (static_cast<float>(choices.size()) - 1) / 2;
  for (const Choice& c : choices) {
    kit.AddButton({.name = c.name, .parent = panel.root, .at = {x, y, 0}, .size = {width, 64},
                   .label = c.label, .operation = c.operation, .textName = c.textName});
    x += width + gap;
  }
}

void BuildOptionWindows(pf::PanelKit& kit, OptionCntl& option) {
  pf::PanelKit::Panel reset =
      kit.AddPanel({.name = "ResetPanel", .size = {500, 400}, .modal = true});
  AddPanelText(kit, reset, "ResetInfoText",
              "게임을 초기화합니까?\n<color=#FF0000FF>(경고: 저장된 데이터와\n구매한 모든 아이템이 "
              "삭제됩니다!)</color>",
              {460, 220}, 26);
  AddChoices(kit, reset, -130,
             {{"ResetOKBtn", "예", "ResetOKBtnText", "OptionCntl.ResetOK"},
              {"ResetCancleBtn", "아니오", "ResetCancleBtnText", "OptionCntl.ResetCancle"}});
  option.ResetPanel = reset.root;

  pf::PanelKit::Panel help =
      kit.AddPanel({.name = "BugFixPanel", .size = {520, 660}, .modal = true});
  AddPanelText(kit, help, "BugFixPanelText", "", {470, 480}, 22);
  AddChoices(kit, help, -270,
             {{"BugFixPanelCloseBtn", "닫기", "CloseBtnText", "OptionCntl.BugFixPanelOff"}});
  option.BugFixPanel = help.root;

  pf::PanelKit::Panel code =
      kit.AddPanel({.name = "CodePanel", .at = {0, 120, 0}, .size = {480, 300}, .modal = true});
  pf::Object* field = kit.Place("CodeText", code.root, {0, 40, 0}, {400, 64});
  kit.AddImage(field, "", {0, 0, 0, 0.45f});
  kit.AddText(field, "", 30, kit.look().text)->SetAlign(pf::TextAlign::Left);
  field->SetAcceptsTaps(true);  // a tap puts the typing into it
  option.CodeText = field->Add<pf::InputField>();
  option.CodeText->characterLimit = OptionCntl::kCodeCharacters;
  AddChoices(kit, code, -80,
             {{"CodeOkBtn", "확인", "CodeOkBtnText", "OptionCntl.CodeOK"},
              {"CodeCancleBtn", "취소", "CodeCancleBtnText", "OptionCntl.CodeWindowClose"}});
  option.CodePanel = code.root;
}

}  // namespace

void BuildShellOptionsScene(pf::Scene& scene, const GameSettings& settings) {
  auto* option = scene.Create("OptionCntl")->Add<OptionCntl>();
  option->reviewLink = settings.reviewLink();
  option->cafeLink = settings.developerLink();
  option->giftCodes = settings.giftCodes();
  pf::PanelKit kit(scene);
  kit.AddButton({.name = "OptionBtn", .at = kOptionButtonAt, .size = kOptionButtonSize,
                 .operation = "OptionCntl.OptionPanelOnOff", .sprite = "icon_options"});
  BuildOptionPanel(kit, scene, *option);
  BuildOptionWindows(kit, *option);
#if defined(TAPBREAK_DEV_CHEATS)
  option->CheatBtns = scene.Find("CheatBtns");
#endif
  for (const char* over : {"ExitPanel", "CloudLoadPanel", "SaveDataCheckPanel",
                           "CriticalPercentageOverUpgradeBugRewardPanel", "SkillResetRewardPanel",
                           "AdsMeditationPanel", "Message"})
    if (pf::Object* o = scene.Find(over)) o->SetAsLastSibling();
}

}  // namespace tb
