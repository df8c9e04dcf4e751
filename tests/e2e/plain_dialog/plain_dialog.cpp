// plain-dialog: the calculator window's frame and standard controls without
// any of the calculator's code, built with the same toolchain, flags and
// manifest. What it loads and how soon its window appears is the yardstick
// for the calculator's start-up.
#include <windows.h>

#include "plain_dialog_ids.h"

namespace {

INT_PTR CALLBACK plain_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_PLAIN_DIALOG), nullptr, plain_dialog_proc, 0);
  return 1;
}
