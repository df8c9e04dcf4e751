#include "function_picker.h"

#include <cstring>

#include "function_table.h"
#include "link_control.h"
#include "named_control.h"
#include "resource_ids.h"

char chosen_template[100];
static_assert(sizeof chosen_template >= sizeof(FunctionEntry::inserted), "a template must fit");

namespace {

void fill_list(HWND picker) {
  for (const FunctionEntry& entry : function_table) {
    SendDlgItemMessageA(picker, IDC_FUNCTION_LIST, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(entry.shown));
  }
  SendDlgItemMessageA(picker, IDC_FUNCTION_LIST, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>("abs"));
}

// The list sorts exactly as the table is ordered, so the list index is the
// table index. No selection cannot happen as the list is filled; it would
// count as closing without a choice.
void choose(HWND picker, int id) {
  LRESULT index = SendDlgItemMessageA(picker, IDC_FUNCTION_LIST, LB_GETCURSEL, 0, 0);
  if (index < 0 || index >= FUNCTION_COUNT) {
    EndDialog(picker, IDCANCEL);
    return;
  }
  const FunctionEntry& entry = function_table[index];
  std::memcpy(chosen_template, entry.inserted, sizeof entry.inserted);
  SetCursor(link_cursor);
  EndDialog(picker, id);
}

INT_PTR on_command(HWND picker, int id, int code) {
  switch (id) {
    case IDCANCEL:
      EndDialog(picker, IDCANCEL);
      return TRUE;
    case IDOK:
      choose(picker, IDOK);
      return FALSE;
    case IDC_FUNCTION_LIST:
      if (code == LBN_DBLCLK) choose(picker, IDC_FUNCTION_LIST);
      return FALSE;
    default:
      return FALSE;
  }
}

// The list holds what the picker's caption says.
void read_picker_caption(HWND list, char* name, int size) {
  GetWindowTextA(GetParent(list), name, size);
}

// Focusing the way keyboard navigation does selects the box's whole text.
void focus_input(HWND window, HWND input) {
  SendMessageA(window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(input), TRUE);
}

}  // namespace

INT_PTR CALLBACK picker_dialog_proc(HWND picker, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      chosen_template[0] = '\0';
      fill_list(picker);
      name_control(GetDlgItem(picker, IDC_FUNCTION_LIST), read_picker_caption);
      // The list takes the keys at once: the arrows, type-ahead, and Enter
      // for the default button "Select", without a Tab first.
      SetFocus(GetDlgItem(picker, IDC_FUNCTION_LIST));
      return FALSE;
    case WM_COMMAND:
      return on_command(picker, LOWORD(wparam), HIWORD(wparam));
    default:
      return FALSE;
  }
}

void insert_template(HWND window) {
  HWND input = GetDlgItem(window, IDC_INPUT);
  if (chosen_template[0] == '\0') {
    focus_input(window, input);
    SendMessageA(input, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    return;
  }
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(input, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  TemplateSelection argument = argument_selection(chosen_template, static_cast<int>(start));
  // Replacing the selection is an ordinary, undoable edit: the window
  // recalculates on it.
  SendMessageA(input, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(chosen_template));
  focus_input(window, input);
  SendMessageA(input, EM_SETSEL, argument.start, argument.end);
}
