/*
 * Checks how settings text becomes a GameSettings. Parse turns text in memory into values or an
 * error, Load reads one file and reports trouble in a pf::Log, and LoadFirstFound chooses among
 * several places. A failed Parse gives an empty optional and an error text, while a failed Load
 * gives empty settings and one log line. The last test covers the list of places and changes the
 * process environment, which it clears again.
 */
#include "shell/GameSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "app/driver/Program.h"
#include "platform/Log.h"

namespace {

using tb::GameSettings;

// Binary mode writes the bytes as given, with no line-end translation. The stream is a temporary,
// so it is closed at the end of the statement and a Load that follows reads the whole text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> Lines(const pf::Log& log) { return log.Lines(); }

// The file shipped with the game holds the two links and the eight codes in their order.
TEST(GameSettings, TheShippedFileHoldsTheLinksAndTheEightCodes) {
  pf::Log log;
  log.SetEcho(false);
  GameSettings s = GameSettings::Load(TAPBREAK_SOURCE_DIR "/settings/tapbreak.ini", log);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(s.openLinks()) << "links are not opened unless the player allows it";
  EXPECT_EQ(s.reviewLink().rfind("https://", 0), 0u);
  EXPECT_EQ(s.developerLink().rfind("https://", 0), 0u);
  const std::vector<std::pair<std::string, int>> expected = {
      {"quemtaxir3016", 110},    {"pivlunexa4038", 700},   {"sarkomedu2051", 1500},
      {"tubrelika6304", 8000},   {"wenstracol0619", 18000}, {"hiprazent3142", 50000},
      {"nolbestavi2063", 100000}, {"cemviraku5720", 500}};
  // Stops on a different count, since the loop below indexes giftCodes() up to the expected size.
  ASSERT_EQ(s.giftCodes().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s.giftCodes()[i].code, expected[i].first);
    EXPECT_EQ(s.giftCodes()[i].gems, expected[i].second);
  }
}

TEST(GameSettings, ReadsCommentsBlanksLineEndsAndOtherKeys) {
  std::string error;
  // The text opens with a UTF-8 byte order mark and mixes both kinds of line end. The review link
  // holds a second '=', so the split must fall on the first one and leave ?b=c in the value, with
  // the blanks around it cut.
  std::optional<GameSettings> s = GameSettings::Parse(
      "\xEF\xBB\xBF# settings\r\n\r\n  review_link\t=  https://a.example/x?b=c  \r\n"
      "developer_link =\n"
      "gift_code = abc0001   7\n"
      "gift_code=ABC0001 0\n"
      "leaderboard.id = CgkI-1_x\n"
      "open_links = yes\n",
      error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(s->openLinks());
  EXPECT_EQ(s->reviewLink(), "https://a.example/x?b=c");
  EXPECT_EQ(s->developerLink(), "");
  ASSERT_EQ(s->giftCodes().size(), 2u);
  EXPECT_EQ(s->giftCodes()[0].code, "abc0001");
  EXPECT_EQ(s->giftCodes()[0].gems, 7);
  EXPECT_EQ(s->giftCodes()[1].code, "ABC0001");  // another letter case is another code
  EXPECT_EQ(s->giftCodes()[1].gems, 0);
  EXPECT_EQ(s->Value("leaderboard.id"), "CgkI-1_x");
  EXPECT_EQ(s->Value("ads.banner"), "");
}

// Each malformed line names its number; none repeats a code.
TEST(GameSettings, AMalformedLineIsNamedByItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"review_link https://a.example\n", "line 1: no '='"},
      {"# c\n\n= https://a.example\n", "line 3: the key is not a name"},
      {"review link = x\n", "line 1: the key is not a name"},
      {"gift_code = secret0001\n", "line 1: a gift code is"},
      {"gift_code = secret0001 ten\n", "line 1: a gift code is"},
      {"gift_code = secret0001 -5\n", "line 1: a gift code is"},
      {"gift_code = secret0001 2147483648\n", "line 1: a gift code is"},
      {"gift_code = secret0001 5 6\n", "line 1: a gift code is"},
      {"gift_code =\n", "line 1: a gift code is"},
      {"gift_code = secret0001 5\ngift_code = secret0001 6\n", "line 2: a gift code given twice"},
      {"review_link = a\nreview_link = b\n", "line 2: review_link given twice"},
      {"ads.id = a\nads.id = b\n", "line 2: ads.id given twice"},
      {"review_link = a\x01z\n", "line 1: a control character"},
      {"open_links = maybe\n", "line 1: open_links is yes or no"},
      {"open_links = no\nopen_links = yes\n", "line 2: open_links given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(GameSettings::Parse(c.text, error));
    // Finding the text at position 0 makes this a prefix test, so a case gives just the start of
    // its message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    EXPECT_EQ(error.find("secret"), std::string::npos);
  }
  std::string error;
  EXPECT_TRUE(GameSettings::Parse("", error));
  EXPECT_TRUE(GameSettings::Parse("gift_code = secret0001 2147483647", error)) << error;
}

