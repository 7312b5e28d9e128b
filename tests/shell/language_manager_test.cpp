/*
 * Checks the texts of the play scene in Korean (1) and English (2), against the table from
 * LanguageLabels or against literals. The usual pattern is to write the marker SET into a label,
 * set the language, run a frame and read the label back; a marker that survives shows that the
 * frame left the label alone. The language is set after Start, because Start replaces the stored
 * value with the device's.
 */
#include "shell/LanguageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../play/PlayWorld.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace {

using tbtest::PlayWorld;
using tb::LanguageLabel;

// Looks up by LabelPath rather than by the bare name, since labels under different parents can
// share a name. Gives null when the scene has no such object.
pf::Text* Label(pf::Scene& scene, const LanguageLabel& row) {
  pf::Object* o = scene.Find(tb::LabelPath(row));
  return o ? o->Get<pf::Text>() : nullptr;
}

// The play scene with a stand-in text for every label whose panel the scene lacks, so that every
// row of the table is written.
struct EveryLabel {
  EveryLabel() {
    // The builder has to be in place before Start builds the scene. It leaves existing labels
    // alone and creates a missing parent once, as a later row with the same parent then finds it
    // by name.
    w.engine().AddSceneBuilder("Main", [](pf::Scene& scene) {
      for (const LanguageLabel& row : tb::LanguageLabels()) {
        if (scene.Find(tb::LabelPath(row))) continue;
        pf::Object* parent = row.parent ? scene.Find(row.parent) : nullptr;
        if (row.parent && !parent) parent = scene.Create(row.parent);
        scene.Create(row.label, parent)->Add<pf::Text>();
      }
    });
    w.Start();
  }
  // Needs an object for every row, because the result of Label is used without a null check; the
  // builder above provides them.
  void SetAll(const std::string& text) {
    for (const LanguageLabel& row : tb::LanguageLabels()) Label(w.scene(), row)->SetText(text);
  }
  PlayWorld w;
};

// Every label of the table, over both languages and another value; the skill-break hint while
// the skill break has a level.
TEST(LanguageLabels, EveryLabelByLanguage) {
  EveryLabel t;
  t.w.d().skillLv.Set(1);
  for (int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    t.SetAll("SET");
    t.w.d().LanguageSetting.Set(language);
    t.w.Frame();
    for (const LanguageLabel& row : tb::LanguageLabels()) {
      const char* expected = language == 1 ? row.korean : language == 2 ? row.english : "SET";
      EXPECT_EQ(Label(t.w.scene(), row)->text(), expected) << tb::LabelPath(row);
    }
  }
}

TEST(LanguageLabels, TheSkillBreakHintIsEmptyWithoutASkillLevel) {
  EveryLabel t;
  // The list is kept in a local because hint refers to a row of it until the end of the test.
  const auto rows = tb::LanguageLabels();
  const LanguageLabel& hint = *std::find_if(rows.begin(), rows.end(), [](const LanguageLabel& r) {
    return std::string(r.label) == "SkillInfoText";
  });
  pf::Text* label = Label(t.w.scene(), hint);
  struct Case {
    int level, language;
    const char* text;
  };
  // A level of 0 or below empties the hint in languages 1 and 2 alone: with level 0 and language 3
  // the label keeps SET.
  for (Case c : {Case{0, 1, ""}, Case{0, 2, ""}, Case{-3, 1, ""}, Case{1, 1, hint.korean},
                 Case{1, 2, hint.english}, Case{0, 3, "SET"}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.language);
    label->SetText("SET");
    t.w.d().skillLv.Set(c.level);
    t.w.d().LanguageSetting.Set(c.language);
    t.w.Frame();
    EXPECT_EQ(label->text(), c.text);
  }
}

// Every label's object exists in the play scene.
TEST(LanguageLabels, EveryLabelExistsInThePlayScene) {
  PlayWorld w;
  w.Start();
  std::set<std::string> missing;
  for (const LanguageLabel& row : tb::LanguageLabels())
    if (!Label(w.scene(), row)) missing.insert(tb::LabelPath(row));
  EXPECT_EQ(missing, std::set<std::string>{});
  EXPECT_NE(w.scene().Find("SkillSpeedBtnText"), nullptr);
}

// The texts as the game shows them: line breaks, colour tags and the runs of blanks.
TEST(LanguageLabels, TheBlankRunsAndTheSpellings) {
  // Takes the first row of that name, whatever its parent. An unknown name gives "?", which fails
  // the comparison instead of stopping the test.
  auto text = [](const char* label, bool korean) -> std::string {
    for (const LanguageLabel& row : tb::LanguageLabels())
      if (std::string(row.label) == label) return korean ? row.korean : row.english;
    return "?";
  };
  const std::string nine(9, ' ');
  EXPECT_EQ(text("Bg01EffectText", true), "<지리산>\n" + nine + "출현확률: 1%");
  EXPECT_EQ(text("Bg05EffectText", false), "<Land of God>\n" + nine + "Appear: 3%");
  EXPECT_EQ(text("GoldPurchaseText", true), "<" + std::string(8, ' ') + "구입>");
  EXPECT_EQ(text("AdsMeditationText", true), "잠시동안 명상하고\n" + std::string(7, ' ') + "10개 받기");
  EXPECT_EQ(text("AdsMeditationText", false),
            "Meditate for a while and get\n" + std::string(13, ' ') + "x 10(Reward)");
  EXPECT_EQ(text("ResetInfoText", false),
            "Do you want to initialize the game?\n<color=#FF0000FF>(WARNING: Saved data and all "
            "purchased items will be deleted)</color>");
  EXPECT_EQ(text("SkillSpeedInfoText", false), "Skill Bread Speed");
  EXPECT_EQ(text("CodeCancleBtnText", false), "Cancle");
  // The size is pinned, so adding or removing a row means changing this number too.
  EXPECT_EQ(tb::LanguageLabels().size(), 97u);
}

