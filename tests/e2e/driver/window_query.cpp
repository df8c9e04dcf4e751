#include "window_query.h"

#include <cstdio>

#include "check_log.h"

namespace e2e {

namespace {

const UINT MESSAGE_TIMEOUT_MS = 2000;

// SendMessage that gives up on a hung or vanished window instead of
// blocking the whole run; the result is 0 then.
LRESULT ask(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window, message, wparam, lparam, SMTO_ABORTIFHUNG, MESSAGE_TIMEOUT_MS, &result)) return 0;
  return static_cast<LRESULT>(result);
}

struct CaptionSearch {
  std::string caption;
  HWND found;
};

BOOL CALLBACK match_caption(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<CaptionSearch*>(context);
  if (!IsWindowVisible(window)) return TRUE;
  char caption[256] = {0};
  GetWindowTextA(window, caption, sizeof caption);
  if (search->caption != caption) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

std::string window_text(HWND window) {
  if (!window) return "(no window)";
  const long length = static_cast<long>(ask(window, WM_GETTEXTLENGTH));
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const long copied = static_cast<long>(ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0])));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

std::string item_text(HWND dialog, int id) { return window_text(GetDlgItem(dialog, id)); }

void set_window_text(HWND window, const std::string& text) {
  ask(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool is_checked(HWND dialog, int id) { return ask(GetDlgItem(dialog, id), BM_GETCHECK) == BST_CHECKED; }

Selection edit_selection(HWND edit) {
  const DWORD packed = static_cast<DWORD>(ask(edit, EM_GETSEL));
  return Selection{static_cast<long>(LOWORD(packed)), static_cast<long>(HIWORD(packed))};
}

std::string describe(Selection selection) {
  return std::to_string(selection.start) + ".." + std::to_string(selection.end);
}

// Asked in UTF-16: Wine hands a list box's strings across processes in
// UTF-16 even to the ANSI call. The entries are ASCII.
std::vector<std::string> list_items(HWND list) {
  std::vector<std::string> items;
  const long count = static_cast<long>(ask(list, LB_GETCOUNT));
  for (long i = 0; i < count; ++i) {
    wchar_t item[256] = {0};
    DWORD_PTR length = 0;
    if (ask(list, LB_GETTEXTLEN, i) >= 256 || !SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item),
                                                                   SMTO_ABORTIFHUNG, MESSAGE_TIMEOUT_MS, &length))
      length = 0;
    char narrow[512] = {0};
    WideCharToMultiByte(CP_ACP, 0, item, static_cast<int>(length), narrow, sizeof narrow - 1, nullptr, nullptr);
    items.push_back(narrow);
  }
  return items;
}

long list_selection(HWND list) { return static_cast<long>(ask(list, LB_GETCURSEL)); }

bool list_item_screen_rect(HWND list, long index, RECT& rect) {
  if (ask(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)) == LB_ERR) return false;
  MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return true;
}

HWND focus_of_thread(DWORD thread_id) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread_id, &info)) return nullptr;
  return info.hwndFocus;
}

std::string describe(HWND window) {
  if (!window) return "no window";
  char class_name[64] = {0};
  GetClassNameA(window, class_name, sizeof class_name);
  return std::string(class_name) + " id " + std::to_string(GetDlgCtrlID(window)) + " " + quoted(window_text(window));
}

HWND find_thread_window(DWORD thread_id, const std::string& caption) {
  CaptionSearch search{caption, nullptr};
  EnumThreadWindows(thread_id, match_caption, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT screen_rect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

POINT center_of(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

}  // namespace e2e
