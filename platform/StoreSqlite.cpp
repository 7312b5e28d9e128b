// The desktop store: one SQLite table, loaded whole at open, written once per frame.
//
// File layout: table `entries` (key TEXT PRIMARY KEY, kind TEXT, value) WITHOUT ROWID, where
// kind is "int" (value INTEGER in the 32-bit range), "float" (value REAL; NULL for a NaN, which
// SQLite cannot store as a REAL) or "text" (value TEXT). The file is in WAL mode with
// synchronous=NORMAL: a committed frame survives a crash or kill of the program; a power loss
// may lose the frames since the last Save but never corrupts the file.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/Store.h"

namespace pf {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"
    " WITHOUT ROWID";

// An exclusive advisory lock on `<store>.lock`, held for the life of the store. The kernel
// drops it when the process ends, however it ends.
class LockFile {
 public:
  explicit LockFile(const std::string& storePath) : path_(storePath + ".lock") {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
      throw StoreError("cannot create the lock file " + path_ + " for the store file " +
                       storePath + ": " + std::strerror(errno));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      int err = errno;
      ::close(fd_);
      if (err == EWOULDBLOCK)
        throw StoreError("the store file " + storePath +
                         " is in use by another tapbreak on the same data directory (" + path_ +
                         " is locked); close that one first");
      throw StoreError("cannot lock " + path_ + " for the store file " + storePath + ": " +
                       std::strerror(err));
    }
  }
  ~LockFile() { ::close(fd_); }  // closing releases the lock
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

 private:
  std::string path_;
  int fd_ = -1;
};

