#include "state/KeyAccess.h"

// Placeholder until the key tables land: no key is known.
namespace tb {

std::optional<std::string> ReadKeyAsText(pf::Store&, std::string_view) { return std::nullopt; }

KeyWrite WriteKeyFromText(pf::Store&, std::string_view, std::string_view) {
  return KeyWrite::UnknownKey;
}

}  // namespace tb
