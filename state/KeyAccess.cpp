#include "state/KeyAccess.h"

#include "platform/Log.h"
#include "state/StateKeys.h"

namespace tb {

namespace {

// One property of the key table bound to `store` on its own (no whole set needed).
template <class Fn>
auto WithProperty(pf::Store& store, std::string_view key, Fn fn) {
  StateKeys keys(store);
  KeyProperty* p = keys.Find(key);
  return fn(p);
}

}  // namespace

std::optional<std::string> ReadKeyAsText(pf::Store& store, std::string_view key) {
  return WithProperty(store, key, [](KeyProperty* p) -> std::optional<std::string> {
    if (!p) return std::nullopt;
    return p->GetAsText();
  });
}

KeyWrite WriteKeyFromText(pf::Store& store, std::string_view key, std::string_view value) {
  return WithProperty(store, key, [&](KeyProperty* p) {
    if (!p) return KeyWrite::UnknownKey;
    return p->SetFromText(value) ? KeyWrite::Ok : KeyWrite::BadValue;
  });
}

}  // namespace tb
