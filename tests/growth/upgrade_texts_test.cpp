// The hand-upgrade panel's texts and lock images as its frame step writes them: a table of
// situations over the stored values, each in Korean, in English and with a language setting of
// 3, which leaves every text but the price labels that the game writes whatever the language.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;

// One expected label: the name of the scene object and the text it must show. A label with the
// same text in both languages, such as a bare price, leaves `english` null, and the test then
// compares with `korean`.
struct Shown {
  const char* object;
  const char* korean;
  const char* english;  // nullptr: the Korean text in both languages
};

// One row of the table: `set` changes the stored values of a started world, then the labels in
// `texts` are compared. Labels left out of `texts` are not checked in that situation, so a row
// lists just what its values are meant to affect.
struct Situation {
  const char* name;
  std::function<void(tb::StateKeys&)> set;  // after the start
  std::vector<Shown> texts;
};

const float kInf = std::numeric_limits<float>::infinity();

// Builds the table the language test walks through. The first row stores nothing and so fixes what
// the starting values look like; the later ones go to one step before the limits, to the limits,
// and beyond what a number can hold.
std::vector<Situation> Situations() {
  return {
      {"defaults",
       [](tb::StateKeys&) {},
       {{"PowerLvText", "파워 LV.1", "Power LV.1"},
        {"PowerInfoText", "격파 파워가 강해집니다.\n(1 -> 2)", "Stronger breaking power.\n(1 -> 2)"},
        {"AddPowerBtnText", "1,000", nullptr},
        {"CriticalPowerLvText", "치명타 파워 LV.1", "Critical Power LV.1"},
        {"CriticalPowerInfoText", "치명타 파워가 증가합니다.\n(파워x1.1 -> 파워x1.2)",
         "Stronger critical power.\n(Power x1.1 -> Power x1.2)"},
        {"CriticalPowerUpgradeText", "1,000", nullptr},
        {"CriticalPercentageLvText", "치명타 확률 LV.1", "Critical Chance LV.1"},
        {"CriticalPercentageInfoText", "치명타가 발생할 확률이 증가합니다.\n(1.0% -> 1.1%)",
         "Increases the chance of a critical strike.\n(1.0% -> 1.1%)"},
        {"CriticalPercentageUpgradeText", "1,000", nullptr},
        {"CriticalPercentageOnceText", "1,000", nullptr},
        {"HandHPBtnText", "1,000", nullptr},
        {"HandHPRestoreBtnText", "1,000", nullptr},
        {"SkillUpgradeBtnText", "100", nullptr},
        {"HandHpLvText", "체력 LV.1", "HP LV.1"},
        {"HandHpInfoText", "체력 최대치가 증가합니다.\n(100 -> 110)",
         "Increases maximum HP.\n(100 -> 110)"},
        {"HandHpRestoreLvText", "회복력 LV.1", "Restore HP LV.1"},
        {"HandHpRestoreInfoText", "초당 회복되는 체력량이 증가합니다.\n(초당 +1 -> 초당 +2)",
         "Increases the restore HP per second.\n(+1/sec -> +2/sec)"},
        {"SkillLvText", "필살격파 습득", "Skill Mode Purchase"},
        {"SkillInfoText", "필살격파 습득시, 화면을 누르면 파워를\n배가시키는 필살격파모드가 작동합니다.",
         "Hold down the screen,\nthen you can use the skill power mode."},
        {"SpeedBtnText", "10", nullptr},
        {"SpeedLvText", "격파 딜레이 LV. 1", "Destory Delay LV. 1"},
        {"SpeedInfoText", "다음 격파까지의 딜레이가 감소합니다. (1.0초 -> 0.9초)",
         "Delay to next breaking decreases.\n(1.0sec -> 0.9sec)"}}},
      {"one below every end",
       [](tb::StateKeys& k) {
         // The glove factor multiplies the shown power and its next step alike: 1,234,567 x 3 =
         // 3,703,701, and one level more gives 1,234,568 x 3 = 3,703,704, a rise of 3 and not of
         // 1.
         k.power.Set(1234567);
         k.addPowerLvLong.Set(1234567);
         k.myGloves.Set(2);  // class F: x3
         // A price ending in exactly one half shows which way the label rounds: 12345678.5 must
         // read 12,345,679, while rounding to the nearest even number would give 12,345,678.
         k.addPowerCost.Set(12345678.5);
         // The chance is stored in tenths of a percent, so 999 reads 99.9% and the next level
         // 100.0%. This is the last value that still has an arrow to a next one.
         k.criticalPercentage.Set(999);
         // Level 1 goes with a stored chance of 10 (1.0%), and each level adds one, so the level
         // is the chance minus 9: 999 - 9 = 990.
         k.criticalPercentageLv.Set(990);
         // With the background's 0.2 below, the restore rate grows by a share of itself: 10 x 1.2
         // = 12. An added 0.2 would still read 10.
         k.handHpRestore.Set(10);
         k.BG.Set(0);  // no background's bonus written over the one below
         k.RestoreHpBgBuff.Set(0.2f);
         // Ten million is written out in full, with no separators and no exponent. A float still
         // holds whole numbers exactly at this size (up to 16,777,216), so the step of 10 to
         // 10000010 stays visible.
         k.maxHandHp.Set(1e7f);
         // Matches the HP above: 100 at level 1 and 10 more per level give 100 + 999,990 x 10 =
         // 10,000,000. Unlike the power level, this one is shown without separators.
         k.handHpLvLong.Set(999991);
         // The shown multiple is five times the level: x5 now and x10 next, up to x500 at level
         // 100. Level 0 has the text for learning the skill instead, as in the defaults.
         k.skillLv.Set(1);
         // Storing a level directly does not move its price, so the price that belongs to level 1
         // is stored too.
         k.skillUpgradeCost.Set(200);
         // The delay starts at 1.0 and loses 0.1 per level, so level 9 has 1.0 - 8 x 0.1 = 0.2
         // seconds, and one purchase is left.
         k.speedLv.Set(9);
         k.speed.Set(0.2f);
       },
       {{"PowerLvText", "파워 LV.1,234,567", "Power LV.1,234,567"},
        {"PowerInfoText", "격파 파워가 강해집니다.\n(3,703,701 -> 3,703,704)",
         "Stronger breaking power.\n(3,703,701 -> 3,703,704)"},
        {"AddPowerBtnText", "12,345,679", nullptr},
        {"CriticalPercentageLvText", "치명타 확률 LV.990", "Critical Chance LV.990"},
        {"CriticalPercentageInfoText", "치명타가 발생할 확률이 증가합니다.\n(99.9% -> 100.0%)",
         "Increases the chance of a critical strike.\n(99.9% -> 100.0%)"},
        {"HandHpLvText", "체력 LV.999991", "HP LV.999991"},
        {"HandHpInfoText", "체력 최대치가 증가합니다.\n(10000000 -> 10000010)",
         "Increases maximum HP.\n(10000000 -> 10000010)"},
        {"HandHpRestoreInfoText", "초당 회복되는 체력량이 증가합니다.\n(초당 +12 -> 초당 +13)",
         "Increases the restore HP per second.\n(+12/sec -> +13/sec)"},
        {"SkillUpgradeBtnText", "200", nullptr},
        {"SkillLvText", "필살격파 Lv.1", "Skill Power Lv.1"},
        {"SkillInfoText", "필살격파 파워가 증가합니다.\n(100% 필살격파시 파워의 5배 -> 10배)",
         "Stronger skill breaking power.\n(Power x5 -> x10 when perfect timing)"},
        {"SpeedLvText", "격파 딜레이 LV. 9", "Destory Delay LV. 9"},
        {"SpeedInfoText", "다음 격파까지의 딜레이가 감소합니다. (0.2초 -> 0.1초)",
         "Delay to next breaking decreases.\n(0.2sec -> 0.1sec)"}}},
      {"every end",
       [](tb::StateKeys& k) {
         // 1000 tenths are 100%: the arrow gives way to a fixed text and both price labels to a
         // notice. The notice of `CriticalPercentageOnceText` stays Korean in English too, hence
         // its null.
         k.criticalPercentage.Set(1000);
         k.criticalPercentageLv.Set(991);
         k.skillLv.Set(100);
         k.speedLv.Set(10);
         // What nine single-precision subtractions of 0.1 leave of 1.0. It is slightly below 0.1,
         // so a test for equality with 0.1 would miss the last level.
         k.speed.Set(0.09999993f);
       },
       {{"CriticalPercentageLvText", "치명타 확률 LV.991", "Critical Chance LV.991"},
        {"CriticalPercentageInfoText", "치명타가 발생할 확률이 증가합니다.\n(100% 치명타 발생)",
         "Increases the chance of a critical strike.\n(100% Probabiliry)"},
        {"CriticalPercentageUpgradeText", "최대 확률 도달!!", "Maximum Probabiliry"},
        {"CriticalPercentageOnceText", "최대 확률 도달!!", nullptr},
        {"SkillUpgradeBtnText", "최대레벨 도달!!", "Max Level"},
        {"SkillLvText", "필살격파 Lv.100", "Skill Power Lv.100"},
        {"SkillInfoText", "필살격파 만렙입니다!\n(100% 필살격파시 파워의 500배)",
         "Skill power max level!\n(Power x500 when perfect timing)"},
        {"SpeedBtnText", "최소 딜레이!!", "Minimal Delay"},
        {"SpeedLvText", "격파 딜레이 LV. 10", "Destory Delay LV. 10"},
        {"SpeedInfoText", "다음 격파까지의 딜레이가 감소합니다.",
         "Delay to next breaking decreases."}}},
      {"values no play reaches",
       [](tb::StateKeys& k) {
         // Finite by itself, but three times this is beyond the largest double, about 1.8e308.
         k.power.Set(1e308);
         k.myGloves.Set(2);  // the effect's product overflows to infinity
         k.maxHandHp.Set(kInf);
         // NaN passes through sums and products, so the current and the next value both read NaN.
         k.handHpRestore.Set(std::numeric_limits<float>::quiet_NaN());
         // Adding a level's 0.1 to an infinity changes nothing, so both sides of the arrow are
         // equal. The minus sign follows the "x" of the text.
         k.criticalPower.Set(-kInf);
         // The label shows the stored level itself; adding one to it would overflow.
         k.criticalPowerLvLong.Set(std::numeric_limits<std::int64_t>::max());
         // The chance is left at its starting value, so the 991 expected below comes from a limit
         // on the shown level alone: 991 is the level that belongs to a chance of 1000.
         k.criticalPercentageLv.Set(5000);
       },
       {{"PowerInfoText", "격파 파워가 강해집니다.\n(Infinity -> Infinity)",
         "Stronger breaking power.\n(Infinity -> Infinity)"},
        {"HandHpInfoText", "체력 최대치가 증가합니다.\n(Infinity -> Infinity)",
         "Increases maximum HP.\n(Infinity -> Infinity)"},
        {"HandHpRestoreInfoText", "초당 회복되는 체력량이 증가합니다.\n(초당 +NaN -> 초당 +NaN)",
         "Increases the restore HP per second.\n(+NaN/sec -> +NaN/sec)"},
        {"CriticalPowerInfoText", "치명타 파워가 증가합니다.\n(파워x-Infinity -> 파워x-Infinity)",
         "Stronger critical power.\n(Power x-Infinity -> Power x-Infinity)"},
        {"CriticalPowerLvText", "치명타 파워 LV.9,223,372,036,854,775,807",
         "Critical Power LV.9,223,372,036,854,775,807"},
        {"CriticalPercentageLvText", "치명타 확률 LV.991", "Critical Chance LV.991"}}},
  };
}

