// Polling with a hard time-out: the calculator runs in another process, so
// every observation of its windows is a wait for a state, never a sleep.
#pragma once

#include <windows.h>

namespace e2e {

// Long enough for Wine on a loaded CI machine, short enough to fail fast.
const DWORD WAIT_MS = 5000;
// How long "nothing happens" is watched before it is believed.
const DWORD QUIET_MS = 600;

template <class Condition>
bool wait_until(Condition condition, DWORD timeout_ms = WAIT_MS) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start >= timeout_ms) return condition();
    Sleep(20);
  }
}

}  // namespace e2e
