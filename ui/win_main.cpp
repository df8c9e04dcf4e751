// Program start: register the link control, then run the calculator window.
// The program's only message loop is that dialog's modal loop.
#include <windows.h>

#include "app_instance.h"
#include "link_control.h"
#include "main_dialog.h"
#include "resource_ids.h"

HINSTANCE app_instance;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  app_instance = instance;
  register_link_class();
  DialogBoxParamA(app_instance, MAKEINTRESOURCEA(IDD_CALCULATOR), nullptr, main_dialog_proc, 0);
  // The exit code is 1 however the window ended, also if it never opened.
  return 1;
}