// Reads the text component of the named object itself, which therefore has to be a label and not
// the button around it.
std::string TextOf(MenuWorld& w, const std::string& name) {
  return w.Object(name).Get<pf::Text>()->text();
}

// Covers the two settings that have texts of their own; the setting of 3 has a separate test
// below.
TEST(UpgradeTexts, EachSituationInEachLanguage) {
  for (const Situation& s : Situations()) {
    for (std::int32_t language : {1, 2}) {
      SCOPED_TRACE(std::string(s.name) + (language == 1 ? " Korean" : " English"));
      // A new world for each pair of situation and language, so that no stored value or label text
      // carries over from the pair before.
      MenuWorld w;
      w.keys().LanguageSetting.Set(language);
      s.set(w.keys());
      w.OpenHandUpgrade();
      // The labels are written from the stored values in the frame step, so the language and the
      // situation have to be stored before it runs.
      w.Frame();
      for (const Shown& t : s.texts) {
        const char* expected = language == 2 && t.english ? t.english : t.korean;
        EXPECT_EQ(TextOf(w, t.object), expected) << t.object;
      }
    }
  }
}

// Amounts shrink to fit their boxes at any size, on the lines of their own texts; the
// descriptions wrap.
TEST(UpgradeTexts, AmountsShrinkToFit) {
  MenuWorld w;
  // Levels and prices have no fixed width: the largest 64-bit level takes 25 characters with its
  // separators. The labels of the bulk purchases are held to the same rule.
  for (const char* amount :
       {"PowerLvText", "AddPowerBtnText", "CriticalPowerLvText", "CriticalPowerUpgradeText",
        "CriticalPercentageLvText", "CriticalPercentageUpgradeText", "CriticalPercentageOnceText",
        "HandHpLvText", "HandHPBtnText", "HandHpRestoreLvText", "HandHPRestoreBtnText",
        "SkillLvText", "SkillUpgradeBtnText", "SpeedLvText", "SpeedBtnText", "PowerBtn01Text",
        "PowerBtn02Text", "HPBtn01Text", "HPBtn02Text", "RestoreBtn01Text", "RestoreBtn02Text",
        "CriticalPowerBtn01Text", "CriticalPowerBtn02Text", "CriticalPercentagex10BtnText",
        "CriticalPercentagex100BtnText", "CriticalMaxLvText"})
    EXPECT_TRUE(w.Object(amount).Get<pf::Text>()->bestFit()) << amount;
  for (const char* description :
       {"PowerInfoText", "CriticalPowerInfoText", "CriticalPercentageInfoText", "HandHpInfoText",
        "HandHpRestoreInfoText", "SkillInfoText", "SpeedInfoText"})
    EXPECT_FALSE(w.Object(description).Get<pf::Text>()->bestFit()) << description;
}

