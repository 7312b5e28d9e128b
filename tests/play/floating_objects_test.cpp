// The play screen's flying objects on a small scene of their own: the game state, the sound
// manager, the three anchors, the three templates and the gold counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ui.h"
#include "play/DamageTextMove.h"
#include "play/FloatingMotion.h"
#include "play/GoldSpawnMove.h"
#include "play/RemovalPayment.h"
#include "play/RewardTextMove.h"
#include "state/DataCtrl.h"
#include "state/StateSceneBuilder.h"

namespace {

using tb::DamageTextMove;
using tb::DataCtrl;
using tb::GoldSpawnMove;
using tb::RewardTextMove;

constexpr pf::Vec3 kCounterPos{-230, 475, 0};
constexpr int kTemplateFontSize = 40;
const pf::Color kTemplateColor{1, 1, 1, 1};

void BuildFixture(pf::Scene& scene) {
  auto anchor = [&](const char* name, pf::Vec3 at) {
    pf::Object* o = scene.Create(name);
    o->SetLocalPosition(at);
    return o;
  };
  anchor("DamageTextSpawnPos", {0, 230, 0});
  anchor("RewardTextSpawnPos", {0, 180, 0});
  anchor("GoldSpawnPos", {0, 60, 0});
  pf::Object* counter = anchor("GoldIcon", kCounterPos);
  counter->SetTag("GoldDestiPos");
  for (const char* name : {"DamageText", "RewardText"}) {
    pf::Object* t = scene.Create(name);
    t->SetSize({260, 56});
    t->SetAcceptsTaps(true);  // a careless template: the copies must still let taps through
    auto* text = t->Add<pf::Text>();
    text->SetText("template");
    text->SetFontSize(kTemplateFontSize);
    text->SetColor(kTemplateColor);
    t->Add<pf::Body>(tb::FloatingTextBody());
    t->SetActive(false);
  }
  pf::Object* coin = scene.Create("GoldObject");
  coin->SetSize({56, 56});
  coin->SetAcceptsTaps(true);
  coin->Add<pf::Image>()->SetSprite("icon_gold");
  coin->Add<pf::Body>(tb::FlyingCoinBody());
  coin->SetActive(false);
}

struct FloatWorld {
  pf::Store store;
  pf::Engine engine;

  explicit FloatWorld(std::uint64_t seed = 1,
                      const std::function<void(pf::Scene&)>& extra = BuildFixture)
      : engine(store, seed) {
    engine.log().SetEcho(false);
    engine.AddSceneBuilder("Main", tb::BuildStateScene);
    engine.AddSceneBuilder("Main", extra);
    engine.AddSceneBuilder("Other", [](pf::Scene&) {});
    engine.LoadScene("Main");
    engine.AfterCallback();
    engine.Frame();
    engine.TakeSoundLog();
  }
  DataCtrl& d() { return *DataCtrl::dataCtrl; }
  pf::Scene& scene() { return *engine.scene(); }

  // A shown copy of the template under its anchor at the anchor's place, with its behaviour,
  // as the play screen makes them.
  template <class T>
  pf::Object* Spawn(const std::string& source, const std::string& anchorName) {
    pf::Object* anchor = scene().Find(anchorName);
    pf::Object* o = scene().Instantiate(*scene().Find(source), nullptr);
    o->SetParent(anchor, false);
    o->SetWorldPosition(anchor->WorldPosition());
    o->Add<T>();
    return o;
  }
  pf::Object* DamageText() { return Spawn<DamageTextMove>("DamageText", "DamageTextSpawnPos"); }
  pf::Object* RewardText() { return Spawn<RewardTextMove>("RewardText", "RewardTextSpawnPos"); }
  pf::Object* Coin() { return Spawn<GoldSpawnMove>("GoldObject", "GoldSpawnPos"); }

