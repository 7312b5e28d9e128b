#pragma once
// Routines: resumable sequences written as C++20 coroutines. A routine runs at once when it is
// started, up to its first wait; `co_await WaitSeconds(s)` resumes it among the frame's due
// timers once `s` seconds of game time have passed, `co_await NextFrame()` in the next frame.
// A wait always ends in a later frame than the one it was asked in (WaitSeconds{0} is
// NextFrame). Write routines as member functions or free functions taking what they use by
// value: a lambda's captures do not live in the routine's frame.
#include <coroutine>
#include <exception>

#include "platform/Time.h"

namespace pf {

class Routine {
 public:
  struct promise_type {
    Ticks wait = 0;         // how long the routine asked to wait
    bool nextFrame = false;  // it asked for the next frame
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle handle() const { return handle_; }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_{};
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = SecondsToTicks(seconds);
    h.promise().nextFrame = false;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = 0;
    h.promise().nextFrame = true;
  }
  void await_resume() const noexcept {}
};

}  // namespace pf
