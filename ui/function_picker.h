// The function picker (dialog template 130) and the insertion of the chosen
// call into the calculator window's input box.
#pragma once

#include <windows.h>

// The text chosen at the picker's last opening, empty when it was closed
// without a choice.
extern char chosen_template[100];

INT_PTR CALLBACK picker_dialog_proc(HWND picker, UINT message, WPARAM wparam, LPARAM lparam);

// Puts chosen_template into the input box in place of its selection and
// selects the argument; with nothing chosen, only gives the box the focus.
void insert_template(HWND window);
