#include "link_control.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#include "app_instance.h"
#include "link_text.h"
#include "resource_ids.h"

HCURSOR link_cursor;

namespace {

const COLORREF LINK_BLUE = RGB(0, 0, 255);

struct LinkState {
  LinkText text;
  int x = 0;  // position in the parent's client area, from WM_MOVE
  int y = 0;
  // From the last WM_MOUSEMOVE. Until the first one, 0: the arrow over a
  // label, the hand over a control that is all link.
  int pointer_x = 0;
  HFONT font = nullptr;
  int label_width = 0;  // measured at every paint
};
// Freed with free() alone, without a destructor call.
static_assert(std::is_trivially_destructible<LinkState>::value, "LinkState needs no destructor");

LinkState* state_of(HWND window) {
  return reinterpret_cast<LinkState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void create_state(HWND window) {
  char window_text[LinkText::TEXT_SIZE] = "";
  GetWindowTextA(window, window_text, sizeof window_text);
  // malloc and placement new rather than new (std::nothrow), which would
  // bring the C++ exception runtime into the program. Without a state the
  // control still works as a plain window, drawing nothing.
  void* memory = std::malloc(sizeof(LinkState));
  if (memory == nullptr) return;
  LinkState* state = new (memory) LinkState;
  split_link_text(window_text, state->text);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
}

void destroy_state(HWND window) {
  std::free(state_of(window));
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

// All links share one class device context, so every paint puts back the font
// and pen that it found.
void paint(HWND window, LinkState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HGDIOBJ old_font = state.font != nullptr ? SelectObject(dc, state.font) : nullptr;
  SetBkMode(dc, TRANSPARENT);

  const char* text = state.text.text;
  int length = lstrlenA(text);
  SIZE whole = {0, 0};
  GetTextExtentPoint32A(dc, text, length, &whole);
  // The template size is only a starting point: the control fits its text.
  MoveWindow(window, state.x, state.y, whole.cx + 5, whole.cy, FALSE);

  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SIZE label = {0, 0};
  GetTextExtentPoint32A(dc, text, state.text.split, &label);
  state.label_width = label.cx;
  TextOutA(dc, 0, 0, text, state.text.split);

  SetTextColor(dc, LINK_BLUE);
  HPEN pen = CreatePen(PS_SOLID, 1, LINK_BLUE);
  TextOutA(dc, state.label_width, 0, text + state.text.split, length - state.text.split);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  MoveToEx(dc, state.label_width, whole.cy - 2, nullptr);
  LineTo(dc, whole.cx, whole.cy - 2);

  if (old_font != nullptr) SelectObject(dc, old_font);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
  EndPaint(window, &paint);
}

bool over_link(const LinkState& state) { return state.pointer_x >= state.label_width; }

void report_click(HWND window) {
  int id = GetDlgCtrlID(window);
  // Sent, not posted: the parent's handler (a whole modal dialog, perhaps)
  // runs to its end before the press is handled further.
  SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(window));
}

}  // namespace

void register_link_class() {
  link_cursor = LoadCursorA(app_instance, MAKEINTRESOURCEA(IDC_LINK_HAND));
  WNDCLASSA link_class = {};
  link_class.style = CS_CLASSDC;
  link_class.lpfnWndProc = link_window_proc;
  link_class.hInstance = app_instance;
  link_class.hCursor = link_cursor;
  link_class.lpszClassName = "my_class";
  RegisterClassA(&link_class);
}

LRESULT CALLBACK link_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CREATE) {
    create_state(window);
    return DefWindowProcA(window, message, wparam, lparam);
  }
  LinkState* state = state_of(window);
  if (state == nullptr) return DefWindowProcA(window, message, wparam, lparam);
  switch (message) {
    case WM_PAINT:
      paint(window, *state);
      return 1;
    case WM_SETCURSOR:
      if (over_link(*state)) break;
      SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return 0;
    case WM_LBUTTONDOWN:
      if (over_link(*state)) report_click(window);
      break;
    case WM_MOVE:
      state->x = LOWORD(lparam);
      state->y = HIWORD(lparam);
      break;
    case WM_SETFONT:
      state->font = reinterpret_cast<HFONT>(wparam);
      break;
    case WM_MOUSEMOVE:
      state->pointer_x = LOWORD(lparam);
      break;
    case WM_NCDESTROY:
      destroy_state(window);
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}
