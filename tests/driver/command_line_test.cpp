/*
 * Tests the command-line driver at three depths: option parsing, whole headless runs, and a child
 * process stopped by a signal. Parsing yields either filled options or an error text, and the runs
 * feed those options to RunHeadless and check its exit status, output and errors. The expected
 * statuses are 0 for a script that succeeds, 1 for a failed expectation, 2 for a bad line or
 * unreadable script, and kTerminatedStatus after SIGTERM. Tests that save data run against a
 * directory and then reopen it, so the values they find have come from disk.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/driver/CommandLine.h"
#include "app/driver/Program.h"
#include "app/driver/Termination.h"
#include "tests/platform/TempDir.h"

namespace tb {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  // Covers both spellings of a value: as the next argument and joined with "=".
  auto cl = CommandLine::Parse({"--headless", "--seed", "42", "--lang", "en", "--data-dir", "/tmp/d",
                                "--script=play.txt"});
  ASSERT_EQ(cl.error, "");
  EXPECT_TRUE(cl.options.headless);
  EXPECT_EQ(cl.options.seed, 42u);
  EXPECT_EQ(cl.options.language, pf::Language::English);
  EXPECT_EQ(cl.options.dataDir, "/tmp/d");
  EXPECT_EQ(cl.options.script, "play.txt");

  // A second parse shows the defaults: seed 1 and Korean, with nothing carried over from the first
  // call.
  cl = CommandLine::Parse({"--frames", "10", "--screenshot", "a.png"});
  ASSERT_EQ(cl.error, "");
  EXPECT_FALSE(cl.options.headless);
  EXPECT_EQ(cl.options.frames, 10);
  EXPECT_EQ(cl.options.screenshot, "a.png");
  EXPECT_EQ(cl.options.seed, 1u);
  EXPECT_EQ(cl.options.language, pf::Language::Korean);

  EXPECT_TRUE(CommandLine::Parse({"--seed", "x", "--help"}).error != "");  // the bad option first
  EXPECT_TRUE(CommandLine::Parse({"--help", "--seed", "x"}).help);
}

TEST(CommandLine, RefusesWrongOptions) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Error texts are compared exactly. "-1" after --seed is taken as its value and refused as a
  // number, and an empty value counts as a missing one. The last three rows are each valid option
  // by option but refused as a combination.
  const Case cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"play.txt"}, "unexpected argument play.txt"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0, not \"-1\""},
      {{"--seed", "12x"}, "--seed needs a whole number from 0, not \"12x\""},
      {{"--lang", "fr"}, "--lang takes ko or en, not \"fr\""},
      {{"--frames", "many"}, "--frames needs a whole number from 0, not \"many\""},
      {{"--script", ""}, "--script needs a value"},
      {{"--headless=yes"}, "unknown option --headless=yes"},
      {{"--headless", "--frames", "5"}, "--frames is a window option; it cannot be used with --headless"},
      {{"--headless", "--screenshot", "a.png"},
       "--screenshot is a window option; it cannot be used with --headless"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandLine::Parse(c.args).error, c.error) << c.args[0];
}

// Runs one script on string streams and returns the exit status. Both output strings are replaced
// on each call, so a test can reuse them.
int Headless(std::vector<std::string> args, const std::string& stdinText, std::string* out,
             std::string* err) {
  auto cl = CommandLine::Parse(args);
  EXPECT_EQ(cl.error, "");
  std::istringstream in(stdinText);
  std::ostringstream o, e;
  int status = RunHeadless(cl.options, in, o, e);
  *out = o.str();
  *err = e.str();
  return status;
}

TEST(Headless, PlaysTheScriptFromStandardInputOrAFile) {
  std::string out, err;
  EXPECT_EQ(Headless({"--headless"}, "load Main\ncount TapArea\n", &out, &err), 0);
  EXPECT_EQ(out, "count TapArea = 1\n");

  // The process id in the name keeps test processes running at the same time apart.
  auto file = std::filesystem::temp_directory_path() /
              ("tapbreak_headless_test_" + std::to_string(getpid()) + ".txt");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the run reads it.
  std::ofstream(file) << "load Main\nexpect count TapArea = 3\n";
  EXPECT_EQ(Headless({"--headless", "--script", file.string()}, "bogus\n", &out, &err), 1);
  EXPECT_EQ(err, "line 2: expected 3, got 1\n");
  std::filesystem::remove(file);

  EXPECT_EQ(Headless({"--headless", "--script", file.string()}, "", &out, &err), 2);
  EXPECT_EQ(err, "error: cannot read the script " + file.string() + "\n");
}

TEST(Headless, KeysReadAndWriteThroughTheGamesProperties) {
  std::string out, err;
  EXPECT_EQ(Headless({"--headless"},
                     "get handHp\nset handHp 0.1\nget handHp\nexpect get handHp = 0.1000001\n"
                     "set gold 0.1\nget gold\nexpect get gold = 0.1\nraw gold\n"
                     "set thingStage 7\nexpect get thingStage = 7\nset thingStage 7.5\n",
                     &out, &err),
            2);
  EXPECT_EQ(out,
            "get handHp = 100\n"
            "get handHp = 0.100000001\n"
            "get gold = 0.10000000000000001\n"
            "raw gold = text 0.1\n");
  EXPECT_EQ(err, "error: line 11: bad value \"7.5\" for key \"thingStage\"\n");
  // A double key holds doubles: a float's worth of closeness is not enough.
  EXPECT_EQ(Headless({"--headless"}, "set gold 0.1\nexpect get gold = 0.1000001\n", &out, &err), 1);
}

TEST(Headless, TheRealStoreKeepsWhatTheLastLinesWrote) {
  auto dir = std::filesystem::temp_directory_path() /
             ("tapbreak_data_dir_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::string out, err;
  // Written after the last frame's flush: the program saves before it exits, also after a
  // failed line.
  EXPECT_EQ(Headless({"--headless", "--data-dir", dir.string()}, "frames 1\nstore a int 5\njump\n", &out, &err), 2);
  // A separate run on the same directory, so the 5 must have been saved by the run that failed.
  EXPECT_EQ(Headless({"--headless", "--data-dir", dir.string()}, "raw a\n", &out, &err), 0) << err;
  EXPECT_EQ(out, "raw a = int 5\n");
  std::filesystem::remove_all(dir);
}

// A child runs the headless program on a pipe with the real store, writes gold and reports it;
// then it gets SIGTERM, while frames run or while it waits for its next line. It stops, saves
// what the last second wrote and exits with 143.
TEST(Headless, SigtermStopsTheScriptAndSavesTheStore) {
  const std::pair<const char*, const char*> cases[] = {
      {"while frames run", "frames 1000000000\n"},
      {"while it waits for a line", ""},
  };
  for (auto [what, after] : cases) {
    SCOPED_TRACE(what);
    // A new directory for each case, so gold saved by the first cannot satisfy the second.
    testutil::TempDir dir;
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      // The duplicates on 0 and 1 stay open; the originals are no longer needed.
      for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
      // Installed before any script line is read, so it is in place by the time the parent sees
      // the reply.
      CatchTermination();
      auto cl = CommandLine::Parse({"--headless", "--data-dir", dir.path().string()});
      std::ostringstream err;
      TerminableInput input(0);
      // _exit leaves without returning into the test runner or running exit handlers inherited
      // from the parent.
      _exit(RunHeadless(cl.options, input, std::cout, err));
    }
    close(in[0]);
    // With the parent's copy closed, the read loop below ends if the child dies early instead of
    // blocking.
    close(out[1]);
    std::string script = std::string("set gold 123\nframes 1\nget gold\n") + after;
    ASSERT_EQ(write(in[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    std::string printed;
    char c;
    while (printed.find('\n') == std::string::npos && read(out[0], &c, 1) == 1) printed += c;
    // The full reply proves that gold is set and the script is under way before the signal is
    // sent.
    EXPECT_EQ(printed, "get gold = 123\n");
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The write end is held open until the child has ended, so it cannot have stopped because its
    // input ran out.
    close(in[1]);
    close(out[0]);
    // True only for a child that exited by itself, not one killed by the signal's default action.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kTerminatedStatus);
    auto store = pf::OpenSqliteStore((dir.path() / "store.db").string());
    EXPECT_EQ(store->GetText(store->Intern("gold")), "123");
  }
}

TEST(Headless, TheDeviceLanguageComesFromTheCommandLine) {
  Options options;
  options.headless = true;
  // English differs from the parser's default, Korean, so the check below cannot pass on that
  // default.
  options.language = pf::Language::English;
  pf::Store store;
  auto engine = MakeGameEngine(store, options);
  EXPECT_EQ(engine->app().deviceLanguage(), pf::Language::English);
  EXPECT_TRUE(engine->HasScene("Main"));
}

}  // namespace
}  // namespace tb
