#include "win_event_watch.h"

namespace e2e {

namespace {

std::vector<SeenEvent>* current_events = nullptr;

}  // namespace

WinEventWatch::WinEventWatch(DWORD process_id, DWORD event) {
  current_events = &seen_;
  hook_ = SetWinEventHook(event, event, nullptr, take, process_id, 0, WINEVENT_OUTOFCONTEXT);
}

WinEventWatch::~WinEventWatch() {
  if (hook_) UnhookWinEvent(hook_);
  current_events = nullptr;
}

void CALLBACK WinEventWatch::take(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (current_events) current_events->push_back(SeenEvent{window, object, child});
}

void WinEventWatch::pump(DWORD ms) { wait_for(static_cast<std::size_t>(-1), ms); }

bool WinEventWatch::wait_for(std::size_t count, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (seen_.size() >= count) return true;
    if (GetTickCount() - start >= timeout_ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

}  // namespace e2e
