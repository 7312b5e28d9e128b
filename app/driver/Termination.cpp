#include "app/driver/Termination.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace tb {

namespace {

volatile std::sig_atomic_t terminationRequested = 0;
// The handler writes a byte here, so a wait that began after the last check still wakes.
int wakeRead = -1;
int wakeWrite = -1;

extern "C" void OnTermination(int) {
  terminationRequested = 1;
  int saved = errno;
  if (wakeWrite >= 0) {
    ssize_t n = ::write(wakeWrite, "", 1);
    (void)n;  // a full pipe holds a wake-up already
  }
  errno = saved;
}

}  // namespace

void CatchTermination() {
  if (wakeRead < 0) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
      wakeRead = fds[0];
      wakeWrite = fds[1];
    }
  }
  struct sigaction action {};
  action.sa_handler = OnTermination;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGTERM, &action, nullptr);
}

bool TerminationRequested() { return terminationRequested != 0; }

TerminableInput::TerminableInput(int fd) : std::istream(nullptr), buffer_(fd) {
  rdbuf(&buffer_);
  tie(&std::cout);
}

TerminableInput::Buffer::int_type TerminableInput::Buffer::underflow() {
  while (!TerminationRequested()) {
    pollfd waits[2] = {{fd_, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    if (::poll(waits, wakeRead >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (waits[1].revents != 0) continue;  // the request is set before the byte is written
    ssize_t n = ::read(fd_, data_, sizeof data_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    setg(data_, data_, data_ + n);
    return traits_type::to_int_type(data_[0]);
  }
  return traits_type::eof();
}

}  // namespace tb