  bool Live(std::uint64_t id) const { return engine.scene()->ById(id) != nullptr; }
  int Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
    return n;
  }
  int CoinSounds() {
    auto log = engine.TakeSoundLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "effectCoin play"));
  }
};

pf::Text& TextOf(pf::Object* o) { return *o->Get<pf::Text>(); }

// ---- floating damage text -------------------------------------------------------------------

TEST(DamageText, AmountAndLookByCriticalAndFever) {
  const pf::Color yellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};
  const pf::Color violet{173 / 255.0f, 94 / 255.0f, 255 / 255.0f, 1};
  struct Case {
    int language;
    double power;
    int fever, critical;
    float criticalPower;
    std::string text;
    pf::Color color;
    int fontSize;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 1.1f, "-1", kTemplateColor, kTemplateFontSize},
      {2, 10, 1, 0, 1.1f, "-20", violet, kTemplateFontSize},
      {2, 10, 0, 1, 1.1f, "-11", yellow, kTemplateFontSize + 20},
      {2, 10, 1, 1, 1.1f, "-22", yellow, kTemplateFontSize + 20},
      {2, 10, 0, 1, 1.3f, "-13", yellow, kTemplateFontSize + 20},  // 1.3f is just under 1.3
      {2, 10, 2, 2, 1.1f, "-10", kTemplateColor, kTemplateFontSize},  // flags tested against 1
      {1, 1e8, 0, 0, 1.1f, "-1억 0", kTemplateColor, kTemplateFontSize},
      {2, 999999, 0, 0, 1.1f, "-999,999", kTemplateColor, kTemplateFontSize},
      {2, 1e6, 0, 0, 1.1f, "-1M 0", kTemplateColor, kTemplateFontSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FloatWorld w;
    w.d().LanguageSetting.Set(c.language);
    w.d().power.Set(c.power);
    w.d().isFever.Set(c.fever);
    w.d().isCritical.Set(c.critical);
    w.d().criticalPower.Set(c.criticalPower);
    pf::Object* o = w.DamageText();
    w.engine.Frame();
    pf::Text& t = TextOf(o);
    EXPECT_EQ(t.text(), c.text);
    EXPECT_EQ(t.fontSize(), c.fontSize);
    pf::Color shown = t.color();
    shown.a += w.engine.deltaTime();  // the first frame's fade
    EXPECT_FLOAT_EQ(shown.r, c.color.r);
    EXPECT_FLOAT_EQ(shown.g, c.color.g);
    EXPECT_FLOAT_EQ(shown.b, c.color.b);
    EXPECT_FLOAT_EQ(shown.a, c.color.a);
  }
}

// Every multiplier of the stored state counts, in double precision.
TEST(DamageText, AmountMultipliesEveryStoredFactor) {
  EXPECT_DOUBLE_EQ(tb::DamageTextAmount(3, 2, 5, 7, 0, 0, 1.1f), 210);
  EXPECT_DOUBLE_EQ(tb::DamageTextAmount(3, 2, 5, 7, 1, 0, 1.1f), 420);
  EXPECT_DOUBLE_EQ(tb::DamageTextAmount(3, 2, 5, 7, 1, 1, 1.5f), 630);
  EXPECT_DOUBLE_EQ(tb::DamageTextAmount(1e15, 1, 1, 1, 0, 0, 1.1f), 1e15);
}

// Another language leaves the template's text, colour and size; the text still rises, fades
// and is removed.
TEST(DamageText, OtherLanguageKeepsTheTemplate) {
  FloatWorld w;
  w.d().LanguageSetting.Set(3);
  w.d().isCritical.Set(1);
  pf::Object* o = w.DamageText();
  std::uint64_t id = o->id();
  w.engine.Frame();
  EXPECT_EQ(TextOf(o).text(), "template");
  EXPECT_EQ(TextOf(o).fontSize(), kTemplateFontSize);
  EXPECT_FLOAT_EQ(TextOf(o).color().r, 1);
  w.Frames(119);
  EXPECT_TRUE(w.Live(id));
  w.engine.Frame();
  EXPECT_FALSE(w.Live(id));
}

