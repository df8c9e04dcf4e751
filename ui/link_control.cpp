#include "link_control.h"

#include <cstdlib>
#include <new>
#include <type_traits>

#include "app_instance.h"
#include "link_accessible.h"
#include "link_text.h"
#include "resource_ids.h"

HCURSOR link_cursor;

namespace {

const COLORREF LINK_BLUE = RGB(0, 0, 255);

// Posted by the accessible object's default action: a screen reader's call
// returns at once, and the press runs in the link's own message loop.
const UINT LINK_PRESS = WM_APP + 1;

// What the link part, its underline and its focus mark are drawn in. A
// high-contrast scheme chooses the hot-tracking colour for links; outside
// one that colour need not stand out at all (a default scheme may make it
// light grey on light grey), so the links stay blue.
struct LinkColours {
  bool high_contrast = false;
  COLORREF link = LINK_BLUE;
};
LinkColours link_colours;

void read_link_colours() {
  HIGHCONTRASTA contrast = {};
  contrast.cbSize = sizeof contrast;
  link_colours.high_contrast =
      SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
      (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  link_colours.link = link_colours.high_contrast ? GetSysColor(COLOR_HOTLIGHT) : LINK_BLUE;
}

BOOL CALLBACK repaint_all(HWND window, LPARAM) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return TRUE;
}

struct LinkState {
  LinkText text;
  // From the last WM_MOUSEMOVE. Until the first one, 0: the arrow over a
  // label, the hand over a control that is all link.
  int pointer_x = 0;
  HFONT font = nullptr;
  // Measured whenever the text or the font changes, so that hit-testing is
  // right before the first paint.
  int label_width = 0;
  SIZE whole = {0, 0};
};
// Freed with free() alone, without a destructor call.
static_assert(std::is_trivially_destructible<LinkState>::value, "LinkState needs no destructor");

LinkState* state_of(HWND window) {
  return reinterpret_cast<LinkState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The template size is only a starting point: the control fits its text,
// plus a 5-pixel margin that leaves room for the focus rectangle.
void measure(HWND window, LinkState& state) {
  HDC dc = GetDC(window);
  HGDIOBJ old_font = state.font != nullptr ? SelectObject(dc, state.font) : nullptr;
  const char* text = state.text.text;
  SIZE label = {0, 0};
  GetTextExtentPoint32A(dc, text, state.text.split, &label);
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &state.whole);
  state.label_width = label.cx;
  if (old_font != nullptr) SelectObject(dc, old_font);
  ReleaseDC(window, dc);
  SetWindowPos(window, nullptr, 0, 0, state.whole.cx + 5, state.whole.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void create_state(HWND window) {
  // malloc and placement new rather than new (std::nothrow), which would
  // bring the C++ exception runtime into the program. Without a state the
  // control still works as a plain window, drawing nothing.
  void* memory = std::malloc(sizeof(LinkState));
  if (memory == nullptr) return;
  LinkState* state = new (memory) LinkState;
  read_link_text(window, state->text);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  measure(window, *state);
}

void destroy_state(HWND window) {
  std::free(state_of(window));
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
}

RECT link_part(const LinkState& state) {
  return RECT{state.label_width, 0, state.whole.cx + 2, state.whole.cy};
}

// The background is the one the parent gives its static texts: the focus
// rectangle is drawn by inverting, so every paint must start from it.
void fill_background(HWND window, HDC dc) {
  HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(window), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(window)));
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_3DFACE));
}

// DrawFocusRect inverts what is under it, which gives no colour of the
// scheme's: in high contrast the same dotted frame is drawn in the link colour.
void draw_focus_mark(HDC dc, const RECT& mark) {
  if (!link_colours.high_contrast) {
    DrawFocusRect(dc, &mark);
    return;
  }
  for (LONG x = mark.left; x < mark.right; x += 2) {
    SetPixelV(dc, x, mark.top, link_colours.link);
    SetPixelV(dc, x, mark.bottom - 1, link_colours.link);
  }
  for (LONG y = mark.top; y < mark.bottom; y += 2) {
    SetPixelV(dc, mark.left, y, link_colours.link);
    SetPixelV(dc, mark.right - 1, y, link_colours.link);
  }
}

// All links share one class device context, so every paint puts back the font
// and pen that it found.
void paint(HWND window, const LinkState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  fill_background(window, dc);
  HGDIOBJ old_font = state.font != nullptr ? SelectObject(dc, state.font) : nullptr;
  SetBkMode(dc, TRANSPARENT);

  const char* text = state.text.text;
  const int length = lstrlenA(text);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOutA(dc, 0, 0, text, state.text.split);

  SetTextColor(dc, link_colours.link);
  HPEN pen = CreatePen(PS_SOLID, 1, link_colours.link);
  TextOutA(dc, state.label_width, 0, text + state.text.split, length - state.text.split);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  MoveToEx(dc, state.label_width, state.whole.cy - 2, nullptr);
  LineTo(dc, state.whole.cx, state.whole.cy - 2);
  if (GetFocus() == window) draw_focus_mark(dc, link_part(state));

  if (old_font != nullptr) SelectObject(dc, old_font);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
  EndPaint(window, &paint);
}

bool over_link(const LinkState& state) { return state.pointer_x >= state.label_width; }

}  // namespace

void read_link_text(HWND link, LinkText& text) {
  char window_text[LinkText::TEXT_SIZE] = "";
  GetWindowTextA(link, window_text, sizeof window_text);
  split_link_text(window_text, text);
}

void press_link(HWND window) {
  int id = GetDlgCtrlID(window);
  // Sent, not posted: the parent's handler (a whole modal dialog, perhaps)
  // runs to its end before the press is handled further.
  SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(window));
}

void post_link_press(HWND window) { PostMessageA(window, LINK_PRESS, 0, 0); }

void update_link_colours() {
  read_link_colours();
  EnumThreadWindows(GetCurrentThreadId(), repaint_all, 0);
}

void register_link_class() {
  read_link_colours();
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
      if (over_link(*state)) press_link(window);
      break;
    case WM_GETDLGCODE:
      // Enter goes to the focused link, not to the dialog's default button.
      if (lparam != 0 && reinterpret_cast<const MSG*>(lparam)->message == WM_KEYDOWN &&
          wparam == VK_RETURN)
        return DLGC_WANTMESSAGE;
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_RETURN || wparam == VK_SPACE) press_link(window);
      return 0;
    case LINK_PRESS:
      press_link(window);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_SETTEXT: {
      LRESULT set = DefWindowProcA(window, message, wparam, lparam);
      read_link_text(window, state->text);
      measure(window, *state);
      InvalidateRect(window, nullptr, FALSE);
      return set;
    }
    case WM_SETFONT:
      state->font = reinterpret_cast<HFONT>(wparam);
      measure(window, *state);
      if (LOWORD(lparam) != 0) InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state->font);
    case WM_GETOBJECT:
      return answer_link_object_request(window, wparam, lparam);
    case WM_MOUSEMOVE:
      state->pointer_x = LOWORD(lparam);
      break;
    case WM_NCDESTROY:
      destroy_state(window);
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}