// Language 3: only the price labels that are written whatever the language change (the skill
// break's is not one of them); the lock images still follow, and a chance above the cap is not
// written back.
TEST(UpgradeTexts, AnotherLanguageLeavesTheTexts) {
  MenuWorld w;
  tb::StateKeys& k = w.keys();
  k.LanguageSetting.Set(3);
  // A frame under setting 3 comes before the texts are noted, so a later difference can come only
  // from the values changed below.
  w.Frame();
  std::vector<std::string> before;
  // The labels that must keep their text. `before` is filled in this order and compared by index.
  const char* const kLeft[] = {"PowerLvText", "PowerInfoText", "CriticalPowerLvText",
                               "CriticalPowerInfoText", "CriticalPercentageLvText",
                               "CriticalPercentageInfoText", "HandHpLvText", "HandHpInfoText",
                               "HandHpRestoreLvText", "HandHpRestoreInfoText", "SkillLvText",
                               "SkillInfoText", "SkillUpgradeBtnText", "SpeedLvText",
                               "SpeedInfoText"};
  for (const char* name : kLeft) before.push_back(TextOf(w, name));
  // Above the cap of 1000, so it serves three checks: the value stays as stored, the label written
  // in any language shows its notice, and the lock appears.
  k.criticalPercentage.Set(1005);
  k.addPowerCost.Set(2500);
  // A new price that must not show up: `SkillUpgradeBtnText` is among the labels in `kLeft`.
  k.skillUpgradeCost.Set(300);
  k.speed.Set(0.05f);
  w.OpenHandUpgrade();
  w.Frame();
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(TextOf(w, kLeft[i]), before[i]) << kLeft[i];
  EXPECT_EQ(k.criticalPercentage.Get(), 1005);
  EXPECT_EQ(TextOf(w, "AddPowerBtnText"), "2,500");
  EXPECT_EQ(TextOf(w, "CriticalPowerUpgradeText"), "1,000");
  EXPECT_EQ(TextOf(w, "HandHPBtnText"), "1,000");
  EXPECT_EQ(TextOf(w, "CriticalPercentageOnceText"), "최대 확률 도달!!");
  EXPECT_EQ(TextOf(w, "CriticalPercentageUpgradeText"), "구매");  // the scene's own
  // This label and the one before have their end notices in a Korean and an English form, so
  // setting 3 gets neither, though both values are past their limits.
  EXPECT_EQ(TextOf(w, "SpeedBtnText"), "구매");
  EXPECT_TRUE(w.Shown("LockImage01"));
  EXPECT_TRUE(w.Shown("LockImage05"));
}