// The options' captions and their value labels share names; their parents tell them apart.
TEST(LanguageLabels, CaptionsAndValueLabelsOfOneName) {
  PlayWorld w;
  w.Start();
  auto text = [&](const char* path) { return w.scene().Find(path)->Get<pf::Text>()->text(); };
  EXPECT_EQ(text("ShakingClickRow/ShakingClickText"), "피버모드시\n화면진동");
  EXPECT_EQ(text("ShakingClickBtn/ShakingClickText"), "ON");
  EXPECT_EQ(text("BrokenPartsRow/BrokenPartsText"), "물체 잔해 지속시간");
  EXPECT_EQ(text("BGMBtn/BGMText"), "ON");
}

// English chosen on a Korean device: every label at the next frame, Korean again at the next
// start of the play scene.
TEST(LanguageLabels, TheChoiceHoldsUntilTheNextStart) {
  EveryLabel t;
  t.w.engine().CallOperation("OptionCntl.EnglishLanguage");
  t.w.Frame();
  // Compares just the rows whose rule is Fixed. Words that hang on more than the language, as the
  // skill-break hint does on the skill level, can't be checked from the two columns alone.
  auto expectAll = [&t](bool korean) {
    for (const LanguageLabel& row : tb::LanguageLabels())
      if (row.rule == tb::LabelRule::Fixed) {
        EXPECT_EQ(Label(t.w.scene(), row)->text(), korean ? row.korean : row.english) << row.label;
      }
  };
  expectAll(false);
  // No frame is run by hand after this, so the labels must be Korean again by the time Start
  // returns.
  t.w.Start();
  expectAll(true);
}

// Every start of the play scene takes the device's language, whatever was stored.
TEST(LanguageManager, StartTakesTheDeviceLanguage) {
  struct Case {
    pf::Language device;
    int stored;
    int expected;
  };
  // Each stored value differs from the expected one, so a start that kept it would fail. A device
  // language that is neither Korean nor English gives 2.
  for (auto c : {Case{pf::Language::Korean, 2, 1}, Case{pf::Language::English, 1, 2},
                 Case{pf::Language::Other, 1, 2}}) {
    PlayWorld w;
    w.engine().app().SetDeviceLanguage(c.device);
    w.keys().LanguageSetting.Set(c.stored);
    w.Start();
    EXPECT_EQ(w.d().LanguageSetting.Get(), c.expected);
  }
}

TEST(LanguageManager, SkillSpeedLabelByLanguageAndSpeed) {
  struct Case {
    int language, speed;
    const char* label;
  };
  // The last two cases use a language or a speed with no words of its own, and the label keeps
  // SET.
  const Case cases[] = {{1, 1, "느림"}, {1, 2, "보통"}, {1, 3, "빠름"}, {2, 1, "SLOW"},
                        {2, 2, "NORMAL"}, {2, 3, "FAST"}, {3, 1, "SET"}, {1, 4, "SET"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " " << c.speed);
    PlayWorld w;
    w.Start();
    auto* label = w.scene().Find("SkillSpeedBtnText")->Get<pf::Text>();
    label->SetText("SET");
    w.d().LanguageSetting.Set(c.language);
    w.d().SkillSpeed.Set(c.speed);
    w.Frame();
    EXPECT_EQ(label->text(), c.label);
  }
}

// The thing catalogue's caption, tab headings and step-down captions, in every frame.
TEST(LanguageManager, CatalogueLabelsByLanguage) {
  struct Case {
    int language;
    const char *caption, *earth, *universe, *god, *previous;
  };
  const Case cases[] = {{1, "격파물체", "지구의 물건", "우주의 물건", "신들의 물건", "이전 단계"},
                        {2, "Breaking Objects", "Earth Things", "Universe Things", "God's Things", "Previous"},
                        {3, "SET", "SET", "SET", "SET", "SET"}};
  const char* labels[] = {"ThingUpgradeText", "EarthThingBtn/EarthThingText", "UniverseThingBtn/UniverseThingText",
                          "GodThingBtn/GodThingText", "UniThing01PreText", "UniThing13PreText",
                          "GodThing01PreText", "GodThing10PreText"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    PlayWorld w;
    w.Start();
    for (const char* label : labels) w.scene().Find(label)->GetInChildren<pf::Text>()->SetText("SET");
    w.d().LanguageSetting.Set(c.language);
    w.Frame();
    // Runs parallel to labels. The last four entries are step-down captions with one shared
    // wording, so for language 1 the indexes 4 to 7 all expect "이전 단계". The loop bound of 8 has to
    // change together with both arrays.
    const char* expected[] = {c.caption, c.earth, c.universe, c.god, c.previous, c.previous, c.previous, c.previous};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(w.scene().Find(labels[i])->GetInChildren<pf::Text>()->text(), expected[i]) << labels[i];
  }
}

}  // namespace