// ---- floating reward text -------------------------------------------------------------------

TEST(RewardText, AmountByModeFlagsAndLanguage) {
  struct Case {
    int language, mode, active;
    double reward;
    std::string text;
    int activeAfter;
    bool coinsCue;
  };
  const Case cases[] = {
      {1, 0, 0, 50000, "+50,000원", 0, false},
      {2, 0, 0, 50000, "+50,000", 0, false},
      {1, 0, 0, 3e8, "+3억원", 0, false},
      {2, 0, 0, 5e16, "+50,000T", 0, false},
      {1, 0, 1, 50000, "+7,000원", 0, true},   // the gold-bar reward, once
      {1, 1, 1, 50000, "+35원", 1, false},     // the touch reward; the flag waits
      {2, 1, 0, 50000, "+35", 0, false},
      {1, 2, 0, 50000, "template", 0, false},  // another mode writes nothing
      {1, 0, 2, 50000, "template", 2, false},  // another flag value writes nothing
      {3, 0, 1, 50000, "template", 1, false},  // another language: nothing at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " mode " + std::to_string(c.mode) + " active " +
                 std::to_string(c.active));
    FloatWorld w;
    w.d().LanguageSetting.Set(c.language);
    w.d().goldBarMode.Set(c.mode);
    w.d().goldBarRewardActive.Set(c.active);
    w.d().reward.Set(c.reward);
    w.d().goldBarReward.Set(7000);
    w.d().goldBarTouchReward.Set(35);
    pf::Object* o = w.RewardText();
    w.engine.Frame();
    EXPECT_EQ(TextOf(o).text(), c.text);
    EXPECT_EQ(w.d().goldBarRewardActive.Get(), c.activeAfter);
    auto log = w.engine.TakeSoundLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "effectCoins play"), c.coinsCue ? 1 : 0);
  }
}

// The text after the gold bar's shows the break reward again.
TEST(RewardText, GoldBarRewardShowsOnce) {
  FloatWorld w;
  w.d().goldBarRewardActive.Set(1);
  w.d().goldBarReward.Set(7000);
  w.d().reward.Set(100);
  pf::Object* first = w.RewardText();
  w.engine.Frame();
  pf::Object* second = w.RewardText();
  w.engine.Frame();
  EXPECT_EQ(TextOf(first).text(), "+7,000원");
  EXPECT_EQ(TextOf(second).text(), "+100원");
}

// ---- removal times, fade and rise -----------------------------------------------------------

// Both texts are removed at the end of the 120th frame after the one they started in; the
// alpha falls by the frame time (damage) or 0.7 of it (reward) in every frame, below 0 too.
TEST(FloatingTexts, FadeAndRemovalToTheFrame) {
  FloatWorld w;
  pf::Object* damage = w.DamageText();
  pf::Object* reward = w.RewardText();
  std::uint64_t damageId = damage->id(), rewardId = reward->id();
  const float dt = w.engine.deltaTime();
  for (int frame = 1; frame <= 120; ++frame) {
    w.engine.Frame();
    ASSERT_TRUE(w.Live(damageId) && w.Live(rewardId)) << "removed early, frame " << frame;
    if (frame == 60 || frame == 90 || frame == 120) {
      EXPECT_NEAR(TextOf(damage).color().a, 1 - frame * dt, 1e-4) << frame;
      EXPECT_NEAR(TextOf(reward).color().a, 1 - 0.7f * frame * dt, 1e-4) << frame;
    }
  }
  EXPECT_LT(TextOf(damage).color().a, 0);
  w.engine.Frame();
  EXPECT_FALSE(w.Live(damageId));
  EXPECT_FALSE(w.Live(rewardId));
}