// A lock image over each button that cannot be bought, by the same tests as the purchase; the
// two lock images named `LockImage04` are reached by their rows.
TEST(UpgradeTexts, LockImagesFollowTheBalances) {
  struct Case {
    const char* name;
    std::function<void(tb::StateKeys&)> set;
    std::vector<const char*> locked;  // every other lock image hidden
  };
  // All of these are looked at in every case, so a lock missing from a case's list is checked to
  // be hidden, not ignored.
  const char* const kLocks[] = {"LockImage01", "CriticalPowerRow/LockImage04", "LockImage05",
                                "LockImage02", "LockImage03", "SkillRow/LockImage04",
                                "LockImage06"};
  const Case cases[] = {
      {"nothing to pay with", [](tb::StateKeys& k) { k.gold.Set(0); },
       {"LockImage01", "CriticalPowerRow/LockImage04", "LockImage05", "LockImage02",
        "LockImage03", "SkillRow/LockImage04", "LockImage06"}},
      {"exactly the prices",
       [](tb::StateKeys& k) {
         // Equal to each of the starting gold prices: a balance that just covers the price leaves
         // the button unlocked.
         k.gold.Set(1000);
         // The price of the first skill level, which needs no combos; it also covers the 10 gems
         // of the delay upgrade.
         k.gem.Set(100);
       },
       {}},
      {"one short",
       [](tb::StateKeys& k) {
         k.gold.Set(999.99);
         // One gem short for the skill break but plenty for the delay upgrade at 10, so
         // `LockImage06` is not in the list.
         k.gem.Set(99);
       },
       {"LockImage01", "CriticalPowerRow/LockImage04", "LockImage05", "LockImage02",
        "LockImage03", "SkillRow/LockImage04"}},
      {"every end",
       [](tb::StateKeys& k) {
         // Both balances are far above the prices, so the three locks of this case come from the
         // reached limits alone.
         k.gold.Set(1e15);
         k.gem.Set(100000);
         k.criticalPercentage.Set(1000);
         k.skillLv.Set(100);
         k.speed.Set(0.09999993f);
       },
       {"LockImage05", "SkillRow/LockImage04", "LockImage06"}},
      {"too few combos",
       [](tb::StateKeys& k) {
         k.gold.Set(1e15);
         k.gem.Set(100000);
         k.skillLv.Set(2);
         // Skill level 2 asks for 100 x 2 = 200 combos, so this is one short while the gems
         // suffice.
         k.comboCountSum.Set(199);
       },
       {"SkillRow/LockImage04"}},
      {"a balance below zero",
       [](tb::StateKeys& k) {
         // With the price of -5 below, the balance of -1 is numerically the larger one. The lock
         // must show all the same: a negative balance buys nothing. The gems and `speedCost`
         // repeat this for the delay upgrade.
         k.gold.Set(-1);
         k.addPowerCost.Set(-5);
         k.gem.Set(-1);
         k.speedCost.Set(-5);
       },
       {"LockImage01", "CriticalPowerRow/LockImage04", "LockImage05", "LockImage02",
        "LockImage03", "SkillRow/LockImage04", "LockImage06"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    c.set(w.keys());
    // No further frame is run here, so the locks have to be up to date once the panel is open.
    w.OpenHandUpgrade();
    for (const char* lock : kLocks) {
      bool expected = false;
      // One side is made a `std::string` so that the characters are compared; two `const char*`
      // would compare addresses.
      for (const char* l : c.locked) expected = expected || std::string(l) == lock;
      EXPECT_EQ(w.Shown(lock), expected) << lock;
    }
  }
}

// A locked button still takes the press: its refusal says why and brings up the shop.
TEST(UpgradeTexts, ALockedButtonStillTakesThePress) {
  MenuWorld w;
  w.OpenHandUpgrade();
  ASSERT_TRUE(w.Shown("LockImage01"));
  // Pressed and released through the button, not by calling the purchase operation, so the way
  // from the press to the refusal is tested too.
  w.Down("AddPowerBtn");
  w.Up("AddPowerBtn");
  w.Frame();
  EXPECT_TRUE(w.MessageShows("돈이 부족함"));
  // The last flag is the shop's; the zeros show that the hand-upgrade panel has closed in its
  // favour.
  EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 1}));
}

