/*
 * Checks the stored game values from the key tables up to access by name. Each table row gives a
 * property its stored key, form and default. The properties in StateKeys read and write a
 * pf::Store directly, so the tests put a value in through one side and look at it from the other.
 * An absent or unreadable entry reads as its default and nothing is written. The number texts
 * matter here because doubles and 64-bit values are stored as text. The component tests need a
 * loaded Main scene, since DataCtrl registers itself in a static pointer when it wakes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "shell/GooglePlayServiceManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"
#include "state/KeyAccess.h"
#include "state/NumberText.h"
#include "state/StateSceneBuilder.h"
#include "state/StateKeys.h"

namespace tb {
namespace {

// ---- The key tables ----

TEST(KeyTable, HasEveryKeyOnceInItsForm) {
  // The five form counts below add up to this total: 566 + 15 + 196 + 4 + 1 = 782. A new key
  // changes the total and one of the forms.
  EXPECT_EQ(kKeyCount, 782u);
  int forms[5] = {};
  std::set<std::string_view> keys, properties;
  for (const KeyInfo& k : kKeys) {
    ++forms[static_cast<int>(k.form)];
    // insert reports false in second when the name is already in the set, so a duplicate key is
    // named in the failure.
    EXPECT_TRUE(keys.insert(k.key).second) << k.key;
    EXPECT_TRUE(properties.insert(k.property).second) << k.property;
  }
  EXPECT_EQ(forms[static_cast<int>(Form::Int)], 566);
  EXPECT_EQ(forms[static_cast<int>(Form::Float)], 15);
  EXPECT_EQ(forms[static_cast<int>(Form::Double)], 196);
  EXPECT_EQ(forms[static_cast<int>(Form::Long)], 4);
  EXPECT_EQ(forms[static_cast<int>(Form::Text)], 1);
  // A property name never doubles as another row's key.
  for (const KeyInfo& k : kKeys) {
    // Names can be looked up by key or by property. If a renamed property matched another row's
    // key, one name would mean two entries.
    if (k.property != k.key) {
      EXPECT_EQ(keys.count(k.property), 0u) << k.property;
    }
  }
}

TEST(KeyTable, RenamesExactlyTwoProperties) {
  std::vector<std::pair<std::string_view, std::string_view>> renamed;
  for (const KeyInfo& k : kKeys)
    if (k.key != k.property) renamed.emplace_back(k.property, k.key);
  ASSERT_EQ(renamed.size(), 2u);
  // These lookups go in by property name and come out with the stored key, which differs in letter
  // case in one row and in the whole name in the other.
  EXPECT_EQ(FindKeyInfo("shakingClick")->key, "ShakingClick");
  EXPECT_EQ(FindKeyInfo("CodeApply177")->key, "isCodeApply");
}

TEST(KeyTable, FamiliesHaveTheirThingsAndSpellings) {
  int perFamily[kThingFamilyCount] = {};
  for (const KeyInfo& k : kKeys)
    if (k.family >= 0) ++perFamily[k.family];
  // Things run from 0, the gold bar, to 56, so a full family has 57 keys. The 26 is AddCount,
  // which covers things 1 to 26 only. CountLv, SavedLv and SavedReward have 56 because they have
  // no key for thing 0, while SavedMaxHp does have one.
  const int expected[kThingFamilyCount] = {57, 57, 57, 57, 57, 57, 26, 56, 56, 56, 57, 56};
  for (int f = 0; f < kThingFamilyCount; ++f)
    EXPECT_EQ(perFamily[f], expected[f]) << FamilyName(static_cast<ThingFamily>(f));
  // The spellings are irregular, above all for the chopstick and the gold bar, and cannot be built
  // from one pattern. They are the names values are stored under, so a changed spelling would make
  // an existing value read as its default.
  for (const char* key :
       {"ChopstickLv", "ChopstickDamage", "chopstickMaxHp", "chopstickReward", "isChopstick",
        "chopstickCount", "chopstickAddCount", "chopstickCountLv", "savedChopstickLv",
        "savedChopstickDamage", "savedchopstickMaxHp", "savedchopstickReward", "goldBarLv",
        "goldBarDamage", "goldBarMaxHp", "goldBarReward", "isGoldBar", "goldBarCount",
        "savedGoldBarMaxHp", "UniThing13AddCount", "GodThing30CountLv", "savedGodThing30Reward",
        "EnemitaniumAddCount", "isUniThing10"})
    EXPECT_NE(FindKeyInfo(key), nullptr) << key;
  // Near misses of the real keys: a different letter case, or a family the gold bar does not have.
  // Lookup is exact and returns null for them.
  for (const char* absent : {"ChopstickMaxHp", "savedChopstickMaxHp", "isgoldBar", "GoldBarLv",
                             "savedgoldBarMaxHp", "GodThing01AddCount", "goldBarAddCount",
                             "goldBarCountLv", "savedGoldBarLv", "shakingclick"})
    EXPECT_EQ(FindKeyInfo(absent), nullptr) << absent;
}

// Each name here exists twice, plain and with "Long" added. The plain one is an Int key and the
// other a wider one, and the two must never share an entry.
TEST(KeyTable, TwinsAreSeparateEntries) {
  const char* twins[] = {"addPowerLv", "handHpRestorLv", "handHpLv", "criticalPowerLv",
                         "addPowerCostPow", "handHpRestoreCost", "handHpRestoreCostPow",
                         "handHpCost", "handHpCostPow", "criticalPowerCost",
                         "criticalPowerCostPow", "criticalPercentageCostPow", "AchivePowerLv",
                         "AchiveHandHpLv", "AchiveRestoreHpLv", "AchiveCriticalPowerLv"};
  pf::Store store;
  StateKeys keys(store);
  for (const char* twin : twins) {
    std::string longName = std::string(twin) + "Long";
    KeyProperty* wide = keys.Find(longName);
    KeyProperty* narrow = keys.Find(twin);
    ASSERT_NE(wide, nullptr) << longName;
    ASSERT_NE(narrow, nullptr) << twin;
    // Only the narrow form is checked. The table has four Long keys for these sixteen pairs, so
    // the wide ones cannot all have the same form.
    EXPECT_EQ(narrow->info().form, Form::Int) << twin;
    EXPECT_NE(wide->id(), narrow->id());
    ASSERT_TRUE(wide->SetFromText("123"));
    // The first write must leave the narrow twin at its default, and the second must leave the
    // wide one at 123, so sharing would show in either direction.
    EXPECT_EQ(narrow->GetAsText(), std::string(narrow->info().defaultText)) << twin;
    ASSERT_TRUE(narrow->SetFromText("-5"));
    EXPECT_EQ(wide->GetAsText(), "123") << longName;
  }
}

TEST(KeyTable, CloudMarksFollowTheTables) {
  int cloud = 0;
  // cloud counts as 0 or 1 in the sum.
  for (const KeyInfo& k : kKeys) cloud += k.cloud;
  EXPECT_EQ(cloud, 376);
  EXPECT_FALSE(FindKeyInfo("LanguageSetting")->cloud);
  EXPECT_FALSE(FindKeyInfo("SavedMaxHp")->cloud);
  // The marks stop inside a family: GodThing10Lv has one and GodThing11Lv does not. The mark
  // therefore belongs to the single key, not to its family.
  EXPECT_TRUE(FindKeyInfo("GodThing10Lv")->cloud);
  EXPECT_FALSE(FindKeyInfo("GodThing11Lv")->cloud);
  EXPECT_TRUE(FindKeyInfo("goldBarMaxHp")->cloud);
  EXPECT_FALSE(FindKeyInfo("MarbleDamage")->cloud);
  EXPECT_TRUE(FindKeyInfo("savedGoldBarMaxHp")->cloud);
  EXPECT_FALSE(FindKeyInfo("savedGodThing10MaxHp")->cloud);
}

// ---- Defaults and reads ----

TEST(StateKeys, EmptyStoreReadsDefaultsAndStaysEmpty) {
  pf::Store store;
  StateKeys keys(store);
  EXPECT_EQ(keys.thingStage.Get(), 1);
  EXPECT_EQ(keys.gold.Get(), 0.0);
  EXPECT_EQ(keys.power.Get(), 1.0);
  EXPECT_FLOAT_EQ(keys.shakingClick.Get(), 0.01f);
  EXPECT_FLOAT_EQ(keys.criticalPower.Get(), 1.1f);
  EXPECT_EQ(keys.maxHp.Get(), 10.0f);
  EXPECT_EQ(keys.addPowerLvLong.Get(), 1);
  // Twins can have different defaults: the wide cost starts at 0 and the narrow one at 1000.
  EXPECT_EQ(keys.handHpCostLong.Get(), 0.0);
  EXPECT_EQ(keys.handHpCost.Get(), 1000);
  EXPECT_EQ(keys.savedThingKind.Get(), "나무젓가락");
  EXPECT_EQ(keys.Bg03Cost.Get(), 300);
  EXPECT_EQ(keys.classLegendCost.Get(), 1000000000);
  EXPECT_EQ(keys.AchivePowerLvLong.Get(), 1.0);
  // Per-thing defaults, the odd ones included.
  EXPECT_EQ(keys.ChopstickLv.Get(), 1);
  EXPECT_EQ(keys.chopstickMaxHp.Get(), 10);
  EXPECT_EQ(keys.chopstickReward.Get(), 100);
  EXPECT_EQ(keys.isChopstick.Get(), 1);
  EXPECT_EQ(keys.isLumber.Get(), 0);
  EXPECT_EQ(keys.isGoldBar.Get(), 0);
  EXPECT_EQ(keys.EnemitaniumReward.Get(), 150000000);
  EXPECT_EQ(keys.UniThing10MaxHp.Get(), 3e11);
  EXPECT_EQ(keys.GodThing09Reward.Get(), 3e19);
  EXPECT_EQ(keys.GodThing10Reward.Get(), 5e19);
  EXPECT_EQ(keys.GodThing11Damage.Get(), 1);
  EXPECT_EQ(keys.GodThing30MaxHp.Get(), 1.0);
  EXPECT_EQ(keys.goldBarDamage.Get(), 5);
  EXPECT_EQ(keys.goldBarMaxHp.Get(), 1000.0);
  EXPECT_EQ(keys.goldBarReward.Get(), 0.0);
  // The gold bar's saved maximum is an Int key although goldBarMaxHp itself is a Double key.
  EXPECT_EQ(keys.savedGoldBarMaxHp.Get(), 1000);
  EXPECT_EQ(keys.savedGodThing10Reward.Get(), 5e19);
  EXPECT_EQ(keys.savedGodThing18Damage.Get(), 100000);
  EXPECT_EQ(keys.savedGodThing20MaxHp.Get(), 1e23);
  EXPECT_EQ(keys.savedGodThing30MaxHp.Get(), 1.0);
  EXPECT_EQ(keys.UniThing13AddCount.Get(), 100);
  EXPECT_EQ(keys.GodThing30CountLv.Get(), 1);
  // Every property, read as text, leaves the store empty.
  for (std::size_t i = 0; i < kKeyCount; ++i) keys.At(i).GetAsText();
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_EQ(store.PendingChanges(), 0u);
}

TEST(StateKeys, DigitTextDefaultsAreTheNearestDoubles) {
  pf::Store store;
  StateKeys keys(store);
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    const KeyInfo& info = kKeys[i];
    if (info.form != Form::Double) continue;
    // The cast is valid only because rows of other forms were skipped just above.
    auto& p = static_cast<DoubleProperty&>(keys.At(i));
    // An exact comparison on purpose: the default must be the very double that its digits parse
    // to, without a last-bit difference.
    EXPECT_EQ(p.Get(), std::stod(std::string(info.defaultText))) << info.key;
  }
}

TEST(StateKeys, RenamedPropertiesUseTheirKeys) {
  pf::Store store;
  StateKeys keys(store);
  store.SetFloat(store.Intern("shakingClick"), 0.5f);  // another key, never read
  EXPECT_FLOAT_EQ(keys.shakingClick.Get(), 0.01f);
  keys.shakingClick.Set(0);
  // The fallback of -1 tells a stored 0 from an absent key.
  EXPECT_EQ(store.GetFloat(store.Intern("ShakingClick"), -1), 0.0f);
  EXPECT_EQ(store.GetFloat(store.Intern("shakingClick"), -1), 0.5f);
  keys.CodeApply177.Set(1);
  EXPECT_EQ(store.GetInt(store.Intern("isCodeApply"), 0), 1);
}

TEST(StateKeys, LetterCaseIsPartOfTheKey) {
  pf::Store store;
  StateKeys keys(store);
  store.SetInt(store.Intern("ChopstickMaxHp"), 77);
  EXPECT_EQ(keys.chopstickMaxHp.Get(), 10);
  // Writing the real key must not touch the 77 stored under the other spelling.
  keys.chopstickMaxHp.Set(20);
  EXPECT_EQ(store.GetInt(store.Intern("ChopstickMaxHp"), 0), 77);
  keys.savedchopstickMaxHp.Set(30);
  EXPECT_TRUE(store.Has("savedchopstickMaxHp"));
  EXPECT_FALSE(store.Has("savedChopstickMaxHp"));
}

// Two sets over one store see each other's writes at once, so a property must not keep its own
// copy of a value.
TEST(StateKeys, WritesGoToTheStoreAtOnceAndSetsShareIt) {
  pf::Store store;
  StateKeys a(store), b(store);
  a.gem.Set(42);
  EXPECT_EQ(b.gem.Get(), 42);
  a.maxHp.Set(3e11f);
  // maxHp is a Float key. The float nearest to 3e11 is 299999985664, and that is what comes back.
  EXPECT_EQ(b.maxHp.Get(), 299999985664.0f);
  a.UniThing01Reward.Set(1e9);
  // Doubles are stored as text with up to 15 digits. 1e9 fits as plain digits, while 1e16 further
  // down needs the exponent form.
  EXPECT_EQ(store.GetText(store.Intern("UniThing01Reward")), "1000000000");
  EXPECT_EQ(b.UniThing01Reward.Get(), 1e9);
  a.UniThing13Reward.Set(1e16);
  EXPECT_EQ(store.GetText(store.Intern("UniThing13Reward")), "1E+16");
  EXPECT_EQ(b.UniThing13Reward.Get(), 1e16);
  a.handHpLvLong.Set(std::numeric_limits<std::int64_t>::min());
  // Long keys keep all 19 digits as text, so even the smallest 64-bit value returns unchanged.
  EXPECT_EQ(store.GetText(store.Intern("handHpLvLong")), "-9223372036854775808");
  EXPECT_EQ(b.handHpLvLong.Get(), std::numeric_limits<std::int64_t>::min());
  a.savedThingKind.Set("대나무");
  EXPECT_EQ(b.savedThingKind.Get(), "대나무");
  store.DeleteAll();  // the full reset: defaults again
  EXPECT_EQ(b.gem.Get(), 0);
  EXPECT_EQ(b.savedThingKind.Get(), "나무젓가락");
}

TEST(StateKeys, TenToTheEighteenPlusAHundredKeepsFifteenDigits) {
  pf::Store store;
  StateKeys keys(store);
  // Doubles near 1e18 lie 128 apart, so this sum is really 1e18 + 128. The 15-digit text drops
  // that remainder, and the value read back is exactly 1e18.
  keys.gold.Set(1e18 + 100);
  EXPECT_EQ(store.GetText(store.Intern("gold")), "1E+18");
  EXPECT_EQ(keys.gold.Get(), 1e18);
}

// ---- By thing number ----

TEST(StateKeys, FamiliesByThingNumberAreTheNamedProperties) {
  pf::Store store;
  StateKeys keys(store);
  // Addresses are compared, so access by number must return the named property itself and not a
  // copy.
  EXPECT_EQ(&keys.Lv(0), &keys.goldBarLv);
  EXPECT_EQ(&keys.Lv(1), &keys.ChopstickLv);
  EXPECT_EQ(&keys.Is(0), &keys.isGoldBar);
  EXPECT_EQ(&keys.Count(1), &keys.chopstickCount);
  EXPECT_EQ(&keys.AddCount(26), &keys.UniThing13AddCount);
  EXPECT_EQ(&keys.CountLv(56), &keys.GodThing30CountLv);
  EXPECT_EQ(&keys.SavedLvOf(14), &keys.savedUniThing01Lv);
  EXPECT_EQ(&keys.SavedDamageOf(44), &keys.savedGodThing18Damage);
  // MaxHp, Reward and their saved forms mix Int and Double keys across things. The result
  // therefore carries a pointer for the form that applies: asInt for the chopstick, asDouble for
  // the gold bar.
  EXPECT_EQ(keys.MaxHp(1).asInt, &keys.chopstickMaxHp);
  EXPECT_EQ(keys.MaxHp(0).asDouble, &keys.goldBarMaxHp);
  EXPECT_EQ(keys.Reward(14).asDouble, &keys.UniThing01Reward);
  EXPECT_EQ(keys.SavedMaxHpOf(0).asInt, &keys.savedGoldBarMaxHp);
  EXPECT_EQ(keys.SavedRewardOf(1).asInt, &keys.savedchopstickReward);
  EXPECT_EQ(keys.SavedMaxHpOf(23).asDouble, &keys.savedUniThing10MaxHp);
  for (int n = 0; n <= kThingCount; ++n) {
    std::string stem(kThings[n].stem);
    // Thing 1 is skipped because its keys do not share one stem: ChopstickDamage but
    // chopstickReward.
    if (n == 1) continue;
    EXPECT_EQ(keys.Damage(n).info().key, stem + "Damage");
    EXPECT_EQ(keys.Reward(n).property().info().key, stem + "Reward");
  }
  keys.MaxHp(26).Set(2e15);
  EXPECT_EQ(keys.UniThing13MaxHp.Get(), 2e15);
  // Setting an Int key from a double cuts the fraction off, so 1234.9 is stored as 1234.
  keys.MaxHp(5).Set(1234.9);
  EXPECT_EQ(keys.BrickMaxHp.Get(), 1234);
  EXPECT_EQ(keys.Reward(5).Get(), 10000.0);
}

// A step added to an int key wraps in 32 bits, so taking it back restores the value exactly.
TEST(StateKeys, NumberKeyStepsWrapIntKeysAndAddDoubles) {
  pf::Store store;
  StateKeys keys(store);
  keys.BrickMaxHp.Set(2147483000);
  // The step is cut to 1000 first. 2147483000 + 1000 = 2147484000 passes the 32-bit maximum and
  // wraps by 4294967296 to -2147483296. Taking 1000 away wraps back to the start.
  keys.MaxHp(5).Add(1000.7);
  EXPECT_EQ(keys.BrickMaxHp.Get(), -2147483296);
  keys.MaxHp(5).Add(-1000);
  EXPECT_EQ(keys.BrickMaxHp.Get(), 2147483000);
  keys.UniThing01Reward.Set(1e9);
  keys.Reward(14).Add(2.5e9);
  EXPECT_EQ(keys.UniThing01Reward.Get(), 3.5e9);
}

TEST(StateKeys, AbsentFamiliesAreRefused) {
  pf::Store store;
  StateKeys keys(store);
  // A number outside a family throws instead of giving some other thing's property. The limits
  // differ by family: AddCount allows 1 to 26, CountLv starts at 1, and Lv ends at 56.
  EXPECT_THROW(keys.AddCount(0), std::out_of_range);
  EXPECT_THROW(keys.AddCount(27), std::out_of_range);
  EXPECT_THROW(keys.CountLv(0), std::out_of_range);
  EXPECT_THROW(keys.SavedLvOf(0), std::out_of_range);
  EXPECT_THROW(keys.SavedRewardOf(0), std::out_of_range);
  EXPECT_THROW(keys.Lv(57), std::out_of_range);
  EXPECT_THROW(keys.Is(-1), std::out_of_range);
  // HasKey answers the same question without throwing, for callers that walk over all things.
  EXPECT_FALSE(keys.HasKey(ThingFamily::AddCount, 27));
  EXPECT_TRUE(keys.HasKey(ThingFamily::AddCount, 26));
  EXPECT_TRUE(keys.HasKey(ThingFamily::SavedMaxHp, 0));
  try {
    keys.AddCount(30);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "no AddCount key for thing 30");
  }
}

// ---- Number texts ----

struct TextCase {
  double value;
  const char* text;
};

// Plain digits are used from 0.0001 up to just below 1e15, and an exponent with a sign and at
// least two digits outside that range. The form is chosen after rounding to 15 digits, so
// 999999999999999.5 becomes 1E+15 and not sixteen plain digits. Trailing zeros are dropped, and -0
// is written as 0.
TEST(NumberText, WritesTheGeneralFormWithFifteenDigits) {
  const TextCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1000, "1000"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {1e-5, "1E-05"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {1e18 + 100, "1E+18"},
      {9999999999999999.0, "1E+16"},      // rounds up into the next power of ten
      {999999999999999.5, "1E+15"},     // 15-digit rounding reaches 10^15
      {1234567890123456789.0, "1.23456789012346E+18"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
      {1.7976931348623157e308, "1.79769313486232E+308"},
      {5e-324, "4.94065645841247E-324"},
      {1e-320, "9.99988867182683E-321"},
      {3e11, "300000000000"},
      {5e19, "5E+19"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(DoubleText(c.value), c.text) << c.text;
  EXPECT_EQ(DoubleText(std::nan("")), "");
  EXPECT_EQ(DoubleText(INFINITY), "");
}

TEST(NumberText, WritesFloatsWithSevenDigits) {
  struct FloatCase {
    float value;
    const char* text;
  };
  // The same rules with seven digits: 9999999 stays plain, 1e7 switches to the exponent, and
  // 12345678 is rounded to 1.234568E+07.
  const FloatCase cases[] = {
      {0.0f, "0"},          {-0.0f, "0"},          {1.1f, "1.1"},
      {0.01f, "0.01"},      {0.1f, "0.1"},         {100.0f, "100"},
      {-2.5f, "-2.5"},      {1234567.0f, "1234567"}, {9999999.0f, "9999999"},
      {1e7f, "1E+07"},      {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},  {0.00001f, "1E-05"},  {1.0f / 3, "0.3333333"},
      {3.4028235e38f, "3.402823E+38"},  // the largest float
      {1.401298e-45f, "1.401298E-45"},  // the smallest
      {0.99999999f, "1"},               // 1 as a float already
      {1234567.5f, "1234568"},          // half rounds away at the seventh digit
  };
  for (const FloatCase& c : cases) EXPECT_EQ(FloatText(c.value), c.text) << c.text;
  EXPECT_EQ(FloatText(std::nanf("")), "");
  EXPECT_EQ(FloatText(-INFINITY), "");
  // Every float's text reads back within the 7 digits, the extremes included.
  for (float v : {3.4028235e38f, 1.401298e-45f, 1.1f, -123456.7f, 1e-38f}) {
    std::optional<float> back = ParseFloat(FloatText(v));
    ASSERT_TRUE(back) << v;
    // Seven digits do not always restore a float exactly, hence the relative tolerance. For the
    // smallest float that tolerance itself rounds to 0, so there the value must return exactly.
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << v;
  }
}

TEST(NumberText, TextsReadBackAsTheSameNumber) {
  // Values with at most 15 significant digits survive the trip unchanged, so these compare
  // exactly.
  for (double v : {1e15, 999999999999999.0, 1e-5, 0.0001, 1.5e20, 3e24, 1e8, -42.25})
    EXPECT_EQ(ParseDouble(DoubleText(v)), v) << v;
}

// Outer spaces and one leading sign are accepted. Grouping commas, a decimal comma, hex, words for
// non-finite values, a half-written exponent and trailing letters all give nullopt, as does 1e400,
// which is refused rather than turned into infinity.
TEST(NumberText, ParsesLenientlyOnlyAboutSpaceAndSign) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1E+15", 1e15},      {"  2.5\t", 2.5},   {"+7", 7},          {"-7", -7},
      {"1e-05", 1e-5},      {".5", 0.5},        {"5.", 5},          {"-0", 0},
      {"50000000000000000000", 5e19},           {"1,000", {}},      {"1.000,5", {}},
      {"0,5", {}},          {"", {}},           {"   ", {}},        {"abc", {}},
      {"NaN", {}},          {"Infinity", {}},   {"inf", {}},        {"-inf", {}},
      {"1e400", {}},        {"0x10", {}},       {"+-1", {}},        {"--1", {}},
      {"1 2", {}},          {"1E", {}},         {"1e+", {}},        {"12abc", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDouble(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseLong(" 15 "), 15);
  EXPECT_EQ(ParseLong("+15"), 15);
  EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // One above the 64-bit maximum is refused, not clamped.
  EXPECT_EQ(ParseLong("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseLong("1.0"), std::nullopt);
  // Whole numbers take digits only, so even an exponent text with a whole value is refused.
  EXPECT_EQ(ParseLong("1E+03"), std::nullopt);
  EXPECT_EQ(ParseLong("1,000"), std::nullopt);
  EXPECT_EQ(LongText(-15), "-15");
}

// ---- Faults ----

TEST(StateKeys, UnreadableEntriesReadAsDefaultLoggedOnceAndKept) {
  pf::Store store;
  pf::Log log;
  log.SetEcho(false);
  StateKeys keys(store, &log);
  struct Plant {
    const char* key;
    const char* text;
  };
  // Two kinds of fault are planted. Some texts do not parse for their key, such as a grouped
  // number or 1.5 for a Long key. Others are text under an Int or Float key: thingStage holds a
  // readable "7" but still gives its default 1, because the stored type is wrong.
  for (const Plant& p : {Plant{"gold", "1,000"}, Plant{"power", "NaN"},
                         Plant{"UniThing01MaxHp", "Infinity"}, Plant{"addPowerLvLong", "1.5"},
                         Plant{"thingStage", "7"}, Plant{"handHp", "9"}})
    store.SetText(store.Intern(p.key), p.text);
  // The opposite mismatch: ints under a Text key and under a Double key, which is stored as text.
  store.SetInt(store.Intern("savedThingKind"), 3);
  store.SetInt(store.Intern("reward"), 5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(keys.gold.Get(), 0.0);
    EXPECT_EQ(keys.power.Get(), 1.0);
    EXPECT_EQ(keys.UniThing01MaxHp.Get(), 1e8);
    EXPECT_EQ(keys.addPowerLvLong.Get(), 1);
    EXPECT_EQ(keys.thingStage.Get(), 1);
    EXPECT_EQ(keys.handHp.Get(), 100.0f);
    EXPECT_EQ(keys.savedThingKind.Get(), "나무젓가락");
    EXPECT_EQ(keys.reward.Get(), 100.0);
  }
  // Eight planted keys were read three times each, so one line per key proves that repeated reads
  // do not log again.
  EXPECT_EQ(log.Lines().size(), 8u);
  EXPECT_NE(log.Lines()[0].find("gold"), std::string::npos);
  EXPECT_EQ(store.GetText(store.Intern("gold")), "1,000");  // nothing written
  // A normal write replaces the unreadable entry, and the key works again.
  keys.gold.Set(5);
  EXPECT_EQ(keys.gold.Get(), 5.0);
}

TEST(StateKeys, NonFiniteWritesKeepTheStoredValue) {
  pf::Store store;
  pf::Log log;
  log.SetEcho(false);
  StateKeys keys(store, &log);
  keys.gold.Set(10);
  keys.gold.Set(std::nan(""));
  keys.gold.Set(-INFINITY);
  EXPECT_EQ(keys.gold.Get(), 10.0);
  // Two writes were refused but the log has one line, so refusals too are not repeated for the
  // same key.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// ---- Wide int helpers ----

TEST(IntMath, WrapsLikeTwosComplement) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(AddWrap(kMax, 1), kMin);
  EXPECT_EQ(SubWrap(kMin, 1), kMax);
  // The product is 10000000000. Taking away 2 x 4294967296 leaves 1410065408.
  EXPECT_EQ(MulWrap(100000, 100000), 1410065408);
  // The smallest int has no positive partner in 32 bits, so negating it gives it back. AbsWrap can
  // therefore return a negative number, and callers must not rely on its sign.
  EXPECT_EQ(NegateWrap(kMin), kMin);
  EXPECT_EQ(AbsWrap(-5), 5);
  EXPECT_EQ(AbsWrap(kMin), kMin);
  // WrapToInt32 keeps the low 32 bits, which are all zero for 2^32, while SaturateToInt32 below
  // stops at the nearest limit.
  EXPECT_EQ(WrapToInt32(std::int64_t{1} << 32), 0);
  EXPECT_EQ(SaturateToInt32(std::int64_t{kMax} + 1), kMax);
  EXPECT_EQ(SaturateToInt32(std::int64_t{kMin} - 1), kMin);
  constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(NegateWrap64(kMin64), kMin64);
  EXPECT_EQ(AddWrap64(std::numeric_limits<std::int64_t>::max(), 1), kMin64);
  EXPECT_EQ(MulWrap64(kMin64, -1), kMin64);
  EXPECT_EQ(TruncateToInt32(-2.9), -2);
  // Conversion from a double clamps instead of wrapping, and NaN becomes 0. A plain cast would be
  // undefined behaviour for these inputs.
  EXPECT_EQ(TruncateToInt32(1e20), kMax);
  EXPECT_EQ(TruncateToInt32(-1e20), kMin);
  EXPECT_EQ(TruncateToInt32(std::nan("")), 0);
  EXPECT_EQ(TruncateToInt64(1e30), std::numeric_limits<std::int64_t>::max());
}

// ---- The component ----

class DataCtrlScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().SetEcho(false);
    InstallGame(engine);
  }
  pf::Store store;
  pf::Engine engine{store};
};

TEST_F(DataCtrlScene, WakesAndRegistersInTheMainScene) {
  // Starts from values unlike the expected ones, so the checks below prove that loading the scene
  // set them.
  engine.app().SetResolution(100, 100, true);
  engine.app().SetTargetFrameRate(30);
  engine.LoadScene("Main");
  engine.AfterCallback();
  engine.Frame();
  ASSERT_NE(DataCtrl::dataCtrl, nullptr);
  EXPECT_EQ(engine.scene()->Find("DataCtrl")->Get<DataCtrl>(), DataCtrl::dataCtrl);
  EXPECT_EQ(engine.app().width(), 576);
  EXPECT_EQ(engine.app().height(), 1024);
  EXPECT_FALSE(engine.app().fullScreen());
  EXPECT_EQ(engine.app().targetFrameRate(), 60);
  EXPECT_TRUE(engine.app().neverSleep());
  DataCtrl::dataCtrl->gold.Set(3);
  // A separate set over the same store sees the component's write.
  StateKeys outside(store);
  EXPECT_EQ(outside.gold.Get(), 3.0);
  engine.LoadScene("Main");  // a reload registers the new component
  engine.AfterCallback();
  ASSERT_NE(DataCtrl::dataCtrl, nullptr);
  EXPECT_EQ(engine.scene()->Find("DataCtrl")->Get<DataCtrl>(), DataCtrl::dataCtrl);
  // The gold survives the reload because it lives in the store and not in the component.
  EXPECT_EQ(DataCtrl::dataCtrl->gold.Get(), 3.0);
}

TEST_F(DataCtrlScene, LoginIsSkippedWithoutGameServices) {
  // The pointer is static and shared by the whole test process, so this makes sure that no manager
  // is registered before the scene loads.
  ASSERT_EQ(GooglePlayServiceManager::googlePlayServiceManager, nullptr);
  engine.LoadScene("Main");
  engine.AfterCallback();
  engine.Frame();
  EXPECT_NE(DataCtrl::dataCtrl, nullptr);
}

TEST(DataCtrlWake, SignsInWhenTheGameServicesWokeFirst) {
  pf::Store store;
  pf::Engine engine(store);
  // Both builders serve the same scene. The manager's is added first so that the manager is
  // already awake when DataCtrl wakes and looks for it.
  engine.AddSceneBuilder("Main", [](pf::Scene& scene) {
    scene.Create("GooglePlayServiceManager")->Add<GooglePlayServiceManager>();
  });
  engine.AddSceneBuilder("Main", BuildStateScene);
  engine.LoadScene("Main");
  // Drops earlier service calls, so only those made from here on are counted. No Frame is needed,
  // because waking already happens in AfterCallback.
  engine.services().TakeServiceLog();
  engine.AfterCallback();
  int signIns = 0;
  for (const std::string& call : engine.services().TakeServiceLog())
    signIns += call.rfind("GameServices.signIn", 0) == 0;
  EXPECT_EQ(signIns, 1);
}

TEST_F(DataCtrlScene, ReadFaultsGoToTheEngineLog) {
  store.SetText(store.Intern("gold"), "oops");
  engine.LoadScene("Main");
  engine.AfterCallback();
  engine.Frame();
  EXPECT_EQ(DataCtrl::dataCtrl->gold.Get(), 0.0);
  EXPECT_EQ(DataCtrl::dataCtrl->gold.Get(), 0.0);
  int faults = 0;
  // The engine's log can hold other lines as well, so only those naming this key are counted. Two
  // reads must give one.
  for (const std::string& line : engine.log().Lines())
    faults += line.find("stored key gold") != std::string::npos;
  EXPECT_EQ(faults, 1);
}

// ---- By name, for the driver ----

TEST(KeyAccess, ReachesEveryKeyByKeyAndPropertyName) {
  pf::Store store;
  for (const KeyInfo& k : kKeys) {
    // Every key answers to both its stored name and its property name, even in an empty store, and
    // reading adds no entry.
    EXPECT_TRUE(ReadKeyAsText(store, k.key).has_value()) << k.key;
    EXPECT_TRUE(ReadKeyAsText(store, k.property).has_value()) << k.property;
  }
  EXPECT_TRUE(store.Keys().empty());
  // This text shows a float with nine digits, enough to restore it exactly, so 0.01f appears as
  // 0.00999999978. It is a different format from FloatText, which gives 0.01.
  EXPECT_EQ(ReadKeyAsText(store, "ShakingClick"), "0.00999999978");
  EXPECT_EQ(ReadKeyAsText(store, "shakingClick"), "0.00999999978");
  EXPECT_EQ(ReadKeyAsText(store, "GodThing10Reward"), "5e+19");
  EXPECT_EQ(ReadKeyAsText(store, "nope"), std::nullopt);
  EXPECT_EQ(WriteKeyFromText(store, "CodeApply177", "1"), KeyWrite::Ok);
  EXPECT_EQ(store.GetInt(store.Intern("isCodeApply"), 0), 1);
  EXPECT_EQ(WriteKeyFromText(store, "gold", "1e15"), KeyWrite::Ok);
  // The value is stored in the store's own form, 1E+15, whatever form was typed. Read back by name
  // it appears as 1000000000000000.
  EXPECT_EQ(store.GetText(store.Intern("gold")), "1E+15");
  EXPECT_EQ(WriteKeyFromText(store, "gold", "lots"), KeyWrite::BadValue);
  // One above the 32-bit maximum is refused instead of wrapped.
  EXPECT_EQ(WriteKeyFromText(store, "gem", "2147483648"), KeyWrite::BadValue);
  EXPECT_EQ(WriteKeyFromText(store, "nope", "1"), KeyWrite::UnknownKey);
  // Still the earlier value, so the refused text "lots" changed nothing.
  EXPECT_EQ(ReadKeyAsText(store, "gold"), "1000000000000000");
  EXPECT_EQ(WriteKeyFromText(store, "savedThingKind", "대나무"), KeyWrite::Ok);
  EXPECT_EQ(ReadKeyAsText(store, "savedThingKind"), "대나무");
}

}  // namespace
}  // namespace tb
