#pragma once
// The persistent key-value store. Entries are a 32-bit int, a float or a text. Keys are
// interned: a KeyId is a vector index, stable for the store's lifetime (DeleteAll keeps it).
// Nothing above the store caches a value. A backend (SQLite on the desktop) receives the
// entries changed since the last Flush, once per frame; without one the store is in memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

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
  // Writes the pending changes now and checkpoints the backend.
  void Save();
  // Writes the changes since the last flush (the engine calls it once at the end of a frame).
  void Flush();

  // By name, for the driver and tools.
  bool Has(std::string_view key) { return Has(Intern(key)); }
  const StoreEntry* Find(std::string_view key) { return Find(Intern(key)); }
  std::vector<std::string> Keys() const;  // present keys, sorted

  std::size_t PendingChanges() const { return dirty_.size(); }

 private:
  void MarkDirty(KeyId key);

  std::unordered_map<std::string, KeyId> ids_;
  std::vector<std::string> names_;
  std::vector<std::optional<StoreEntry>> values_;
  std::vector<KeyId> dirty_;
  std::vector<bool> isDirty_;
  bool deleteAllPending_ = false;
  std::unique_ptr<StoreBackend> backend_;
};

// Opens (or creates, with its directory) the SQLite store file `path` and loads it whole. An
// exclusive lock on `path + ".lock"` is held for the store's life, so a second program on the
// same data directory is refused. Throws StoreError with a message that names the file when it
// is not a store database, has a table of the wrong shape or a malformed entry, or is locked;
// the file is then left untouched. Each Flush is one transaction: a kill loses at most the
// frame being written. A failed write throws StoreError and keeps the changes pending.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::unique_ptr<Store> OpenSqliteStore(const std::string& path);

}  // namespace pf