// The toggle of the 100 % critical-chance button, which sits beside the critical-chance
// upgrade: 0 shows it, 1 hides it, another stored value changes nothing.
TEST(UpgradeTexts, TemporaryButtonToggle) {
  MenuWorld w;
  tb::StateKeys& k = w.keys();
  w.OpenHandUpgrade();
  EXPECT_EQ(w.Object("CriticalPerTempBtn").parent()->name(), "CriticalPerTempRow");
  EXPECT_FALSE(w.Shown("CriticalPerTempBtn"));
  w.Down("TempBtnOnOffBtn");
  w.Up("TempBtnOnOffBtn");
  w.Frame();
  EXPECT_EQ(k.CriticalTempBtnNum.Get(), 1);
  EXPECT_TRUE(w.Shown("CriticalPerTempBtn"));
  // The second toggle calls the operation directly and takes the stored 1 back to 0, hiding the
  // button again.
  w.Call("AddPower.TempBtnOnOff");
  EXPECT_EQ(k.CriticalTempBtnNum.Get(), 0);
  EXPECT_FALSE(w.Shown("CriticalPerTempBtn"));
  // Neither of the two known states: the value must stay 2 and the button must stay hidden, as the
  // toggle before left it.
  k.CriticalTempBtnNum.Set(2);
  w.Call("AddPower.TempBtnOnOff");
  EXPECT_EQ(k.CriticalTempBtnNum.Get(), 2);
  EXPECT_FALSE(w.Shown("CriticalPerTempBtn"));
}

}  // namespace
