/*
 * Turns the text of a settings file into a GameSettings value. LoadFirstFound hands the first
 * existing path to Load, which checks the size, reads the bytes and passes them to Parse. Parse
 * fills a local object line by line, so a malformed line also discards what was read before it.
 * Parse reports through its error string and logs nothing; the two load functions turn a failure
 * into a log line and default settings.
 */
#include "shell/GameSettings.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>

namespace tb {

namespace {

constexpr std::string_view kReviewLink = "review_link";
constexpr std::string_view kDeveloperLink = "developer_link";
constexpr std::string_view kOpenLinks = "open_links";
constexpr std::string_view kGiftCode = "gift_code";
constexpr const char* kRunsWithout = "; the game runs with no gift codes and no links";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '_' && c != '.' && c != '-') return false;
  }
  return true;
}

// Tabs pass, and so do bytes from 0x80 up, so UTF-8 text is accepted in values.
bool HasControl(std::string_view s) {
  for (char c : s)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return true;
  return false;
}

// "CODE GEMS": a code without blanks, then a whole number of gems from 0 to 2,147,483,647.
std::optional<GiftCode> ParseGiftCode(std::string_view value) {
  std::size_t blank = value.find_first_of(" \t");
  if (blank == std::string_view::npos) return std::nullopt;
  std::string_view code = value.substr(0, blank);
  // "AB12  50" splits into "AB12" and "50". With "A B 5" the rest is "B 5", which the digit test
  // below refuses.
  std::string_view gems = Trim(value.substr(blank));
  if (gems.empty()) return std::nullopt;
  std::int64_t amount = 0;
  for (char c : gems) {
    if (c < '0' || c > '9') return std::nullopt;
    amount = amount * 10 + (c - '0');
    // Tested after each digit, so a long run of digits cannot overflow the 64-bit amount:
    // 2147483648 is refused at its tenth digit.
    if (amount > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return GiftCode{std::string(code), static_cast<std::int32_t>(amount)};
}

}  // namespace

std::optional<GameSettings> GameSettings::Parse(std::string_view text, std::string& error) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // A byte order mark left in place would become part of the first line and spoil its key or its
  // '#'.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  GameSettings settings;
  std::set<std::string, std::less<>> seenKeys, seenCodes;
  int number = 0;
  // The first malformed line ends the parse: "line N: WHY".
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    ++number;
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline takes all the remaining text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Trim leaves '\r' alone and HasControl refuses it, so the one from a CRLF ending has to go
    // first.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;
    if (HasControl(line)) return fail("a control character");
    // The first '=' splits the line and later ones stay in the value: "a = b=c" gives the key "a"
    // and the value "b=c".
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail("no '=' (a line is: key = value)");
    std::string_view key = Trim(line.substr(0, equals));
    std::string_view value = Trim(line.substr(equals + 1));
    if (!IsKey(key)) return fail("the key is not a name of letters, digits, '_', '.' or '-'");
    if (key == kGiftCode) {
      std::optional<GiftCode> code = ParseGiftCode(value);
      if (!code) return fail("a gift code is: gift_code = CODE GEMS (GEMS from 0 to 2147483647)");
      // Repeated gift_code lines are allowed, so they skip seenKeys. The code alone is compared:
      // the same code with other gems is still a duplicate.
      if (!seenCodes.insert(code->code).second) return fail("a gift code given twice");
      settings.giftCodes_.push_back(std::move(*code));
      continue;
    }
    // Covers unknown keys too, so the emplace below never meets an existing key.
    if (!seenKeys.insert(std::string(key)).second) return fail(std::string(key) + " given twice");
    if (key == kOpenLinks) {
      if (value != "yes" && value != "no") return fail("open_links is yes or no");
      settings.openLinks_ = value == "yes";
    } else if (key == kReviewLink) {
      settings.reviewLink_ = value;
    } else if (key == kDeveloperLink) {
      settings.developerLink_ = value;
    } else {
      settings.values_.emplace(key, value);
    }
  }
  return settings;
}

GameSettings GameSettings::Load(const std::filesystem::path& file, pf::Log& log) {
  const std::string name = "the settings file " + file.string();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    log.Write("settings: " + name + " is missing" + kRunsWithout);
    return {};
  }
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size > kMaxFileBytes) {
    log.Write("settings: " + name + " is larger than " + std::to_string(kMaxFileBytes) + " bytes" +
              kRunsWithout);
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::string text;
  // Reading through stream buffer iterators does not set the stream's end or fail flag, so an
  // empty file passes the next test and parses to default settings.
  if (!ec && in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (ec || !in || in.bad()) {
    log.Write("settings: " + name + " cannot be read" + kRunsWithout);
    return {};
  }
  std::string error;
  std::optional<GameSettings> settings = Parse(text, error);
  if (!settings) {
    log.Write("settings: " + name + " is malformed (" + error + ")" + kRunsWithout);
    return {};
  }
  return std::move(*settings);
}

GameSettings GameSettings::LoadFirstFound(const std::vector<std::filesystem::path>& places,
                                          pf::Log& log) {
  std::string looked;
  for (const std::filesystem::path& place : places) {
    std::error_code ec;
    // The first existing place is final: if Load refuses that file, the later places are not
    // tried.
    if (std::filesystem::exists(place, ec)) return Load(place, log);
    looked += (looked.empty() ? "" : ", ") + place.string();
  }
  log.Write(std::string("settings: no settings file ") + kFileName + " (looked for " +
            (looked.empty() ? "nothing" : looked) + ")" + kRunsWithout);
  return {};
}

std::string GameSettings::Value(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace tb
