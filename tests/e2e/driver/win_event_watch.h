// The WinEvents of another process as an out-of-process screen reader gets
// them (SetWinEventHook with WINEVENT_OUTOFCONTEXT): delivered to this
// thread's message queue and taken only while it pumps messages.
#pragma once

#include <windows.h>

#include <vector>

namespace e2e {

struct SeenEvent {
  HWND window;
  LONG object;
  LONG child;
};

// One watch at a time.
class WinEventWatch {
 public:
  WinEventWatch(DWORD process_id, DWORD event);
  ~WinEventWatch();
  WinEventWatch(const WinEventWatch&) = delete;
  WinEventWatch& operator=(const WinEventWatch&) = delete;

  bool hooked() const { return hook_ != nullptr; }
  // Takes the events that come within this time.
  void pump(DWORD ms);
  // Pumps until `count` events have been seen or the time is up.
  bool wait_for(std::size_t count, DWORD timeout_ms);
  const std::vector<SeenEvent>& seen() const { return seen_; }
  void forget() { seen_.clear(); }

 private:
  static void CALLBACK take(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                            DWORD time);

  HWINEVENTHOOK hook_ = nullptr;
  std::vector<SeenEvent> seen_;
};

}  // namespace e2e
