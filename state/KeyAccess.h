#pragma once
// Every stored key by name, for the scripted driver and tools: reads and writes go through the
// key's typed property, exactly as the game reads and writes it. A key is named by its stored
// key ("ShakingClick", "isCodeApply") or by its property name ("shakingClick", "CodeApply177").
#include <optional>
#include <string>
#include <string_view>

#include "platform/Store.h"

namespace tb {

// The typed property's value as text (ints and longs in decimal; floats with 9 and doubles
// with 17 significant digits; texts as they are), or nullopt for an unknown key. Never writes.
std::optional<std::string> ReadKeyAsText(pf::Store& store, std::string_view key);

enum class KeyWrite { Ok, UnknownKey, BadValue };
// Parses `value` in the key's form and writes it through the typed property.
KeyWrite WriteKeyFromText(pf::Store& store, std::string_view key, std::string_view value);

}  // namespace tb
