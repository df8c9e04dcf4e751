#include "main_dialog.h"

#include "about_box.h"
#include "accessible_object.h"
#include "app_instance.h"
#include "calc_request.h"
#include "function_picker.h"
#include "link_control.h"
#include "resource_ids.h"
#include "result_announcement.h"
#include "settings.h"
#include "web_address.h"

namespace {

void init_window(HWND window) {
  // The box holds no more than is calculated: a longer paste is cut where
  // the user sees it.
  SendDlgItemMessageA(window, IDC_INPUT, EM_LIMITTEXT, CalcRequest::INPUT_SIZE - 1, 0);
  CheckDlgButton(window, IDC_DEGREES, BST_CHECKED);
  HICON icon = LoadIconA(app_instance, MAKEINTRESOURCEA(IDI_APP_ICON));
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  // The caption gets the image drawn for its size; without it the system
  // shrinks the big one, dropping every other column.
  HANDLE small_icon = LoadImageA(app_instance, MAKEINTRESOURCEA(IDI_APP_ICON), IMAGE_ICON,
                                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0);
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon));
}

BOOL CALLBACK end_owned_dialog(HWND dialog, LPARAM owner) {
  const ATOM DIALOG_CLASS = 0x8002;  // the atom of the system's dialog class, WC_DIALOG
  if (GetWindow(dialog, GW_OWNER) == reinterpret_cast<HWND>(owner) &&
      GetClassLongPtrA(dialog, GCW_ATOM) == DIALOG_CLASS)
    EndDialog(dialog, IDCANCEL);
  return TRUE;
}

// Every close request ends the program. It may come while a menu loop runs
// (after Alt, or Alt+Space and Escape) or while the picker or the About box
// runs its modal loop: either loop would go on with the calculator window
// hidden, and the process with it.
void close_window(HWND window) {
  EndMenu();
  EnumThreadWindows(GetCurrentThreadId(), end_owned_dialog, reinterpret_cast<LPARAM>(window));
  EndDialog(window, IDCANCEL);
}

// A click, Space or an arrow key on a unit button: the platform checks
// the button in its group; the window makes sure of it and recalculates.
void choose_unit(HWND window, int button) {
  CheckRadioButton(window, IDC_RADIANS, IDC_DEGREES, button);
  recalculate(window);
}

void run_function_picker(HWND window) {
  DialogBoxParamA(app_instance, MAKEINTRESOURCEA(IDD_FUNCTION_PICKER), window, picker_dialog_proc,
                  0);
  insert_template(window);
}

void run_about_box(HWND window) {
  DialogBoxParamA(app_instance, MAKEINTRESOURCEA(IDD_ABOUT), window, about_dialog_proc, 0);
}

INT_PTR on_command(HWND window, int id, int code) {
  switch (id) {
    case IDC_INPUT:
      if (code == EN_CHANGE) recalculate(window);
      return FALSE;
    case IDC_RADIANS:
    case IDC_DEGREES:
      if (code == BN_CLICKED) choose_unit(window, id);
      return FALSE;
    case IDC_FUNCTIONS:
      run_function_picker(window);
      return FALSE;
    case IDC_SITE_LINK:
      if (code != BN_CLICKED) return FALSE;
      open_web_address(CALC_SITE_ADDRESS);
      return TRUE;
    case IDC_ABOUT_LINK:
      if (code != BN_CLICKED) return FALSE;
      run_about_box(window);
      return TRUE;
    case IDCANCEL:
      close_window(window);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void recalculate(HWND window) {
  CalcRequest request;
  GetDlgItemTextA(window, IDC_INPUT, request.input, CalcRequest::INPUT_SIZE);
  request.degrees = IsDlgButtonChecked(window, IDC_DEGREES) == BST_CHECKED ? 1 : 0;
  request.calculate();
  SetDlgItemTextA(window, IDC_RESULT, request.result);
  result_changed(window);
}

INT_PTR CALLBACK main_dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // No recalculation yet: the result box stays empty until the first edit.
      init_window(window);
      prepare_result_announcement(window);
      return TRUE;
    case WM_COMMAND:
      return on_command(window, LOWORD(wparam), HIWORD(wparam));
    case WM_TIMER:
      if (wparam != ANNOUNCE_TIMER) return FALSE;
      announce_result(window);
      return TRUE;
    case WM_GETOBJECT:
      // A screen reader asking for the window itself is present as well;
      // the platform's object answers.
      load_oleacc();
      return FALSE;
    case WM_SYSCOMMAND:
      // The default handling ignores system commands to a disabled window, as
      // the calculator window is while the picker or the About box is open.
      if ((wparam & 0xFFF0) != SC_CLOSE) return FALSE;
      close_window(window);
      return TRUE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      update_link_colours();
      return FALSE;
    default:
      return FALSE;
  }
}
