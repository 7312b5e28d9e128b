#include <gtest/gtest.h>

#include "../play/PlayWorld.h"
#include "platform/Ui.h"

namespace {

using tbtest::PlayWorld;

// Every start of the play scene takes the device's language, whatever was stored.
TEST(LanguageManager, StartTakesTheDeviceLanguage) {
  struct Case {
    pf::Language device;
    int stored;
    int expected;
  };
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
    const char* expected[] = {c.caption, c.earth, c.universe, c.god, c.previous, c.previous, c.previous, c.previous};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(w.scene().Find(labels[i])->GetInChildren<pf::Text>()->text(), expected[i]) << labels[i];
  }
}

}  // namespace
