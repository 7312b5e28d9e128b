#pragma once
// The persistent key-value store. Entries are a 32-bit int, a float or a text. Keys are
// interned: a KeyId is a vector index, stable for the store's lifetime (DeleteAll keeps it).
// Nothing above the store caches a value. A write of the value an entry already holds (same
// kind, same bits or text) changes nothing. A backend (SQLite on the desktop) receives the
// entries changed since the last commit, in one transaction of whole frames at most once a
// second of game time, and at once when asked (Flush, Save); without one the store is in memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/Time.h"

namespace pf {

using KeyId = std::uint32_t;

struct StoreEntry {
  enum class Kind { Int, Float, Text };
  Kind kind = Kind::Int;
  std::int32_t i = 0;
  float f = 0;
  std::string text;
};

// Where a store's entries live between runs. Open loads everything at once.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The changed keys since the last flush: a value, or nullopt for a removed key.
  struct Change {
    std::string key;
    std::optional<StoreEntry> entry;
  };
  virtual void Write(const std::vector<Change>& changes, bool deleteAllFirst) = 0;
  virtual void Checkpoint() = 0;  // make everything written durable and compact
};

class Store {
 public:
  Store();  // in memory, empty
  // Takes the entries loaded by the backend and sends it every later change.
  Store(std::unique_ptr<StoreBackend> backend,
        std::vector<std::pair<std::string, StoreEntry>> loaded);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  KeyId Intern(std::string_view key);

  bool Has(KeyId key) const;
  std::int32_t GetInt(KeyId key, std::int32_t fallback) const;
  float GetFloat(KeyId key, float fallback) const;
  // The text, or `fallback` when absent. A key of another kind reads as the fallback.
  std::string GetText(KeyId key, std::string_view fallback = {}) const;
  const StoreEntry* Find(KeyId key) const;  // nullptr when absent

  void SetInt(KeyId key, std::int32_t value);
  void SetFloat(KeyId key, float value);
  void SetText(KeyId key, std::string_view value);
  void DeleteAll();

  // Game time between two commits of the frames' changes (a kill loses at most this much).
  static constexpr Ticks kCommitInterval = kTicksPerSecond;
  // Commits the pending changes (nothing when there are none); inside a frame, at its end.
  void Flush();
  // The game's save: Flush, then the backend checkpoints (the write-ahead log is emptied).
  void Save();
  // The engine brackets each frame with these, so that a transaction holds whole frames.
  void BeginFrame() { inFrame_ = true; }
  // Ends a frame of `elapsed` game time: commits when Flush or Save asked for it, or when the
  // commit interval has passed since the last commit. Throws StoreError as Flush does.
  void EndFrame(Ticks elapsed);
  // Ends a frame that threw: its requests stay pending and later calls act at once.
  void AbandonFrame() noexcept { inFrame_ = false; }

  // By name, for the driver and tools.
  bool Has(std::string_view key) { return Has(Intern(key)); }
  const StoreEntry* Find(std::string_view key) { return Find(Intern(key)); }
  std::vector<std::string> Keys() const;  // present keys, sorted

  std::size_t PendingChanges() const { return dirty_.size(); }

 private:
  // Stores `entry` under `key` and marks it changed, unless it holds that already.
  void Put(KeyId key, StoreEntry entry);
  void MarkDirty(KeyId key);
  void Commit();

  std::unordered_map<std::string, KeyId> ids_;
  std::vector<std::string> names_;
  std::vector<std::optional<StoreEntry>> values_;
  std::vector<KeyId> dirty_;
  std::vector<bool> isDirty_;
  bool deleteAllPending_ = false;
  bool inFrame_ = false;
  bool flushAsked_ = false;
  bool saveAsked_ = false;
  Ticks sinceCommit_ = 0;  // game time since the last commit, up to kCommitInterval
  std::unique_ptr<StoreBackend> backend_;
};

// Opens (or creates, with its directory) the SQLite store file `path` and loads it whole. An
// exclusive lock on `path + ".lock"` is held for the store's life, so a second program on the
// same data directory is refused. Throws StoreError with a message that names the file when it
// is not a store database, has a table of the wrong shape or a malformed entry, or is locked;
// the file is then left untouched. Each commit is one transaction: a kill loses at most the
// changes since the last one. A failed write throws StoreError and keeps the changes pending.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::unique_ptr<Store> OpenSqliteStore(const std::string& path);

}  // namespace pf
