#include "platform/Store.h"

// Placeholder until the SQLite backend lands.
namespace pf {

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) {
  throw StoreError("the store file " + path + " cannot be opened: no SQLite backend yet");
}

}  // namespace pf
