#pragma once
// SIGTERM as a request to stop the headless program: the script stops between two frames, or
// while it waits for its next line, the store is saved, and the program exits with
// kTerminatedStatus. (The window gets SIGTERM from SDL as a closed window.)
#include <csignal>
#include <istream>
#include <streambuf>

namespace tb {

inline constexpr int kTerminatedStatus = 128 + SIGTERM;  // as a shell reports the signal

// Installs the handler, which sets the request and wakes a TerminableInput that waits.
void CatchTermination();
bool TerminationRequested();

// The script read from a file descriptor (the standard input): it ends once termination is
// requested, also when the request comes just before a read would block. Does not own `fd`.
// Tied to std::cout as std::cin is: what was printed goes out before a read.
class TerminableInput : public std::istream {
 public:
  explicit TerminableInput(int fd);

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(int fd) : fd_(fd) {}

   protected:
    int_type underflow() override;

   private:
    int fd_;
    char data_[4096];
  };
  Buffer buffer_;
};

}  // namespace tb
