// Every picture and sound the game's tables can ask for has a file among the generated assets,
// and the scenes ask for no sprite outside the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(TAPBREAK_BINARY_DIR) / "assets";

TEST(AssetFiles, EverySpriteAndSoundNameHasAFile) {
  AssetNames names = GameAssetNames();
  ASSERT_GT(names.sprites().size(), 500u);
  for (const auto& sprite : names.sprites())
    EXPECT_TRUE(fs::is_regular_file(kAssets / "sprites" / (sprite + ".png"))) << sprite;
  for (const auto& sound : names.sounds())
    EXPECT_TRUE(fs::is_regular_file(kAssets / "sounds" / (sound + ".wav")) ||
                fs::is_regular_file(kAssets / "sounds" / (sound + ".ogg")))
        << sound;
}

// A scene that sets a sprite outside the tables logs it; so does a source with an unnamed clip.
TEST(AssetFiles, ScenesUseOnlyNamedSpritesAndClips) {
  AssetNames names = GameAssetNames();
  for (const char* sceneName : {"Title", "Main"}) {
    pf::Store store;
    pf::Engine engine(store);
    engine.log().SetEcho(false);
    InstallGame(engine);
    if (!engine.HasScene(sceneName)) continue;
    engine.LoadScene(sceneName);
    engine.AfterCallback();
    for (int i = 0; i < 5; ++i) engine.Frame();
    for (const auto& line : engine.log().Lines())
      EXPECT_EQ(line.find("unknown sprite"), std::string::npos) << sceneName << ": " << line;
    for (pf::Object* o : engine.scene()->objects()) {
      auto* source = o ? o->Get<pf::AudioSource>() : nullptr;
      if (source && !source->clip().empty()) {
        EXPECT_TRUE(names.sounds().count(source->clip())) << sceneName << ": " << o->name() << " plays " << source->clip();
      }
    }
  }
}

}  // namespace
}  // namespace tb
