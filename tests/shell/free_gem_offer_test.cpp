// The free-gem offer on the play screen: its button's refusals and panel, the one-shot claim,
// the countdown after a start, a claim and a cloud load, and the button's text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "../play/PlayWorld.h"
#include "cloud/CloudSaveText.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "shell/AdmobScript_Banner.h"
#include "shell/AdsMeditationManager.h"
#include "shell/BannerManager.h"
#include "growth/MenuPanels.h"

namespace {

using tb::AdsMeditationManager;
using tbtest::PlayWorld;
using Lines = std::vector<std::string>;

constexpr const char* kGoldBarMessage = "골드바 모드중에는 이용할 수 없습니다";
constexpr const char* kChallengeMessage = "도전중에는 이용할 수 없습니다";
constexpr int kSecond = 60;  // frames

// The play screen started, with the offer's objects at hand and the sound log emptied.
struct Offer {
  explicit Offer(std::int32_t storedRest = 0) {
    w.keys().MeditationCoolTime.Set(storedRest);
    w.Start();
    w.Sounds();
  }
  AdsMeditationManager& m() { return *AdsMeditationManager::adsMeditationManager; }
  void Call(const std::string& op) {
    ASSERT_TRUE(w.engine().CallOperation("AdsMeditationManager." + op));
  }
  std::int32_t Rest() { return w.d().MeditationCoolTime.Get(); }
  bool PanelShown() { return w.scene().Find("AdsMeditationPanel")->ActiveInHierarchy(); }
  // The message on show, or "" when the box is hidden.
  std::string Message() {
    pf::Object* box = w.scene().Find("Message");
    return box->ActiveInHierarchy() ? w.scene().Find("MessageText")->Get<pf::Text>()->text() : "";
  }
  std::string Text(const std::string& path) {
    return w.scene().Find(path)->Get<pf::Text>()->text();
  }
  PlayWorld w;
};

TEST(FreeGemButton, RefusesOrOpensThePanelByTheFirstCaseThatHolds) {
  struct Case {
    const char* name;
    std::int32_t goldBarMode, challenge, rest;
    bool opens;
    const char* message;
    Lines sounds;
  };
  const Lines no{"btnNoEffect play"};
  const Case cases[] = {
      {"gold-bar mode while resting", 1, 0, 100, false, kGoldBarMessage, no},
      {"gold-bar mode in a challenge", 1, 1, 0, false, kGoldBarMessage, no},
      {"gold-bar mode 2", 2, 0, 0, false, "", {}},
      {"available", 0, 0, 0, true, "", {"btnClick02Effect play"}},
      {"available at a negative rest", 0, 0, -7, true, "", {"btnClick02Effect play"}},
      {"over in a challenge", 0, 1, 0, false, kChallengeMessage, no},
      {"resting in a challenge", 0, 1, 50, false, "", no},
      {"resting", 0, 0, 1, false, "", no},
      {"over, challenge flag 2", 0, 2, 0, false, "", no},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Offer o;
    o.w.d().goldBarMode.Set(c.goldBarMode);
    o.w.d().isChallange.Set(c.challenge);
    o.w.d().MeditationCoolTime.Set(c.rest);
    o.Call("AdsMeditationClick");
    EXPECT_EQ(o.PanelShown(), c.opens);
    EXPECT_EQ(o.m().btnClickNum, c.opens ? 1 : 0);
    EXPECT_EQ(o.Message(), c.message);
    EXPECT_EQ(o.w.Sounds(), c.sounds);
  }
}

// Claiming pays once per opening of the panel; a second claim, or one after cancelling, pays
// nothing and plays nothing.
TEST(FreeGemButton, TheClaimPaysOncePerOpening) {
  struct Case {
    const char* name;
    std::vector<const char*> presses;
    std::int32_t gems;
    Lines sounds;
  };
  const Case cases[] = {
      {"claim", {"AdsMeditationClick", "ShowRewardAds"}, 10,
       {"btnClick02Effect play", "btnGemEffect play"}},
      {"claim twice", {"AdsMeditationClick", "ShowRewardAds", "ShowRewardAds"}, 10,
       {"btnClick02Effect play", "btnGemEffect play"}},
      {"open twice, claim twice",
       {"AdsMeditationClick", "AdsMeditationClick", "ShowRewardAds", "ShowRewardAds"}, 10,
       {"btnClick02Effect play", "btnClick02Effect play", "btnGemEffect play"}},
      {"cancel, then claim", {"AdsMeditationClick", "MeditationCancleBtn", "ShowRewardAds"}, 0,
       {"btnClick02Effect play", "btnNoEffect play"}},
      {"claim without opening", {"ShowRewardAds"}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Offer o;
    o.w.d().gem.Set(0);
    for (const char* press : c.presses) o.Call(press);
    EXPECT_EQ(o.w.d().gem.Get(), c.gems);
    EXPECT_FALSE(o.PanelShown());
    EXPECT_EQ(o.m().btnClickNum, 0);
    EXPECT_EQ(o.Rest(), c.gems ? 179 : 0);  // the first second counted at the claim
    EXPECT_EQ(o.w.Sounds(), c.sounds);
  }
}

TEST(FreeGemButton, PlayersTapsOpenAndClaim) {
  Offer o;
  o.w.d().gem.Set(5);
  for (const char* name : {"AdsMeditationBtn", "AdsMeditationClaimBtn"}) {
    pf::Vec3 p = o.w.scene().Find(name)->WorldPosition();
    o.w.engine().PostPointerDown({p.x, p.y});
    o.w.engine().PostPointerUp({p.x, p.y});
    o.w.Frame();
  }
  EXPECT_EQ(o.w.d().gem.Get(), 15);
  EXPECT_EQ(o.Rest(), 179);
  EXPECT_EQ(o.Text("AdsMeditationBtn/AdsMeditationText"), "2분 59초 후\n이용가능");
}

// ---- The countdown ----

// The rest left at each frame counted from `from` (the frame of the start, claim or load).
std::vector<std::int32_t> RestAt(Offer& o, const std::vector<int>& frames) {
  std::vector<std::int32_t> rests;
  int at = 0;
  for (int frame : frames) {
    o.w.Frame(frame - at);
    at = frame;
    rests.push_back(o.Rest());
  }
  return rests;
}

TEST(FreeGemCountdown, AStoredRestIsLoweredAtTheStartThenOnceASecond) {
  Offer o(100);
  EXPECT_EQ(o.Rest(), 99);
  EXPECT_EQ(RestAt(o, {kSecond - 1, kSecond, 2 * kSecond - 1, 2 * kSecond}),
            (std::vector<std::int32_t>{99, 98, 98, 97}));
  for (std::int32_t stored : {0, -4}) {
    Offer idle(stored);
    EXPECT_EQ(idle.Rest(), stored);
    EXPECT_FALSE(idle.m().IsRoutineRunning("MeditatoinCoolTimeCount"));
  }
}

TEST(FreeGemCountdown, TheRestEndsOneSecondAfterReachingZero) {
  Offer o(2);
  EXPECT_EQ(o.Rest(), 1);
  o.w.Frame(kSecond);
  EXPECT_EQ(o.Rest(), 0);
  EXPECT_TRUE(o.m().IsRoutineRunning("MeditatoinCoolTimeCount"));
  o.w.Frame(kSecond);
  EXPECT_FALSE(o.m().IsRoutineRunning("MeditatoinCoolTimeCount"));
}

TEST(FreeGemCountdown, AClaimRestsFor179SecondsCountedFromTheClaim) {
  Offer o;
  o.Call("AdsMeditationClick");
  o.Call("ShowRewardAds");
  EXPECT_EQ(o.Rest(), 179);
  EXPECT_EQ(RestAt(o, {kSecond - 1, kSecond, 179 * kSecond - 1, 179 * kSecond}),
            (std::vector<std::int32_t>{179, 178, 1, 0}));
  o.Call("AdsMeditationClick");
  EXPECT_TRUE(o.PanelShown());
}

// A claim in the second after the rest reached 0, while the old countdown still waits, runs
// one countdown: the rest goes down once a second, not twice.
TEST(FreeGemCountdown, AClaimRightAfterTheRestEndedRunsOneCountdown) {
  Offer o(1);  // 0 at the start; the countdown ends one second later
  o.w.Frame(kSecond / 2);
  o.Call("AdsMeditationClick");
  o.Call("ShowRewardAds");
  EXPECT_EQ(o.Rest(), 179);
  // The old countdown would have woken at kSecond / 2 and the new one at kSecond.
  EXPECT_EQ(RestAt(o, {kSecond / 2 + 1, kSecond, 2 * kSecond, 3 * kSecond}),
            (std::vector<std::int32_t>{179, 178, 177, 176}));
}

// After a cloud load, the loaded rest counts down at once.
TEST(FreeGemCountdown, ALoadedRestCountsDownAtOnce) {
  for (std::int32_t restAtLoad : {0, 50}) {  // no countdown running, and one running
    SCOPED_TRACE(restAtLoad);
    Offer o(restAtLoad ? restAtLoad + 1 : 0);
    pf::ServiceScript& script = *o.w.engine().services().script();
    script.signedIn = true;
    o.w.d().MeditationCoolTime.Set(100);
    tb::CloudBlocks blocks;
    ASSERT_FALSE(tb::CloudSaveText(o.w.d()).Write(blocks));
    const std::string text = tb::CloudSaveText::Join(blocks);
    script.savedGames["game_save_data"] = pf::Bytes(text.begin(), text.end());
    o.w.d().MeditationCoolTime.Set(restAtLoad);
    ASSERT_TRUE(o.w.engine().CallOperation("CloudSaveLoadBtn.CloudLoadRe"));
    o.w.Frame(2);  // the open, then the read that writes the text
    EXPECT_EQ(o.Rest(), 99);
    EXPECT_EQ(RestAt(o, {kSecond - 1, kSecond, 2 * kSecond}),
              (std::vector<std::int32_t>{99, 98, 97}));
  }
}

// ---- The button's text ----

TEST(FreeGemText, MinutesAndSecondsInBothLanguages) {
  struct Case {
    std::int32_t rest, language;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {0, 1, "무료 보석"},
      {-3, 1, "무료 보석"},
      {1, 1, "1초 후\n이용가능"},
      {59, 1, "59초 후\n이용가능"},
      {60, 1, "1분 0초 후\n이용가능"},
      {179, 1, "2분 59초 후\n이용가능"},
      {0, 2, "Free Gem"},
      {std::numeric_limits<std::int32_t>::min(), 2, "Free Gem"},
      {59, 2, "Waiting\n59 sec"},
      {60, 2, "Waiting\n1 min 0 sec"},
      {179, 2, "Waiting\n2 min 59 sec"},
      {std::numeric_limits<std::int32_t>::max(), 2, "Waiting\n35791394 min 7 sec"},
      {60, 0, std::nullopt},
      {0, 3, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AdsMeditationManager::ButtonText(c.rest, c.language), c.text)
        << c.rest << " " << c.language;
}

// Every frame rewrites the button's text; the panel's text of the same name keeps the words of
// its language, and another language leaves the button's text as it was.
TEST(FreeGemText, TheButtonsTextFollowsTheRestEveryFrame) {
  Offer o;
  const std::string panelWords = "Meditate for a while and get\n             x 10(Reward)";
  o.w.d().LanguageSetting.Set(2);
  o.w.d().MeditationCoolTime.Set(61);
  o.w.Frame();
  EXPECT_EQ(o.Text("AdsMeditationBtn/AdsMeditationText"), "Waiting\n1 min 1 sec");
  o.w.d().LanguageSetting.Set(7);
  o.w.d().MeditationCoolTime.Set(0);
  o.w.Frame();
  EXPECT_EQ(o.Text("AdsMeditationBtn/AdsMeditationText"), "Waiting\n1 min 1 sec");
  EXPECT_EQ(o.Text("AdsMeditationPanel/AdsMeditationText"), panelWords);
}

// ---- The ad components and the bottom groups ----

TEST(AdComponents, InitialiseTheNetworksAndSetTheBannerOncePerRun) {
  tb::AdmobScript_Banner::isAdsBannerSet = false;  // a fresh run
  auto adCalls = [](PlayWorld& w) {
    Lines ads;
    for (const std::string& call : w.engine().services().TakeServiceLog())
      if (call.rfind("Ads.", 0) == 0) ads.push_back(call.substr(0, call.find(' ')));
    return ads;
  };
  PlayWorld w;
  w.Start();
  EXPECT_EQ(adCalls(w), (Lines{"Ads.initialize", "Ads.loadRewardedVideo", "Ads.createBanner",
                               "Ads.hideBanner", "Ads.initialize"}));
  w.Start();  // the play scene again, in the same run
  EXPECT_EQ(adCalls(w), (Lines{"Ads.initialize", "Ads.loadRewardedVideo", "Ads.initialize"}));
  PlayWorld another;  // another game in the same run
  another.Start();
  EXPECT_EQ(adCalls(another), (Lines{"Ads.initialize", "Ads.loadRewardedVideo", "Ads.initialize"}));
}

TEST(AdComponents, TheBottomGroupsStayWhereTheScenePutsThem) {
  PlayWorld w;
  w.Start();
  w.Frame(10);
  tb::BannerManager* banners = tb::BannerManager::bannerManager;
  ASSERT_NE(banners, nullptr);
  ASSERT_TRUE(banners->UIPanel && banners->BottomBtns);
  EXPECT_EQ(banners->BottomBtns->localPosition().y, tb::kBottomMenuAt.y);
  EXPECT_EQ(banners->UIPanel->localPosition().y, 0);
}

}  // namespace