// Owns a prepared statement.
class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& o) noexcept : stmt_(std::exchange(o.stmt_, nullptr)) {}
  Statement& operator=(Statement&& o) noexcept {
    std::swap(stmt_, o.stmt_);
    return *this;
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class SqliteBackend final : public StoreBackend {
 public:
  explicit SqliteBackend(const std::string& path) : path_(path), lock_(path) {}
  ~SqliteBackend() override {
    upsert_ = {};
    erase_ = {};
    eraseAll_ = {};
    sqlite3_close(db_);  // the last connection checkpoints the WAL into the file
  }

  // Opens and checks the file, returning its entries. Writes nothing to a file that fails a
  // check.
  std::vector<std::pair<std::string, StoreEntry>> Open() {
    int rc = sqlite3_open_v2(path_.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) Fail("cannot be opened");
    // Until the file has passed its checks, closing must not checkpoint into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_, 2000);

    bool hasTable = CheckShape();
    CheckIntegrity();
    auto loaded = hasTable ? Load() : std::vector<std::pair<std::string, StoreEntry>>{};

    SetWal();
    Exec("PRAGMA synchronous=NORMAL", "cannot be set up");
    if (!hasTable) Exec(kCreateTable, "cannot be set up");
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    upsert_ = Prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
    erase_ = Prepare("DELETE FROM entries WHERE key = ?1");
    eraseAll_ = Prepare("DELETE FROM entries");
    return loaded;
  }

  void Write(const std::vector<Change>& changes, bool deleteAllFirst) override {
    Exec("BEGIN IMMEDIATE", "cannot be written");
    try {
      if (deleteAllFirst) Step(eraseAll_);
      for (const Change& c : changes) {
        if (!c.entry) {
          Bind(erase_, 1, c.key);
          Step(erase_);
          continue;
        }
        Bind(upsert_, 1, c.key);
        BindEntry(*c.entry);
        Step(upsert_);
      }
      Exec("COMMIT", "cannot be written");
    } catch (...) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  void Checkpoint() override {
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Busy means a reader (another tool) holds the WAL: the data is durable there meanwhile.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) Fail("cannot be checkpointed");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    throw StoreError("the store file " + path_ + " " + what + ": " + why);
  }
  [[noreturn]] void NotAStore(const std::string& why) const {
    throw StoreError("the store file " + path_ + " is not a tapbreak store: " + why +
                     "; it was left as it is");
  }

  // A file that is not a database fails here, at its first read.
  Statement Prepare(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) {
      sqlite3_finalize(raw);
      int code = sqlite3_errcode(db_);
      if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) NotAStore(sqlite3_errmsg(db_));
      Fail("cannot be read");
    }
    return Statement(raw);
  }

  void SetWal() {
    Statement wal = Prepare("PRAGMA journal_mode=WAL");
    if (sqlite3_step(wal.get()) != SQLITE_ROW || ColumnText(wal.get(), 0) != "wal")
      Fail("cannot be switched to WAL mode");
  }

  void Exec(const char* sql, const std::string& what) const {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(what);
  }

  // Steps a statement to its end, then resets it; a row-returning step is not expected.
  void Step(Statement& s) const {
    int rc = sqlite3_step(s.get());
    std::string why = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
    sqlite3_reset(s.get());
    sqlite3_clear_bindings(s.get());
    if (rc != SQLITE_DONE)
      throw StoreError("the store file " + path_ + " cannot be written: " + why);
  }
  static void Bind(Statement& s, int index, const std::string& text) {
    sqlite3_bind_text(s.get(), index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
  }
  void BindEntry(const StoreEntry& e) {
    switch (e.kind) {
      case StoreEntry::Kind::Int:
        sqlite3_bind_text(upsert_.get(), 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(upsert_.get(), 3, e.i);
        break;
      case StoreEntry::Kind::Float:
        sqlite3_bind_text(upsert_.get(), 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_double(upsert_.get(), 3, static_cast<double>(e.f));
        break;
      case StoreEntry::Kind::Text:
        sqlite3_bind_text(upsert_.get(), 2, "text", 4, SQLITE_STATIC);
        Bind(upsert_, 3, e.text);
        break;
    }
  }

  // True when the table exists with its columns; false for an empty database. Anything
  // else is not a store.
  bool CheckShape() {
    Statement tables = Prepare(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\'");
    bool hasEntries = false;
    std::string other;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
      std::string name = ColumnText(tables.get(), 0);
      if (name == "entries")
        hasEntries = true;
      else if (other.empty())
        other = name;
    }
    if (rc != SQLITE_DONE) NotAStore(sqlite3_errmsg(db_));
    if (!hasEntries) {
      if (!other.empty()) NotAStore("it has a table \"" + other + "\" but no table \"entries\"");
      return false;
    }

    Statement columns = Prepare("SELECT name, pk FROM pragma_table_info('entries')");
    std::vector<std::string> names;
    std::string key;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
      names.push_back(ColumnText(columns.get(), 0));
      if (sqlite3_column_int(columns.get(), 1) == 1) key = names.back();
    }
    if (rc != SQLITE_DONE) NotAStore(sqlite3_errmsg(db_));
    if (names != std::vector<std::string>{"key", "kind", "value"} || key != "key") {
      std::string list;
      for (auto& n : names) list += (list.empty() ? "" : ", ") + n;
      NotAStore("its table \"entries\" has the columns (" + list +
                "), not (key, kind, value) keyed by key");
    }
    return true;
  }

  void CheckIntegrity() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) NotAStore(sqlite3_errmsg(db_));
    std::string result = ColumnText(check.get(), 0);
    if (result != "ok") NotAStore("it is damaged (" + result + ")");
  }

  std::vector<std::pair<std::string, StoreEntry>> Load() {
    Statement rows = Prepare("SELECT key, kind, value FROM entries");
    std::vector<std::pair<std::string, StoreEntry>> out;
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
      sqlite3_stmt* s = rows.get();
      std::string key = ColumnText(s, 0);
      std::string kind = ColumnText(s, 1);
      int type = sqlite3_column_type(s, 2);
      StoreEntry e;
      if (kind == "int" && type == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
          NotAStore("the int entry \"" + key + "\" is out of range (" + std::to_string(v) + ")");
        e.kind = StoreEntry::Kind::Int;
        e.i = static_cast<std::int32_t>(v);
      } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_NULL)) {
        e.kind = StoreEntry::Kind::Float;
        e.f = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(s, 2));
      } else if (kind == "text" && type == SQLITE_TEXT) {
        e.kind = StoreEntry::Kind::Text;
        e.text = ColumnText(s, 2);
      } else {
        NotAStore("the entry \"" + key + "\" has the kind \"" + kind +
                  "\" with a value of the wrong type");
      }
      out.emplace_back(std::move(key), std::move(e));
    }
    if (rc != SQLITE_DONE) NotAStore(sqlite3_errmsg(db_));
    return out;
  }

  static std::string ColumnText(sqlite3_stmt* s, int col) {
    const unsigned char* p = sqlite3_column_text(s, col);
    int n = sqlite3_column_bytes(s, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))
             : std::string();
  }

  std::string path_;
  LockFile lock_;
  sqlite3* db_ = nullptr;
  Statement upsert_, erase_, eraseAll_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
  std::error_code ec;
  auto dir = std::filesystem::path(path).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) throw StoreError("cannot create the data directory of the store file " + path + ": " +
                           ec.message());
  auto backend = std::make_unique<SqliteBackend>(path);
  auto loaded = backend->Open();
  return std::make_unique<Store>(std::move(backend), std::move(loaded));
}

}  // namespace pf
