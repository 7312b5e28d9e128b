/*
 * Holds entries in vectors indexed by KeyId and passes changes to the backend in batches. The
 * setters go through Put, which queues a key as dirty when its value really changes, and Commit
 * drains that queue. Between BeginFrame and EndFrame, Flush and Save only leave a request that
 * EndFrame carries out; outside a frame they commit at once.
 */
#include "platform/Store.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace pf {

Store::Store() = default;

Store::Store(std::unique_ptr<StoreBackend> backend,
             std::vector<std::pair<std::string, StoreEntry>> loaded)
    : backend_(std::move(backend)) {
  // Bypasses Put so that loaded entries do not start out dirty and get written back.
  for (auto& [key, entry] : loaded) values_[Intern(key)] = std::move(entry);
}

Store::~Store() = default;

KeyId Store::Intern(std::string_view key) {
  auto it = ids_.find(std::string(key));
  if (it != ids_.end()) return it->second;
  // The new id is the current size, so names_, values_ and isDirty_ must grow together: with three
  // keys known, the next gets id 3 and slot 3 in each.
  KeyId id = static_cast<KeyId>(names_.size());
  names_.emplace_back(key);
  values_.emplace_back();
  isDirty_.push_back(false);
  ids_.emplace(names_.back(), id);
  return id;
}

bool Store::Has(KeyId key) const { return key < values_.size() && values_[key].has_value(); }

const StoreEntry* Store::Find(KeyId key) const {
  return Has(key) ? &*values_[key] : nullptr;
}

std::int32_t Store::GetInt(KeyId key, std::int32_t fallback) const {
  const StoreEntry* e = Find(key);
  return e && e->kind == StoreEntry::Kind::Int ? e->i : fallback;
}

float Store::GetFloat(KeyId key, float fallback) const {
  const StoreEntry* e = Find(key);
  return e && e->kind == StoreEntry::Kind::Float ? e->f : fallback;
}

std::string Store::GetText(KeyId key, std::string_view fallback) const {
  const StoreEntry* e = Find(key);
  return e && e->kind == StoreEntry::Kind::Text ? e->text : std::string(fallback);
}

namespace {

// Same kind and same bits: a float NaN equals itself, 0.0 and -0.0 differ.
bool SameValue(const StoreEntry& a, const StoreEntry& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case StoreEntry::Kind::Int: return a.i == b.i;
    case StoreEntry::Kind::Float:
      return std::bit_cast<std::uint32_t>(a.f) == std::bit_cast<std::uint32_t>(b.f);
    case StoreEntry::Kind::Text: return a.text == b.text;
  }
  return false;
}

}  // namespace

void Store::Put(KeyId key, StoreEntry entry) {
  // Unlike Has, this indexes unchecked: the key must come from this store's Intern.
  std::optional<StoreEntry>& held = values_[key];
  if (held && SameValue(*held, entry)) return;
  held = std::move(entry);
  MarkDirty(key);
}

void Store::SetInt(KeyId key, std::int32_t value) {
  Put(key, StoreEntry{StoreEntry::Kind::Int, value, 0, {}});
}

void Store::SetFloat(KeyId key, float value) {
  Put(key, StoreEntry{StoreEntry::Kind::Float, 0, value, {}});
}

void Store::SetText(KeyId key, std::string_view value) {
  Put(key, StoreEntry{StoreEntry::Kind::Text, 0, 0, std::string(value)});
}

void Store::DeleteAll() {
  for (auto& v : values_) v.reset();
  // Queued changes are moot once everything is wiped; keys set afterwards queue again and are
  // written after the wipe.
  for (KeyId k : dirty_) isDirty_[k] = false;
  dirty_.clear();
  deleteAllPending_ = true;
}

void Store::MarkDirty(KeyId key) {
  if (isDirty_[key]) return;
  isDirty_[key] = true;
  dirty_.push_back(key);
}

void Store::Commit() {
  if (dirty_.empty() && !deleteAllPending_) return;
  if (backend_) {
    std::vector<StoreBackend::Change> changes;
    changes.reserve(dirty_.size());
    // Values are read now, so a key set twice since the last commit yields one change with its
    // latest value.
    for (KeyId k : dirty_) changes.push_back({names_[k], values_[k]});
    backend_->Write(changes, deleteAllPending_);
  }
  // Reached only if Write did not throw; otherwise the queue and the wipe flag survive for the
  // next attempt.
  for (KeyId k : dirty_) isDirty_[k] = false;
  dirty_.clear();
  deleteAllPending_ = false;
  sinceCommit_ = 0;
}

void Store::Flush() {
  if (inFrame_) {
    flushAsked_ = true;
    return;
  }
  Commit();
}

void Store::Save() {
  if (inFrame_) {
    saveAsked_ = true;
    return;
  }
  Commit();
  if (backend_) backend_->Checkpoint();
}

void Store::EndFrame(Ticks elapsed) {
  // Must come first, or the Save below would merely record another request.
  inFrame_ = false;
  // An idle store stays at the cap, because Commit returns early without resetting it, so the
  // first change after a quiet second is committed when its frame ends.
  sinceCommit_ = std::min(sinceCommit_ + elapsed, kCommitInterval);
  bool save = std::exchange(saveAsked_, false);
  bool flush = std::exchange(flushAsked_, false);
  if (save) {
    Save();
  } else if (flush || sinceCommit_ >= kCommitInterval) {
    Commit();
  }
}

std::vector<std::string> Store::Keys() const {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < values_.size(); ++i)
    if (values_[i]) keys.push_back(names_[i]);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace pf
