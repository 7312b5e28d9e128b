/*
 * Tests the SQLite-backed key-value store from outside: what survives a reopen, when changes reach
 * the disk, which files are refused and what is left after a killed process. Helpers prepare and
 * inspect files with plain streams or the SQLite C API, so the store does not vouch for its own
 * output. Tests often open a store in a scope, let the scope close it and open the same path
 * again, because a path that is still open is refused. Two tests fork a child process, one to try
 * the lock and one to be killed while it writes.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/Store.h"
#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Runs `sql` on a plain SQLite database at `p` (rollback journal, as another program makes).
void MakeDatabase(const fs::path& p, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  // The message is copied before SQLite's buffer is freed. The assertion comes last because it
  // returns from the function on failure, which would skip the free and the close.
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

std::string IntegrityCheck(const fs::path& p) {
  sqlite3* db = nullptr;
  // Without the create flag a missing file ends as "no result" and is not made anew. Read-write
  // access lets SQLite recover a write-ahead log that a killed process left behind.
  sqlite3_open_v2(p.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* s = nullptr;
  std::string result = "no result";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  // The text was copied into result above, since its pointer is no longer valid after this. The
  // statement must be finalized before the close, which fails while one is open.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return result;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  // The order matters: each path is built from the member before it, and the directory is removed
  // last.
  testutil::TempDir temp_;
  fs::path dir_ = temp_.path();
  fs::path path_ = dir_ / "store.sqlite";
};

TEST_F(SqliteStoreTest, EntriesOfEveryKindSurviveAReopen) {
  const float inf = std::numeric_limits<float>::infinity();
  {
    auto store = pf::OpenSqliteStore(path_);
    store->SetInt(store->Intern("min"), std::numeric_limits<std::int32_t>::min());
    store->SetInt(store->Intern("max"), std::numeric_limits<std::int32_t>::max());
    store->SetFloat(store->Intern("tenth"), 0.1f);
    store->SetFloat(store->Intern("tiny"), std::numeric_limits<float>::denorm_min());
    store->SetFloat(store->Intern("inf"), -inf);
    // NaN never equals itself, so this entry is checked with isnan after the reopen.
    store->SetFloat(store->Intern("nan"), std::nanf(""));
    store->SetText(store->Intern("empty"), "");
    store->SetText(store->Intern("hangul"), "한국어 text");
    store->SetText(store->Intern("quote"), "x'); DROP TABLE entries; --");
    // The length of 3 keeps the NUL and the b after it; without it the text would be just "a".
    store->SetText(store->Intern("nul"), std::string("a\0b", 3));
    store->SetText(store->Intern("it's a key"), "v");
    // Flushed as an int first, so the later text has to replace an entry that is already stored,
    // including its kind.
    store->SetInt(store->Intern("changesKind"), 5);
    store->Flush();
    store->SetText(store->Intern("changesKind"), "now text");
    store->Flush();
  }
  auto store = pf::OpenSqliteStore(path_);
  EXPECT_EQ(store->GetInt(store->Intern("min"), 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->GetInt(store->Intern("max"), 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->GetFloat(store->Intern("tenth"), 0), 0.1f);
  EXPECT_EQ(store->GetFloat(store->Intern("tiny"), 0), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->GetFloat(store->Intern("inf"), 0), -inf);
  EXPECT_TRUE(std::isnan(store->GetFloat(store->Intern("nan"), 0)));
  EXPECT_TRUE(store->Has("empty"));
  EXPECT_EQ(store->GetText(store->Intern("empty"), "fallback"), "");
  EXPECT_EQ(store->GetText(store->Intern("hangul")), "한국어 text");
  EXPECT_EQ(store->GetText(store->Intern("quote")), "x'); DROP TABLE entries; --");
  EXPECT_EQ(store->GetText(store->Intern("nul")), std::string("a\0b", 3));
  EXPECT_EQ(store->GetText(store->Intern("it's a key")), "v");
  EXPECT_EQ(store->GetText(store->Intern("changesKind")), "now text");
  // One key for each name above; changesKind was written twice and counts once.
  EXPECT_EQ(store->Keys().size(), 12u);
}

TEST_F(SqliteStoreTest, DeleteAllThenWritesInTheSameFrameKeepsOnlyTheNewWrites) {
  {
    auto store = pf::OpenSqliteStore(path_);
    store->SetInt(store->Intern("a"), 1);
    store->SetText(store->Intern("b"), "two");
    store->Flush();
    // The deletion and the new write go out in one flush, and their order has to be kept: deleting
    // last would lose c as well.
    store->DeleteAll();
    store->SetFloat(store->Intern("c"), 3.5f);
    store->Flush();
  }
  {
    auto store = pf::OpenSqliteStore(path_);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"c"});
    EXPECT_EQ(store->GetFloat(store->Intern("c"), 0), 3.5f);
    store->DeleteAll();
    store->Save();
  }
  EXPECT_TRUE(pf::OpenSqliteStore(path_)->Keys().empty());
}

TEST_F(SqliteStoreTest, UnflushedWritesAreNotInTheFileAndSaveCheckpoints) {
  auto store = pf::OpenSqliteStore(path_);
  store->SetInt(store->Intern("flushed"), 1);
  store->Flush();
  store->SetInt(store->Intern("pending"), 2);
  // Only the second key counts, as the flush has cleared the first.
  EXPECT_EQ(store->PendingChanges(), 1u);
  // Flushed changes sit in the write-ahead log until Save() moves them into the main file and
  // empties the log.
  EXPECT_GT(fs::file_size(dir_ / "store.sqlite-wal"), 0u);
  store->Save();
  EXPECT_EQ(store->PendingChanges(), 0u);
  EXPECT_EQ(fs::file_size(dir_ / "store.sqlite-wal"), 0u);  // all moved into the file
}

TEST_F(SqliteStoreTest, CreatesAMissingDataDirectory) {
  fs::path nested = dir_ / "a" / "b" / "store.sqlite";
  auto store = pf::OpenSqliteStore(nested);
  store->SetInt(store->Intern("a"), 1);
  store->Flush();
  EXPECT_TRUE(fs::exists(nested));
}

TEST_F(SqliteStoreTest, ASecondProgramOnTheSameDirectoryIsRefused) {
  auto first = pf::OpenSqliteStore(path_);
  try {
    // This second open comes from the same process, so the lock has to tell two holders apart even
    // there. The next test covers separate processes.
    pf::OpenSqliteStore(path_);
    FAIL() << "second open succeeded";
  } catch (const pf::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find(path_.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("in use by another tapbreak"), std::string::npos)
        << e.what();
  }
  // Destroying the store releases the lock, so the open below succeeds.
  first.reset();
  EXPECT_NO_THROW(pf::OpenSqliteStore(path_));
}

TEST_F(SqliteStoreTest, TheLockHoldsAgainstAnotherProcess) {
  auto first = pf::OpenSqliteStore(path_);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  // The child reports by exit code: 0 if it opened the store, 7 if it was refused with a
  // StoreError, 8 for any other exception. _exit skips destructors and exit handlers, so the child
  // neither destroys its copy of first nor runs on into the test framework.
  if (pid == 0) {
    try {
      pf::OpenSqliteStore(path_);
      _exit(0);
    } catch (const pf::StoreError&) {
      _exit(7);
    } catch (...) {
      _exit(8);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The exit code below has a meaning only for a child that ended by itself.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

struct BadFile {
  const char* name;
  // Called with a path where the previous case's file has just been removed.
  std::function<void(const fs::path&)> make;
  const char* why;  // a part of the message
};

std::string RandomBytes(std::size_t n) {
  // The seed is fixed and the generator's output is defined by the standard, so the bytes are the
  // same on every run.
  std::mt19937 rng(1234);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng() & 0xff);
  return s;
}

TEST_F(SqliteStoreTest, AFileThatIsNotAStoreIsRefusedAndKeptByteForByte) {
  const std::vector<BadFile> cases = {
      {"random bytes", [](const fs::path& p) { WriteBytes(p, RandomBytes(8192)); },
       "not a database"},
      {"a text file", [](const fs::path& p) { WriteBytes(p, "gold=100\ngems=5\n"); },
       "not a database"},
      {"another program's database",
       [](const fs::path& p) {
         MakeDatabase(p, "CREATE TABLE scores (name TEXT, points INTEGER);"
                         "INSERT INTO scores VALUES ('ann', 3);");
       },
       "has a table \"scores\""},
      {"a table of the wrong shape",
       [](const fs::path& p) {
         MakeDatabase(p, "CREATE TABLE entries (key TEXT PRIMARY KEY, value);"
                         "INSERT INTO entries VALUES ('gold', 100);");
       },
       "columns (key, value)"},
      {"a malformed entry",
       [](const fs::path& p) {
         // The table has the right shape; only the value does not fit its kind. The message must
         // name the key.
         MakeDatabase(p, "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT "
                         "NULL, value) WITHOUT ROWID;"
                         "INSERT INTO entries VALUES ('gold', 'int', 'lots');");
       },
       "\"gold\""},
      {"an int out of range",
       [](const fs::path& p) {
         // This is 2^32, above the 32-bit maximum of 2147483647. Cut down to 32 bits it would read
         // as 0, so it must be refused and not converted.
         MakeDatabase(p, "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT "
                         "NULL, value) WITHOUT ROWID;"
                         "INSERT INTO entries VALUES ('gold', 'int', 4294967296);");
       },
       "out of range"},
      {"a truncated store",
       [](const fs::path& p) {
         {
           auto store = pf::OpenSqliteStore(p);
           // 2000 values of 100 bytes fill many pages, so cutting the file in half loses real
           // content.
           for (int i = 0; i < 2000; ++i)
             store->SetText(store->Intern("key" + std::to_string(i)), std::string(100, 'x'));
           store->Save();
         }
         // Save() has already moved the log into the main file, so only the truncated file is left
         // to judge.
         fs::remove(p.string() + "-wal");
         fs::remove(p.string() + "-shm");
         fs::resize_file(p, fs::file_size(p) / 2);
       },
       "is not a tapbreak store"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    c.make(path_);
    const std::string before = ReadBytes(path_);
    try {
      pf::OpenSqliteStore(path_);
      ADD_FAILURE() << "opened";
    } catch (const pf::StoreError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find(path_.string()), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.why), std::string::npos) << msg;
    }
    EXPECT_EQ(ReadBytes(path_), before);
    const fs::path wal = path_.string() + "-wal";
    // A log with content could change the database at a later open even though the main file's
    // bytes are the same.
    EXPECT_TRUE(!fs::exists(wal) || fs::file_size(wal) == 0);
  }
}

// The seed of a test's random choices, printed in its trace: TAPBREAK_TEST_SEED repeats a run.
std::uint32_t TestSeed() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("TAPBREAK_TEST_SEED"); env && *env)
    return static_cast<std::uint32_t>(std::stoul(env));
  return std::random_device{}();
}

// A child plays frames of game time until it is killed at a random frame: every frame sets
// all keys to the frame number, ends (the store commits once a second of game time) and then
// reports the number down a pipe. The store holds one whole frame, at most a second behind;
// frame 0 is the empty store, before the first commit.
TEST_F(SqliteStoreTest, KillAtARandomMomentKeepsWholeFramesAtMostOneSecondBehind) {
  constexpr int kKeys = 30;
  const std::uint32_t seed = TestSeed();
  SCOPED_TRACE("TAPBREAK_TEST_SEED=" + std::to_string(seed));
  std::mt19937 rng(seed);
  // The rounds share one file, so each child continues from what the last one left, while killAt
  // counts the frames of its own run.
  for (int round = 0; round < 7; ++round) {
    // The first round is killed within its first second, before or just at the first commit;
    // the later ones reach further, across the log's checkpoints.
    const std::uint32_t reach = round == 0 ? pf::kFramesPerSecond : 1500 + (round - 1) * 4000;
    // Adding 1 keeps the result from 1 to reach, because a count of 0 would never match and the
    // child would run on. Reach grows from 1500 in round 1 to 1500 + 5 * 4000 = 21500 in round 6.
    const int killAt = 1 + static_cast<int>(rng() % reach);  // the same on every library
    SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(killAt) +
                 " frames of its run");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      try {
        auto store = pf::OpenSqliteStore(path_);
        std::vector<pf::KeyId> keys;
        for (int k = 0; k < kKeys; ++k) keys.push_back(store->Intern("k" + std::to_string(k)));
        // Resumes after the stored frame: 120 in the file gives 121, and an empty store starts at
        // 1.
        for (std::int32_t frame = store->GetInt(keys[0], 0) + 1;; ++frame) {
          store->BeginFrame();
          for (int k = 0; k < kKeys; ++k) {
            if (k % 3 == 0) store->SetInt(keys[k], frame);
            // Frame numbers stay far below 2^24, up to which a float holds every integer exactly,
            // so the later comparison can be exact.
            if (k % 3 == 1) store->SetFloat(keys[k], static_cast<float>(frame));
            if (k % 3 == 2) store->SetText(keys[k], std::to_string(frame) + std::string(200, '.'));
          }
          store->EndFrame(pf::kTicksPerFrame);
          // Reported only after EndFrame() has returned, so a number in the pipe stands for a
          // finished frame.
          if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
        }
      } catch (...) {
        _exit(3);
      }
    }
    // The parent must close its copy of the write end, or the read loop would never see the end of
    // the pipe once the child is dead.
    close(fds[1]);
    std::int32_t last = 0, frame = 0;
    int acks = 0;
    while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
      last = frame;
      // The loop goes on after the kill to collect frames reported before the signal took effect,
      // so last may belong to a later frame than the one that triggered it.
      if (++acks == killAt) kill(pid, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The child ends by itself only on an error: code 3 for an exception, 4 for a failed write to
    // the pipe.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    ASSERT_EQ(IntegrityCheck(path_), "ok");
    // Closed at the end of the round, before the next child is forked and needs the lock.
    auto store = pf::OpenSqliteStore(path_);
    const pf::StoreEntry* first = store->Find("k0");
    ASSERT_TRUE(!first || first->kind == pf::StoreEntry::Kind::Int);
    const std::int32_t stored = first ? first->i : 0;
    // `last` is the last frame the child finished; the one after it may have committed too.
    EXPECT_LE(stored, last + 1);
    EXPECT_LT(last - stored, pf::kFramesPerSecond) << stored << " after frame " << last;
    for (int k = 0; k < kKeys; ++k) {
      pf::KeyId id = store->Intern("k" + std::to_string(k));
      // With nothing committed no key may exist at all; a single one would mean that part of a
      // frame was stored.
      if (stored == 0) {
        EXPECT_FALSE(store->Has(id)) << k;
      } else if (k % 3 == 0) {
        EXPECT_EQ(store->GetInt(id, -1), stored) << k;
      } else if (k % 3 == 1) {
        EXPECT_EQ(store->GetFloat(id, -1), static_cast<float>(stored)) << k;
      } else {
        EXPECT_EQ(store->GetText(id), std::to_string(stored) + std::string(200, '.')) << k;
      }
    }
  }
}

}  // namespace