// The one-step push lifts both texts; nothing but the push moves them sideways.
TEST(FloatingTexts, RiseFromTheirAnchors) {
  FloatWorld w;
  pf::Object* damage = w.DamageText();
  pf::Object* reward = w.RewardText();
  w.Frames(100);
  EXPECT_GT(damage->WorldPosition().y, 230 + 50);
  EXPECT_GT(reward->WorldPosition().y, 180 + 50);
  EXPECT_NEAR(damage->WorldPosition().x, 0, 1e-3);
}

// ---- flying coin ----------------------------------------------------------------------------

struct Flight {
  int arrivalFrame = 0;  // frames after the start frame (1 = the start frame)
  int removalFrame = 0;
  bool scalesAsGiven = true;
  bool arrivalScale = true;
};

// Steps one coin until it is removed, checking its scale in flight and on the counter.
Flight Fly(FloatWorld& w, pf::Object* coin) {
  Flight f;
  std::uint64_t id = coin->id();
  const float dt = w.engine.deltaTime();
  for (int n = 1; n <= 600 && w.Live(id); ++n) {
    w.engine.Frame();
    if (!w.Live(id)) {
      f.removalFrame = n;
      break;
    }
    pf::Vec3 s = coin->localScale();
    if (!f.arrivalFrame && pf::SamePosition(coin->WorldPosition(), kCounterPos)) f.arrivalFrame = n;
    if (f.arrivalFrame) {
      f.arrivalScale = f.arrivalScale && s == pf::Vec3{1.7f, 1.7f, 1.7f};
    } else {
      float expect = 0.5f + std::min(n * dt / std::sqrt(3.0f), 0.2f);
      f.scalesAsGiven = f.scalesAsGiven && std::fabs(s.x - expect) < 1e-5f && s.x == s.y;
    }
  }
  return f;
}

// Whatever the launch, a coin reaches the counter in about a second, shows at 1.7 there and is
// removed 0.05 s (3 frames) later.
TEST(FlyingCoin, FliesToTheCounterAndIsRemovedThreeFramesAfterArrival) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    FloatWorld w(seed);
    pf::Object* coin = w.Coin();
    Flight f = Fly(w, coin);
    ASSERT_GT(f.arrivalFrame, 0);
    EXPECT_LE(f.arrivalFrame, 100);  // 1.67 s
    EXPECT_EQ(f.removalFrame, f.arrivalFrame + 3);
    EXPECT_TRUE(f.scalesAsGiven);
    EXPECT_TRUE(f.arrivalScale);
  }
}

// The launch is a random impulse: coins of one burst scatter apart before they are drawn in.
TEST(FlyingCoin, LaunchScattersTheCoins) {
  FloatWorld w;
  std::vector<pf::Object*> coins;
  for (int i = 0; i < 5; ++i) coins.push_back(w.Coin());
  w.Frames(6);
  float minX = 1e9f, maxX = -1e9f;
  for (pf::Object* c : coins) {
    minX = std::min(minX, c->WorldPosition().x);
    maxX = std::max(maxX, c->WorldPosition().x);
    auto* move = c->Get<GoldSpawnMove>();
    EXPECT_GE(move->xPos, -10);
    EXPECT_LE(move->xPos, 10);
  }
  EXPECT_GT(maxX - minX, 20);
}

// The payment is made by the mode in force at the removal: the touch reward in gold-bar mode,
// twice it once the mode has ended, nothing with any other value; the coin cue plays each time.
TEST(FlyingCoin, PaysOnRemovalByTheModeThen) {
  struct Case {
    int modeAtLaunch, modeAtRemoval;
    double gold;
  };
  for (Case c : {Case{1, 1, 1000 + 35}, Case{1, 0, 1000 + 70}, Case{0, 0, 1000 + 70},
                 Case{1, 2, 1000}, Case{1, -1, 1000}}) {
    SCOPED_TRACE(std::to_string(c.modeAtLaunch) + " -> " + std::to_string(c.modeAtRemoval));
    FloatWorld w;
    w.d().gold.Set(1000);
    w.d().goldBarTouchReward.Set(35);
    w.d().goldBarMode.Set(c.modeAtLaunch);
    pf::Object* coin = w.Coin();
    w.Frames(3);
    w.d().goldBarMode.Set(c.modeAtRemoval);
    EXPECT_DOUBLE_EQ(w.d().gold.Get(), 1000) << "nothing paid in flight";
    Flight f = Fly(w, coin);
    ASSERT_GT(f.removalFrame, 0);
    EXPECT_DOUBLE_EQ(w.d().gold.Get(), c.gold);
    EXPECT_EQ(w.CoinSounds(), 1);
  }
}

