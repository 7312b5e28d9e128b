#pragma once
// The game's settings file, shipped with the game and read once when the program starts: the
// addresses of the options' two links, the gift codes with their gems, and the other
// identifiers of the build, one `key = value` a line.
//
//   # A comment; blank lines are ignored.
//   review_link = https://...
//   developer_link = https://...
//   open_links = no              (yes: the desktop program opens the links in the browser)
//   gift_code = CODE GEMS        (one line per code, compared in the order of the file)
//
// A key other than the known ones is kept as it stands for whoever reads it (Value). A file
// that is missing, cannot be read or holds one malformed line gives one log line naming it and
// empty settings: no links, no gift codes, no identifiers. Nothing here logs a gift code.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace tb {

struct GiftCode {
  std::string code;  // compared exactly: letter case, blanks and length
  std::int32_t gems = 0;
};

class GameSettings {
 public:
  // The file's name: beside the program in the build tree, in share/tapbreak in an install.
  static constexpr const char* kFileName = "tapbreak.ini";
  // The largest file read (a settings file is a few hundred bytes).
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

  // The settings of `text`, or nullopt with `error` set to "line N: WHY" for the first
  // malformed line.
  static std::optional<GameSettings> Parse(std::string_view text, std::string& error);
  // The settings of the file; empty settings and one log line naming it when it is missing,
  // unreadable or malformed.
  static GameSettings Load(const std::filesystem::path& file, pf::Log& log);
  // The first of `places` that exists, loaded; empty settings and one log line naming every
  // place when none exists.
  static GameSettings LoadFirstFound(const std::vector<std::filesystem::path>& places,
                                     pf::Log& log);

  // The review link (the game's page) and the developer link; "" when the file gives none.
  const std::string& reviewLink() const { return reviewLink_; }
  const std::string& developerLink() const { return developerLink_; }
  // Whether the desktop program may open the links in the browser (no: it logs them).
  bool openLinks() const { return openLinks_; }
  // The gift codes in the file's order.
  const std::vector<GiftCode>& giftCodes() const { return giftCodes_; }
  // Any other key's value; "" when the file does not give it.
  std::string Value(std::string_view key) const;

 private:
  std::string reviewLink_, developerLink_;
  bool openLinks_ = false;
  std::vector<GiftCode> giftCodes_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tb
