#include "about_box.h"

#include "named_control.h"
#include "resource_ids.h"
#include "settings.h"
#include "web_address.h"

namespace {

void read_product_name(HWND, char* name, int size) { lstrcpynA(name, CALC_PRODUCT_NAME, size); }

// The icon has no id of its own: it is the box's one icon control.
HWND icon_of(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT))
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) return child;
  return nullptr;
}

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
      name_control(icon_of(box), read_product_name);
      return TRUE;
    case WM_COMMAND:
      return on_command(box, LOWORD(wparam), HIWORD(wparam));
    default:
      return FALSE;
  }
}
