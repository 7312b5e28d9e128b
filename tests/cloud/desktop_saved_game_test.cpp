// The saved-game adapter on the desktop's stand-in: the saved game is the file
// saves/game_save_data.save in the data directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/driver/Program.h"
#include "tests/cloud/CloudWorld.h"
#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;
using tb::PlayCloudDataManager;
using tbtest::CloudCalls;
using Lines = std::vector<std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A text of the cloud text's kind and size: 594 values joined by "/", Korean among them.
std::string CloudLikeText() {
  std::string text;
  for (int i = 0; i < 594; ++i) {
    if (i) text += "/";
    text += i == 3 ? "나무젓가락" : i % 7 == 0 ? "-12345678901234.5" : std::to_string(i * 1000003);
  }
  return text;
}

// The game as the window runs it, on a data directory: the SQLite store and the desktop's
// stand-ins. Each one is a start of the program.
struct DesktopProgram {
  explicit DesktopProgram(const fs::path& dir) {
    options.dataDir = dir.string();
    store = tb::OpenStore(options);
    engine = tb::MakeGameEngine(*store, options);
    engine->log().SetEcho(false);
    engine->LoadScene("Main");
    for (int i = 0; i < 3; ++i) engine->Frame();
  }
  ~DesktopProgram() {
    engine.reset();
    store->Save();
  }
  PlayCloudDataManager& cloud() { return PlayCloudDataManager::Instance(*engine); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }

  tb::Options options;
  std::unique_ptr<pf::Store> store;
  std::unique_ptr<pf::Engine> engine;
};

TEST(DesktopSavedGame, ASaveSurvivesARestartOfTheProgramByteForByte) {
  testutil::TempDir dir;
  const std::string text = CloudLikeText();
  CloudCalls calls;
  {
    DesktopProgram program(dir.path());
    ASSERT_TRUE(program.cloud().isAuthenticated());  // signed in by the play scene's start
    program.cloud().SaveToCloud(text, calls.Outcome());
    program.Frames(5);
  }
  EXPECT_EQ(calls.events, Lines{"outcome Saved"});
  EXPECT_EQ(ReadFile(dir.path() / "saves" / "game_save_data.save"), text);

  calls = {};
  DesktopProgram program(dir.path());
  program.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
  program.Frames(5);
  EXPECT_EQ(calls.events, (Lines{"data " + text, "outcome Loaded"}));
}

// A file the stand-in must not read fails the load with one line naming it, and stays as it
// was; one at the limit is read whole.
TEST(DesktopSavedGame, AnOversizedOrUnreadableFileFailsAndIsLeftAsItWas) {
  struct Case {
    const char* name;
    void (*plant)(const fs::path& file);
    bool readable;
  };
  const std::vector<Case> cases = {
      {"a file of 1 MiB and one byte",
       [](const fs::path& f) { WriteFile(f, std::string((1 << 20) + 1, 'x')); }, false},
      {"a directory", [](const fs::path& f) { fs::create_directory(f); }, false},
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false},
      {"a file of 1 MiB", [](const fs::path& f) { WriteFile(f, std::string(1 << 20, 'y')); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testutil::TempDir dir;
    const fs::path file = dir.path() / "saves" / "game_save_data.save";
    fs::create_directories(file.parent_path());
    c.plant(file);
    const auto type = fs::symlink_status(file).type();
    const auto written = fs::last_write_time(file);
    const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";

    tbtest::CloudWorld world;
    world.engine.SetServices(pf::MakeDesktopServices(world.engine, dir.path().string()));
    world.Load("Main");
    world.cloud().Login();
    world.Frames(1);
    CloudCalls calls;
    world.cloud().LoadFromCloud(
        [&](tb::CloudText text) {
          calls.events.push_back(text ? "data " + std::to_string(text->size()) + " bytes, " +
                                            (*text == before ? "as stored" : "changed")
                                      : "data nothing");
        },
        calls.Outcome());
    world.Frames(5);

    if (c.readable) {
      EXPECT_EQ(calls.events, (Lines{"data 1048576 bytes, as stored", "outcome Loaded"}));
    } else {
      EXPECT_EQ(calls.events, (Lines{"data nothing", "outcome Failed InternalError"}));
      const Lines log = world.TakeLog();
      int naming = 0;
      for (const std::string& line : log) naming += line.find(file.string()) != std::string::npos;
      EXPECT_EQ(naming, 1) << ::testing::PrintToString(log);
    }
    EXPECT_FALSE(world.cloud().isProcessing());
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    EXPECT_EQ(fs::last_write_time(file), written);
    if (type == fs::file_type::regular) {
      EXPECT_EQ(ReadFile(file), before);
    }
  }
}

}  // namespace
