#pragma once
// Typed read-through, write-through properties of every stored key, bound to a store.
//
// `StateKeys` is one bound set: one member property per key, named by its property name
// (`gold`, `thingStage`, `shakingClick`, `ChopstickLv`, `chopstickMaxHp`, `isGoldBar`), each
// with `T Get() const` and `void Set(T) const`. `DataCtrl` is such a set bound to the engine's
// store; code without a scene (the driver, tools, tests) builds its own `StateKeys(store)`.
// The per-thing families are also reached by thing number (0 the gold bar, 1..56), e.g.
// `Lv(n)`, `MaxHp(n)`, `Is(n)`: the same property objects as the named members.
//
// A property keeps no value: every Get reads the store (the key's default when absent, never
// writing it) and every Set writes the store at once. Keys are interned when the set is bound,
// so a read is a vector index (and a text parse for the double and long forms), without
// allocation but for the one text key. A stored entry that does not hold the key's form (a
// text that does not parse, NaN, infinity, an entry of another kind) reads as the default;
// the fault is logged once per key per set and the entry is left as it is.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Store.h"
#include "state/KeyTable.h"

namespace tb {

enum class Form : std::uint8_t { Int, Float, Double, Long, Text };

enum class ThingFamily : std::uint8_t {
#define TB_FAMILY_ENUM(F) F,
  TB_THING_FAMILIES(TB_FAMILY_ENUM)
#undef TB_FAMILY_ENUM
};
inline constexpr int kThingFamilyCount = 12;
std::string_view FamilyName(ThingFamily family);  // "Lv", "MaxHp", "SavedReward", ...

// One row of the key table.
struct KeyInfo {
  std::string_view key;          // the stored key
  std::string_view property;     // the property name (differs from the key twice)
  Form form;
  std::string_view defaultText;  // parsed in the key's form
  bool cloud;                    // carried by the cloud save text
  std::int8_t family;            // a ThingFamily, or -1 for a named key
  std::int8_t thing;             // thing number of a per-thing key, or -1
};

#define TB_CLOUD_MARK_Cloud true
#define TB_CLOUD_MARK_Device false
#define TB_NAMED_KEY_INFO(P, K, F, D, C) \
  KeyInfo{K, #P, Form::F, D, TB_CLOUD_MARK_##C, -1, -1},
#define TB_THING_KEY_INFO(Fam, F, M, n, D, C)                                        \
  KeyInfo{TB_KEY_STR(M), TB_KEY_STR(M), Form::F, D, C,                               \
          static_cast<std::int8_t>(ThingFamily::Fam), static_cast<std::int8_t>(n)},
// Every key: the named keys in table order, then the per-thing keys thing by thing.
inline constexpr KeyInfo kKeys[] = {TB_NAMED_KEYS(TB_NAMED_KEY_INFO)
                                        TB_THING_KEYS(TB_THING_KEY_INFO)};
#undef TB_NAMED_KEY_INFO
#undef TB_THING_KEY_INFO
inline constexpr std::size_t kKeyCount = std::size(kKeys);

// The key table row of a stored key name, or of a property name; null when unknown.
const KeyInfo* FindKeyInfo(std::string_view keyOrProperty);

// Where read faults are reported, once per key.
class KeyFaults {
 public:
  explicit KeyFaults(pf::Log* log) : log_(log), logged_(kKeyCount, false) {}
  // Logs "stored key <key>: <what>; reading its default" the first time for this key.
  void Report(std::uint16_t index, std::string_view stored);

 private:
  pf::Log* log_;  // null: standard error
  std::vector<bool> logged_;
};

// What every property holds: the store, the interned key and its row.
class KeyProperty {
 public:
  const KeyInfo& info() const { return kKeys[index_]; }
  std::uint16_t index() const { return index_; }
  pf::KeyId id() const { return id_; }
  bool Present() const { return store_->Has(id_); }
  // The value as text (ints and longs in decimal, floats with 9 and doubles with 17
  // significant digits, texts as they are); reads like Get.
  std::string GetAsText() const;
  // Parses `text` in the key's form and sets it; false (nothing written) when it does not parse.
  bool SetFromText(std::string_view text) const;

 protected:
  friend class StateKeys;
  void Fault(std::string_view stored) const { faults_->Report(index_, stored); }
  pf::Store* store_ = nullptr;
  KeyFaults* faults_ = nullptr;
  pf::KeyId id_ = 0;
  std::uint16_t index_ = 0;
};

class IntProperty : public KeyProperty {
 public:
  using Value = std::int32_t;
  std::int32_t Get() const {
    const pf::StoreEntry* e = store_->Find(id_);
    if (!e) return default_;
    if (e->kind == pf::StoreEntry::Kind::Int) return e->i;
    return Mismatch(*e);
  }
  void Set(std::int32_t value) const { store_->SetInt(id_, value); }
  std::int32_t defaultValue() const { return default_; }

 private:
  friend class StateKeys;
  std::int32_t Mismatch(const pf::StoreEntry& e) const;
  std::int32_t default_ = 0;
};

class FloatProperty : public KeyProperty {
 public:
  using Value = float;
  float Get() const {
    const pf::StoreEntry* e = store_->Find(id_);
    if (!e) return default_;
    if (e->kind == pf::StoreEntry::Kind::Float) return e->f;
    return Mismatch(*e);
  }
  void Set(float value) const { store_->SetFloat(id_, value); }
  float defaultValue() const { return default_; }

 private:
  friend class StateKeys;
  float Mismatch(const pf::StoreEntry& e) const;
  float default_ = 0;
};

// A double stored as its number text (state/NumberText.h). Setting NaN or infinity writes
// nothing (the stored value stays) and is logged once.
class DoubleProperty : public KeyProperty {
 public:
  using Value = double;
  double Get() const;
  void Set(double value) const;
  double defaultValue() const { return default_; }

 private:
  friend class StateKeys;
  double default_ = 0;
};

// A 64-bit integer stored as decimal text.
class LongProperty : public KeyProperty {
 public:
  using Value = std::int64_t;
  std::int64_t Get() const;
  void Set(std::int64_t value) const;
  std::int64_t defaultValue() const { return default_; }

 private:
  friend class StateKeys;
  std::int64_t default_ = 0;
};

class TextProperty : public KeyProperty {
 public:
  using Value = std::string;
  std::string Get() const;
  void Set(std::string_view value) const { store_->SetText(id_, value); }
  const std::string& defaultValue() const { return default_; }

 private:
  friend class StateKeys;
  std::string default_;
};

// A per-thing key of a family whose form depends on the thing (`<Thing>MaxHp`,
// `<Thing>Reward` and their saved copies: int for earth things, double otherwise; the gold
// bar's saved maximum HP is int). Exactly one of the two is set.
struct NumberKey {
  IntProperty* asInt = nullptr;
  DoubleProperty* asDouble = nullptr;
  KeyProperty& property() const {
    return asInt ? static_cast<KeyProperty&>(*asInt) : *asDouble;
  }
  // The value as a double (an int widened exactly).
  double Get() const { return asInt ? asInt->Get() : asDouble->Get(); }
  // Writes a double; into an int key it is cut toward zero and clamped (TruncateToInt32).
  void Set(double value) const;
  // Adds `step`: to an int key the step cut toward zero and clamped, the sum wrapping in 32
  // bits (so a step taken back is the exact inverse); to a double key in double precision.
  void Add(double step) const;
};

#define TB_PROPERTY_TYPE_Int IntProperty
#define TB_PROPERTY_TYPE_Float FloatProperty
#define TB_PROPERTY_TYPE_Double DoubleProperty
#define TB_PROPERTY_TYPE_Long LongProperty
#define TB_PROPERTY_TYPE_Text TextProperty

class StateKeys {
 public:
  // Binds every property to `store` (interning every key). Faults go to `log` (null:
  // standard error). The store must outlive the set.
  explicit StateKeys(pf::Store& store, pf::Log* log = nullptr);
  StateKeys(const StateKeys&) = delete;
  StateKeys& operator=(const StateKeys&) = delete;

#define TB_DECLARE_NAMED(P, K, F, D, C) TB_PROPERTY_TYPE_##F P;
#define TB_DECLARE_THING(Fam, F, M, n, D, C) TB_PROPERTY_TYPE_##F M;
  TB_NAMED_KEYS(TB_DECLARE_NAMED)
  TB_THING_KEYS(TB_DECLARE_THING)
#undef TB_DECLARE_NAMED
#undef TB_DECLARE_THING

  // By thing number: 0 the gold bar, 1..56 in catalogue order. A thing that lacks the
  // family (the gold bar's AddCount, a god thing's AddCount, ...) or a number outside 0..56
  // throws std::out_of_range naming the family and the number; HasKey tells beforehand.
  // The saved families' accessors end in "Of": `SavedDamage`, `SavedMaxHp` and `SavedReward`
  // are the mode snapshot's own keys.
  IntProperty& Lv(int thing) { return IntOf(ThingFamily::Lv, thing); }
  IntProperty& Damage(int thing) { return IntOf(ThingFamily::Damage, thing); }
  NumberKey MaxHp(int thing) { return NumberOf(ThingFamily::MaxHp, thing); }
  NumberKey Reward(int thing) { return NumberOf(ThingFamily::Reward, thing); }
  IntProperty& Is(int thing) { return IntOf(ThingFamily::Is, thing); }
  IntProperty& Count(int thing) { return IntOf(ThingFamily::Count, thing); }
  IntProperty& AddCount(int thing) { return IntOf(ThingFamily::AddCount, thing); }
  IntProperty& CountLv(int thing) { return IntOf(ThingFamily::CountLv, thing); }
  IntProperty& SavedLvOf(int thing) { return IntOf(ThingFamily::SavedLv, thing); }
  IntProperty& SavedDamageOf(int thing) { return IntOf(ThingFamily::SavedDamage, thing); }
  NumberKey SavedMaxHpOf(int thing) { return NumberOf(ThingFamily::SavedMaxHp, thing); }
  NumberKey SavedRewardOf(int thing) { return NumberOf(ThingFamily::SavedReward, thing); }

  bool HasKey(ThingFamily family, int thing) const { return Find(family, thing) != nullptr; }
  // The family's property of that thing, or null.
  KeyProperty* Find(ThingFamily family, int thing) const;
  // Every property in key-table order (index = KeyInfo index), and by key or property name.
  KeyProperty& At(std::size_t index) const { return *all_[index]; }
  KeyProperty* Find(std::string_view keyOrProperty) const;

  pf::Store& store() const { return *store_; }

 private:
  IntProperty& IntOf(ThingFamily family, int thing);
  NumberKey NumberOf(ThingFamily family, int thing);
  KeyProperty& Require(ThingFamily family, int thing) const;

  pf::Store* store_;
  KeyFaults faults_;
  std::array<KeyProperty*, kKeyCount> all_{};
  std::array<std::array<KeyProperty*, kThingSlots>, kThingFamilyCount> byFamily_{};
};

}  // namespace tb
