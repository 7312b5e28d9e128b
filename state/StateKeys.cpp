/*
 * Binds one property object to each row of the key table and moves values between those properties
 * and the store, as typed values or as text. The constructor interns each key, parses its default
 * and enters the property in two arrays, one in table order and one by family and thing. Lookups
 * go through these arrays, then cast to the concrete class that the row's form calls for.
 */
#include "state/StateKeys.h"

#include <charconv>
#include <cstdio>

#include "state/IntMath.h"
#include "state/NumberText.h"

namespace tb {

namespace {

constexpr std::string_view kFamilyNames[] = {
#define TB_FAMILY_NAME(F) #F,
    TB_THING_FAMILIES(TB_FAMILY_NAME)
#undef TB_FAMILY_NAME
};
// Ties the macro list to the hand-written count, which also sizes byFamily_.
static_assert(std::size(kFamilyNames) == kThingFamilyCount);

// A default that does not parse is a table error, not bad stored data, so it throws out of the
// StateKeys constructor.
template <class T>
T ParseDefault(const KeyInfo& info, std::optional<T> parsed) {
  if (!parsed) throw std::logic_error("key table: bad default for " + std::string(info.key));
  return *parsed;
}

void ParseDefaultInto(IntProperty::Value& out, const KeyInfo& info) {
  out = ParseDefault(info, ParseInt(info.defaultText));
}
void ParseDefaultInto(FloatProperty::Value& out, const KeyInfo& info) {
  out = ParseDefault(info, ParseFloat(info.defaultText));
}
void ParseDefaultInto(DoubleProperty::Value& out, const KeyInfo& info) {
  out = ParseDefault(info, ParseDouble(info.defaultText));
}
void ParseDefaultInto(LongProperty::Value& out, const KeyInfo& info) {
  out = ParseDefault(info, ParseLong(info.defaultText));
}
void ParseDefaultInto(TextProperty::Value& out, const KeyInfo& info) {
  out = std::string(info.defaultText);
}

std::string_view KindText(const pf::StoreEntry& e) {
  switch (e.kind) {
    case pf::StoreEntry::Kind::Int: return "an int entry";
    case pf::StoreEntry::Kind::Float: return "a float entry";
    case pf::StoreEntry::Kind::Text: return "a text entry";
  }
  return "an entry";
}

template <class T>
std::string RealText(T value, int digits) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  return std::string(buf, r.ptr);
}

}  // namespace

std::string_view FamilyName(ThingFamily family) {
  return kFamilyNames[static_cast<int>(family)];
}

const KeyInfo* FindKeyInfo(std::string_view keyOrProperty) {
  for (const KeyInfo& k : kKeys)
    if (k.key == keyOrProperty) return &k;
  // Stored keys win over property names: this pass runs only when no key in the whole table
  // matched.
  for (const KeyInfo& k : kKeys)
    if (k.property == keyOrProperty) return &k;
  return nullptr;
}

