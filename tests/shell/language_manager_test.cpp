#include <gtest/gtest.h>

#include "../play/PlayWorld.h"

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

}  // namespace
