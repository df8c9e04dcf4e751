// Reads the state of the calculator's windows from this process, with the
// messages that the system marshals across processes, each with a time-out.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

std::string window_text(HWND window);
std::string item_text(HWND dialog, int id);
void set_window_text(HWND window, const std::string& text);

bool is_checked(HWND dialog, int id);

struct Selection {
  long start;
  long end;
};
Selection edit_selection(HWND edit);
std::string describe(Selection selection);

std::vector<std::string> list_items(HWND list);
long list_selection(HWND list);
// The item's rectangle on the screen; false when the list has no such item.
bool list_item_screen_rect(HWND list, long index, RECT& rect);

// The window that has the keyboard focus in the given thread.
HWND focus_of_thread(DWORD thread_id);
// A short description of a window for FAIL lines: class, id and text.
std::string describe(HWND window);

// The visible top-level window of the thread with exactly this caption.
HWND find_thread_window(DWORD thread_id, const std::string& caption);

RECT screen_rect(HWND window);
POINT center_of(const RECT& rect);

}  // namespace e2e