// A missing, malformed or unreadable file: one log line naming it, and nothing of it is used.
TEST(GameSettings, AMissingOrMalformedFileGivesOneLineAndNoSettings) {
  testutil::TempDir dir;
  const std::filesystem::path missing = dir.path() / "none.ini";
  const std::filesystem::path malformed = dir.path() / "bad.ini";
  WriteFile(malformed,
            "review_link = https://a.example\ngift_code = secret0001 5\ngift_code secret0002\n");
  const std::filesystem::path tooLarge = dir.path() / "large.ini";
  // Three bytes over kMaxFileBytes: the two that open the comment and the line end. As one plain
  // comment line, it can be refused for its size alone.
  WriteFile(tooLarge, "# " + std::string(GameSettings::kMaxFileBytes, 'x') + "\n");
  struct Case {
    std::filesystem::path file;
    std::string line;
  };
  const std::string without = "; the game runs with no gift codes and no links";
  // The last case hands Load the directory itself, a path that exists but can't be read as a file.
  const Case cases[] = {
      {missing, "settings: the settings file " + missing.string() + " is missing" + without},
      {malformed, "settings: the settings file " + malformed.string() +
                      " is malformed (line 3: no '=' (a line is: key = value))" + without},
      {tooLarge,
       "settings: the settings file " + tooLarge.string() + " is larger than 65536 bytes" + without},
      {dir.path(),
       "settings: the settings file " + dir.path().string() + " cannot be read" + without},
  };
  for (const Case& c : cases) {
    pf::Log log;
    log.SetEcho(false);
    GameSettings s = GameSettings::Load(c.file, log);
    EXPECT_EQ(Lines(log), std::vector<std::string>{c.line});
    EXPECT_EQ(s.reviewLink(), "");
    EXPECT_TRUE(s.giftCodes().empty());
  }
}

TEST(GameSettings, TheFirstPlaceThatExistsIsRead) {
  testutil::TempDir dir;
  const std::filesystem::path a = dir.path() / "a.ini", b = dir.path() / "b.ini",
                              c = dir.path() / "c.ini";
  // a.ini is never written, so the search must pass over it without a log line and stop at b.ini
  // before c.ini.
  WriteFile(b, "review_link = https://b.example\n");
  WriteFile(c, "review_link = https://c.example\n");
  pf::Log log;
  log.SetEcho(false);
  EXPECT_EQ(GameSettings::LoadFirstFound({a, b, c}, log).reviewLink(), "https://b.example");
  EXPECT_TRUE(log.Lines().empty());

  GameSettings none = GameSettings::LoadFirstFound({a, dir.path() / "d.ini"}, log);
  EXPECT_TRUE(none.giftCodes().empty());
  const std::string line = "settings: no settings file tapbreak.ini (looked for " + a.string() +
                           ", " + (dir.path() / "d.ini").string() +
                           "); the game runs with no gift codes and no links";
  EXPECT_EQ(Lines(log), std::vector<std::string>{line});
}

// The program looks beside itself, in an install's share/tapbreak and in the source tree; the
// environment's file alone when it names one.
TEST(GameSettings, TheProgramsPlaces) {
  // A value inherited from the caller's environment would replace the three places, so it is
  // cleared first.
  unsetenv("TAPBREAK_SETTINGS");
  std::vector<std::filesystem::path> places = tb::SettingsPlaces();
  ASSERT_EQ(places.size(), 3u);
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(places[0], program.parent_path() / "tapbreak.ini");
  // For a program at /opt/x/bin/game this gives /opt/x/share/tapbreak/tapbreak.ini.
  EXPECT_EQ(places[1], program.parent_path().parent_path() / "share/tapbreak/tapbreak.ini");
  EXPECT_EQ(places[2], std::filesystem::path(TAPBREAK_SOURCE_DIR "/settings/tapbreak.ini"));
  setenv("TAPBREAK_SETTINGS", "/tmp/elsewhere.ini", 1);
  EXPECT_EQ(tb::SettingsPlaces(), std::vector<std::filesystem::path>{"/tmp/elsewhere.ini"});
  // The environment belongs to the whole process, so a value left here would reach tests that run
  // later in it.
  unsetenv("TAPBREAK_SETTINGS");
}

}  // namespace