// Leaving the scene removes the coins in flight, and each pays then, even though the game
// state's object goes first; a forfeited coin (the full reset) pays nothing and plays nothing.
TEST(FlyingCoin, SceneChangePaysEveryCoinInFlight) {
  FloatWorld w;
  w.d().goldBarTouchReward.Set(35);
  w.d().goldBarMode.Set(0);
  w.d().gold.Set(1);
  for (int i = 0; i < 4; ++i) w.Coin();
  w.Frames(2);
  w.engine.LoadScene("Other");
  w.engine.AfterCallback();
  tb::StateKeys keys(w.store);
  EXPECT_DOUBLE_EQ(keys.gold.Get(), 1 + 4 * 70);
}

TEST(FlyingCoin, ForfeitedCoinsPayNothing) {
  FloatWorld w;
  w.d().goldBarTouchReward.Set(35);
  w.d().goldBarMode.Set(1);
  std::uint64_t id = w.Coin()->id();
  w.Frames(2);
  tb::ForfeitRemovalPayments(w.scene());
  w.Frames(200);
  EXPECT_FALSE(w.Live(id));
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 0);
  EXPECT_EQ(w.CoinSounds(), 0);
}

// Settled coins (the exit before its save) pay at once and not again at their removal.
TEST(FlyingCoin, SettledCoinsPayOnce) {
  FloatWorld w;
  w.d().goldBarTouchReward.Set(35);
  w.d().goldBarMode.Set(1);
  w.Coin();
  w.Coin();
  w.engine.Frame();
  tb::SettleRemovalPayments(w.scene());
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 70);
  w.Frames(200);
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 70);
  EXPECT_EQ(w.CoinSounds(), 2);
}

// Without a gold counter the coin cannot arrive: it is removed, and pays, at once.
TEST(FlyingCoin, NoCounterRemovesTheCoinAtOnce) {
  FloatWorld w(1, [](pf::Scene& s) {
    BuildFixture(s);
    s.Find("GoldIcon")->SetTag("");
  });
  w.d().goldBarTouchReward.Set(35);
  w.d().goldBarMode.Set(1);
  std::uint64_t id = w.Coin()->id();
  w.engine.Frame();
  EXPECT_FALSE(w.Live(id));
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 35);
  auto lines = w.engine.log().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("GoldDestiPos") != std::string::npos;
  }));
}

// ---- taps -----------------------------------------------------------------------------------

// A tap on a flying object goes to what lies beneath: copies never catch taps.
TEST(FloatingObjects, NeverCatchTaps) {
  FloatWorld w(1, [](pf::Scene& s) {
    BuildFixture(s);
    pf::Object* below = s.Create("Below");
    below->SetSize({576, 1024});
    below->SetAcceptsTaps(true);
  });
  pf::Object* below = w.scene().Find("Below");
  pf::Object* damage = w.DamageText();
  pf::Object* reward = w.RewardText();
  pf::Object* coin = w.Coin();
  w.engine.Frame();
  for (pf::Object* o : {damage, reward, coin}) {
    pf::Vec3 p = o->WorldPosition();
    EXPECT_EQ(w.scene().HitTest({p.x, p.y}), below) << o->name();
  }
}

}  // namespace
