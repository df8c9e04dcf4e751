#include "user_input.h"

#include "wait_until.h"

namespace e2e {

namespace {

// Gives the target's message loop time to take each event, as the gaps
// between a person's key strokes would.
const DWORD INPUT_GAP_MS = 15;

bool is_extended(WORD vk) {
  switch (vk) {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE:
    case VK_INSERT:
    case VK_PRIOR:
    case VK_NEXT: return true;
    default: return false;
  }
}

void send_key(WORD vk, bool up) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (is_extended(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof input);
  Sleep(INPUT_GAP_MS);
}

void send_mouse(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
  Sleep(INPUT_GAP_MS);
}

// Absolute mouse coordinates run from 0 to 65535 across the screen.
LONG normalized(LONG pixel, int extent) { return static_cast<LONG>((pixel * 65536LL + extent / 2) / extent); }

bool pointer_is_at(POINT target) {
  POINT now;
  return GetCursorPos(&now) && now.x == target.x && now.y == target.y;
}

// Which key and shift state makes `c`. VkKeyScan alone is not enough: with
// the X server's evdev keymap Wine finds '(' and ')' first on keys it has no
// virtual-key code for, so the layout is also asked key by key.
bool key_for_char(char c, WORD& vk, bool& shift) {
  const SHORT scan = VkKeyScanA(c);
  if (scan != -1 && (HIBYTE(scan) & ~1) == 0) {
    vk = LOBYTE(scan);
    shift = (HIBYTE(scan) & 1) != 0;
    return true;
  }
  BYTE state[256] = {0};
  for (int with_shift = 0; with_shift < 2; ++with_shift) {
    state[VK_SHIFT] = with_shift ? 0x80 : 0;
    for (int key = 1; key < 255; ++key) {
      WORD produced = 0;
      if (ToAscii(key, MapVirtualKeyA(key, MAPVK_VK_TO_VSC), state, &produced, 0) == 1 &&
          static_cast<char>(produced) == c) {
        vk = static_cast<WORD>(key);
        shift = with_shift != 0;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void press_key(WORD vk) {
  send_key(vk, false);
  send_key(vk, true);
}

void press_key_with(WORD modifier, WORD vk) {
  send_key(modifier, false);
  press_key(vk);
  send_key(modifier, true);
}

bool type_char(char c) {
  WORD vk = 0;
  bool shift = false;
  if (!key_for_char(c, vk, shift)) return false;
  if (shift) {
    press_key_with(VK_SHIFT, vk);
  } else {
    press_key(vk);
  }
  return true;
}

bool move_pointer(POINT target) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  send_mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, normalized(target.x, width), normalized(target.y, height));
  // Rounding of the absolute scale can land a pixel off; single-pixel
  // relative steps are not accelerated, so they put it right.
  for (int step = 0; step < 8 && !wait_until([&] { return pointer_is_at(target); }, 200); ++step) {
    POINT now;
    GetCursorPos(&now);
    const LONG dx = target.x > now.x ? 1 : (target.x < now.x ? -1 : 0);
    const LONG dy = target.y > now.y ? 1 : (target.y < now.y ? -1 : 0);
    send_mouse(MOUSEEVENTF_MOVE, dx, dy);
  }
  return pointer_is_at(target);
}

bool click_at(POINT target) {
  if (!move_pointer(target)) return false;
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  send_mouse(MOUSEEVENTF_LEFTUP);
  return true;
}

bool double_click_at(POINT target) {
  if (!move_pointer(target)) return false;
  for (int i = 0; i < 2; ++i) {
    send_mouse(MOUSEEVENTF_LEFTDOWN);
    send_mouse(MOUSEEVENTF_LEFTUP);
  }
  return true;
}

void wheel(int notches) { send_mouse(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(notches * WHEEL_DELTA)); }

}  // namespace e2e