void KeyFaults::Report(std::uint16_t index, std::string_view what) {
  // The flag is per key, not per message: once a refused write is logged, a later read fault of
  // the same key stays silent.
  if (logged_[index]) return;
  logged_[index] = true;
  std::string line = "stored key " + std::string(kKeys[index].key) + ": " + std::string(what);
  if (log_)
    log_->Write(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

// Reached when an entry exists but is of another kind. Nothing is converted: a text entry "5"
// under an int key still reads as the default.
std::int32_t IntProperty::Mismatch(const pf::StoreEntry& e) const {
  Fault(std::string(KindText(e)) + " in place of an int; reading the default");
  return default_;
}

float FloatProperty::Mismatch(const pf::StoreEntry& e) const {
  Fault(std::string(KindText(e)) + " in place of a float; reading the default");
  return default_;
}

double DoubleProperty::Get() const {
  const pf::StoreEntry* e = store_->Find(id_);
  if (!e) return default_;
  if (e->kind == pf::StoreEntry::Kind::Text) {
    if (std::optional<double> v = ParseDouble(e->text)) return *v;
    Fault("text \"" + e->text.substr(0, 40) + "\" is not a number; reading the default");
    return default_;
  }
  Fault(std::string(KindText(*e)) + " in place of a number text; reading the default");
  return default_;
}

void DoubleProperty::Set(double value) const {
  char buf[kNumberTextMax];
  std::size_t n = FormatDouble(value, buf);
  // Zero length means no text was produced; returning here keeps the earlier entry from being
  // overwritten with an empty one.
  if (n == 0) {
    Fault("a write of " + RealText(value, 17) + " was refused; the stored value is kept");
    return;
  }
  store_->SetText(id_, std::string_view(buf, n));
}

std::int64_t LongProperty::Get() const {
  const pf::StoreEntry* e = store_->Find(id_);
  if (!e) return default_;
  if (e->kind == pf::StoreEntry::Kind::Text) {
    if (std::optional<std::int64_t> v = ParseLong(e->text)) return *v;
    Fault("text \"" + e->text.substr(0, 40) + "\" is not a whole number; reading the default");
    return default_;
  }
  Fault(std::string(KindText(*e)) + " in place of a number text; reading the default");
  return default_;
}

void LongProperty::Set(std::int64_t value) const {
  char buf[kNumberTextMax];
  store_->SetText(id_, std::string_view(buf, FormatLong(value, buf)));
}

std::string TextProperty::Get() const {
  const pf::StoreEntry* e = store_->Find(id_);
  if (!e) return default_;
  if (e->kind == pf::StoreEntry::Kind::Text) return e->text;
  Fault(std::string(KindText(*e)) + " in place of a text; reading the default");
  return default_;
}

// The casts rely on the row's form and the member's class coming from the same table column. Nine
// and 17 significant digits are enough for a finite float and double to parse back to the same
// value.
std::string KeyProperty::GetAsText() const {
  switch (info().form) {
    case Form::Int: return std::to_string(static_cast<const IntProperty*>(this)->Get());
    case Form::Float: return RealText(static_cast<const FloatProperty*>(this)->Get(), 9);
    case Form::Double: return RealText(static_cast<const DoubleProperty*>(this)->Get(), 17);
    case Form::Long: return std::to_string(static_cast<const LongProperty*>(this)->Get());
    case Form::Text: return static_cast<const TextProperty*>(this)->Get();
  }
  return {};
}

bool KeyProperty::SetFromText(std::string_view text) const {
  switch (info().form) {
    case Form::Int:
      // Set returns nothing, so the comma supplies the true. The test is for a parsed value, not a
      // nonzero one: "0" is written too.
      if (auto v = ParseInt(text)) return static_cast<const IntProperty*>(this)->Set(*v), true;
      return false;
    case Form::Float:
      if (auto v = ParseFloat(text)) return static_cast<const FloatProperty*>(this)->Set(*v), true;
      return false;
    case Form::Double:
      if (auto v = ParseDouble(text))
        return static_cast<const DoubleProperty*>(this)->Set(*v), true;
      return false;
    case Form::Long:
      if (auto v = ParseLong(text)) return static_cast<const LongProperty*>(this)->Set(*v), true;
      return false;
    case Form::Text: static_cast<const TextProperty*>(this)->Set(text); return true;
  }
  return false;
}

void NumberKey::Set(double value) const {
  if (asInt)
    asInt->Set(TruncateToInt32(value));
  else
    asDouble->Set(value);
}

void NumberKey::Add(double step) const {
  // The step is cut before the sum. With 10 stored, adding 2.9 gives 12 and adding -2.9 gives 10
  // again; cutting the sum instead would end at 9.
  if (asInt)
    asInt->Set(AddWrap(asInt->Get(), TruncateToInt32(step)));
  else
    asDouble->Set(asDouble->Get() + step);
}

StateKeys::StateKeys(pf::Store& store, pf::Log* log) : store_(&store), faults_(log) {
  std::uint16_t index = 0;
  // Takes rows strictly in order: the macros below must expand in the order kKeys was built, named
  // keys first, or a property would get another key's row, id and default.
  auto bind = [&](auto& property) {
    const KeyInfo& info = kKeys[index];
    property.store_ = store_;
    property.faults_ = &faults_;
    property.id_ = store.Intern(info.key);
    property.index_ = index;
    ParseDefaultInto(property.default_, info);
    all_[index] = &property;
    // Named keys have family -1 and skip this array. Slots of things that lack a family stay null,
    // which is how Find reports them.
    if (info.family >= 0) byFamily_[info.family][info.thing] = &property;
    ++index;
  };
#define TB_BIND_NAMED(P, K, F, D, C) bind(P);
#define TB_BIND_THING(Fam, F, M, n, D, C) bind(M);
  TB_NAMED_KEYS(TB_BIND_NAMED)
  TB_THING_KEYS(TB_BIND_THING)
#undef TB_BIND_NAMED
#undef TB_BIND_THING
}

KeyProperty* StateKeys::Find(ThingFamily family, int thing) const {
  if (!IsThingNumber(thing)) return nullptr;
  return byFamily_[static_cast<int>(family)][thing];
}

KeyProperty* StateKeys::Find(std::string_view keyOrProperty) const {
  const KeyInfo* info = FindKeyInfo(keyOrProperty);
  return info ? all_[static_cast<std::size_t>(info - kKeys)] : nullptr;
}

KeyProperty& StateKeys::Require(ThingFamily family, int thing) const {
  if (KeyProperty* p = Find(family, thing)) return *p;
  throw std::out_of_range("no " + std::string(FamilyName(family)) + " key for thing " +
                          std::to_string(thing));
}

IntProperty& StateKeys::IntOf(ThingFamily family, int thing) {
  // The cast is unchecked, so it fits only families whose keys are int for each thing; the mixed
  // ones go through NumberOf.
  return static_cast<IntProperty&>(Require(family, thing));
}

NumberKey StateKeys::NumberOf(ThingFamily family, int thing) {
  KeyProperty& p = Require(family, thing);
  // Any form but int is taken as double, so a family passed here must hold just these two.
  if (p.info().form == Form::Int) return NumberKey{static_cast<IntProperty*>(&p), nullptr};
  return NumberKey{nullptr, static_cast<DoubleProperty*>(&p)};
}

}  // namespace tb
