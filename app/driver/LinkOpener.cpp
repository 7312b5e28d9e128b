/*
 * Turns a request to open an address into either a detached process or a line in the log. The call
 * checks the setting first, then the address, and only then hands the argument list to the spawn
 * function chosen at construction.
 */
#include "app/driver/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string_view>
#include <thread>

extern char** environ;

namespace tb {

LinkOpener::LinkOpener(bool allowed, pf::Log& log, Spawn spawn)
    : allowed_(allowed), log_(&log), spawn_(std::move(spawn)) {}

void LinkOpener::operator()(const std::string& url) const {
  if (!allowed_) {
    log_->Write("link not opened (the settings do not allow opening links): " + url);
    return;
  }
  if (!IsOpenable(url)) {
    log_->Write("link not opened (only an https address is opened): " + url);
    return;
  }
  if (!spawn_({"xdg-open", url}))
    log_->Write("link not opened (xdg-open cannot be started): " + url);
}

bool LinkOpener::IsOpenable(const std::string& url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

bool LinkOpener::SpawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer. The other pointers borrow
  // from `argv`, which outlives the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  // True means only that the process started; what the opener does with the address afterwards is
  // not reported.
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  // Reaped when it ends, so no finished opener lingers.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace tb
