#include "about_box.h"

#include "resource_ids.h"
#include "settings.h"
#include "web_address.h"

namespace {

INT_PTR on_command(HWND box, int id, int code) {
  switch (id) {
    case IDC_STORE_LINK:
      if (code != BN_CLICKED) return FALSE;
      open_web_address(CALC_STORE_ADDRESS);
      return TRUE;
    case IDC_AUTHOR_LINK:
      if (code != BN_CLICKED) return FALSE;
      open_web_address(CALC_AUTHOR_ADDRESS);
      return TRUE;
    case IDOK:
    case IDCANCEL:
      EndDialog(box, id);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

INT_PTR CALLBACK about_dialog_proc(HWND box, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(box, IDC_ABOUT_NOTICE, CALC_ABOUT_NOTICE);
      return TRUE;
    case WM_COMMAND:
      return on_command(box, LOWORD(wparam), HIWORD(wparam));
    default:
      return FALSE;
  }
}
