// The function picker: its list, and how a chosen entry lands in the input
// box (Enter, the list's own keys, double-click, "Select" over a selection,
// "Close", Escape, the constants without an argument), and the link hand
// that choosing leaves.
#include <iterator>
#include <string>
#include <vector>

#include "calc_process.h"
#include "calculator_steps.h"
#include "engine_oracle.h"
#include "function_table.h"
#include "pointer_shapes.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_query.h"

namespace e2e {

namespace {

const char PICKER_CAPTION[] = "Available functions";

// The picker's table, which is in the sorted list box's order: the list must
// show exactly it.
const std::vector<std::string> ENTRIES = [] {
  std::vector<std::string> shown;
  for (const FunctionEntry& entry : function_table) shown.push_back(entry.shown);
  return shown;
}();

long index_of_entry(const std::string& entry) {
  for (std::size_t i = 0; i < ENTRIES.size(); ++i)
    if (ENTRIES[i] == entry) return static_cast<long>(i);
  return -1;
}

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

HWND open_picker(CheckLog& log, const CalcProcess& calc, const std::string& why) {
  click_control(calc, ids::FUNCTIONS);
  HWND picker = calc.wait_for_window(PICKER_CAPTION);
  log.require("\"Available Functions\" opens the picker (" + why + ")", picker != nullptr, "no picker window");
  return picker;
}

void wait_closed(CheckLog& log, const CalcProcess& calc, const std::string& how) {
  log.require(how + " closes the picker", calc.wait_until_closed(PICKER_CAPTION), "the picker is still open");
}

// Scrolls the list with the mouse wheel until the entry is in view.
bool entry_point(HWND list, const std::string& entry, POINT& point) {
  const long index = index_of_entry(entry);
  const RECT visible = screen_rect(list);
  RECT item;
  for (int turn = 0; turn < 10; ++turn) {
    if (!list_item_screen_rect(list, index, item)) return false;
    if (item.top >= visible.top && item.bottom <= visible.bottom) {
      point = center_of(item);
      return true;
    }
    move_pointer(center_of(visible));
    wheel(item.top < visible.top ? 1 : -1);
    Sleep(50);
  }
  return false;
}

// Choosing sets the link hand, which stays until the pointer next moves:
// read at once, before anything moves it.
void expect_hand_after(CheckLog& log, const CalcPointers& pointers, const std::string& how) {
  if (!pointers.hand) return;
  log.expect_text(how + ": the pointer shows the link hand until it moves", pointers.name(pointers.hand),
                  pointers.name(shown_pointer()));
}

void check_opening(Suite& suite, const CalcProcess& calc, HWND picker) {
  CheckLog& log = suite.log;
  HWND list = GetDlgItem(picker, ids::FUNCTION_LIST);
  log.expect_text("the picker lists the table's entries in order", joined(ENTRIES), joined(list_items(list)));
  log.expect_number("\"abs(x)\" is selected at opening", 0, list_selection(list));
  expect_focus(log, "the list has the focus at opening", list, calc);
  log.expect_true("the calculator window is disabled while the picker is open", !IsWindowEnabled(calc.window()),
                  "it is enabled");
}

void check_insertion(CheckLog& log, const CalcProcess& calc, const std::string& how, const std::string& input,
                     Selection selected) {
  log.expect_text(how + ": input box", input, input_of(calc));
  log.expect_text(how + ": selection", describe(selected), describe(edit_selection(calc.control(ids::INPUT))));
  expect_focus(log, how + ": the focus is in the input box", calc.control(ids::INPUT), calc);
  log.expect_text(how + ": the result box is recalculated", engine_result(input, degrees_checked(calc)),
                  result_of(calc));
}

// Enter at once chooses "abs(x)"; typing then replaces the placeholder.
void check_enter_chooses(Suite& suite, const CalcProcess& calc) {
  focus_input_at_end(calc);
  clear_input(calc);
  HWND picker = open_picker(suite.log, calc, "first time");
  check_opening(suite, calc, picker);
  press_key(VK_RETURN);
  wait_closed(suite.log, calc, "Enter");
  check_insertion(suite.log, calc, "Enter in the picker", "abs(0)", Selection{4, 5});
  type_checked(suite.log, calc, "-3", "abs(", ")");
}

struct ListKeyCase {
  const char* how;
  WORD key;  // else the character typed
  char typed;
  const char* input;
  Selection argument;
};

// The list has the keys from the moment the picker opens, and Enter then
// inserts the entry they moved to.
const ListKeyCase LIST_KEY_CASES[] = {
    {"Down", VK_DOWN, 0, "acos(0)", {5, 6}},
    {"End", VK_END, 0, "tanh(0)", {5, 6}},
    {"typing s", 0, 's', "sign(0)", {5, 6}},
};

void check_list_keys(Suite& suite, const CalcProcess& calc) {
  for (const ListKeyCase& c : LIST_KEY_CASES) {
    const std::string how = std::string(c.how) + " and Enter in a just-opened picker";
    focus_input_at_end(calc);
    clear_input(calc);
    open_picker(suite.log, calc, how);
    if (c.key) {
      press_key(c.key);
    } else {
      type_char(c.typed);
    }
    press_key(VK_RETURN);
    wait_closed(suite.log, calc, how);
    check_insertion(suite.log, calc, how, c.input, c.argument);
  }
}

// Tab goes on from the list in template order, wrapping round: "Select",
// "Close", the list again.
void check_tab_order(Suite& suite, const CalcProcess& calc) {
  CheckLog& log = suite.log;
  HWND picker = open_picker(log, calc, "for Tab");
  const int order[] = {ids::OK, ids::CANCEL, ids::FUNCTION_LIST};
  for (int id : order) {
    press_key(VK_TAB);
    HWND expected = GetDlgItem(picker, id);
    wait_until([&] { return calc.focus() == expected; });
    expect_focus(log, "Tab in the picker moves the focus to " + describe(expected), expected, calc);
  }
  press_key(VK_ESCAPE);
  wait_closed(log, calc, "Escape after Tab");
}

void check_double_click(Suite& suite, const CalcProcess& calc, const CalcPointers& pointers) {
  CheckLog& log = suite.log;
  press_key(VK_END);
  type_checked(log, calc, "+", input_of(calc));
  HWND picker = open_picker(log, calc, "for a double-click");
  POINT point;
  log.require("\"power(x,power)\" can be scrolled into view",
              entry_point(GetDlgItem(picker, ids::FUNCTION_LIST), "power(x,power)", point), "no item rectangle");
  double_click_at(point);
  wait_closed(log, calc, "a double-click on \"power(x,power)\"");
  expect_hand_after(log, pointers, "double-click on \"power(x,power)\"");
  check_insertion(log, calc, "double-click on \"power(x,power)\"", "abs(-3)+power(0,0)", Selection{14, 17});
  type_checked(log, calc, "2,10", "abs(-3)+power(", ")");
}

// A chosen entry replaces whatever is selected in the input box.
void check_select_over_selection(Suite& suite, const CalcProcess& calc, const CalcPointers& pointers) {
  CheckLog& log = suite.log;
  press_key(VK_HOME);
  for (int i = 0; i < 7; ++i) press_key_with(VK_SHIFT, VK_RIGHT);
  log.expect_text("Shift+Right selects \"abs(-3)\"", "0..7", describe(edit_selection(calc.control(ids::INPUT))));
  HWND picker = open_picker(log, calc, "over a selection");
  POINT point;
  log.require("\"sqrt(x)\" can be scrolled into view",
              entry_point(GetDlgItem(picker, ids::FUNCTION_LIST), "sqrt(x)", point), "no item rectangle");
  click_at(point);
  HWND list = GetDlgItem(picker, ids::FUNCTION_LIST);
  const long sqrt_index = index_of_entry("sqrt(x)");
  wait_until([&] { return list_selection(list) == sqrt_index; });
  log.expect_number("a click selects \"sqrt(x)\"", sqrt_index, list_selection(list));
  click_at(center_of(screen_rect(GetDlgItem(picker, ids::OK))));
  wait_closed(log, calc, "\"Select\"");
  expect_hand_after(log, pointers, "\"Select\"");
  check_insertion(log, calc, "\"Select\" over the selection \"abs(-3)\"", "sqrt(0)+power(2,10)", Selection{5, 6});
}

// Leaving the picker without a choice changes nothing, not even the result
// box, and leaves the caret at the end of the input.
void check_leaving_without_choice(Suite& suite, const CalcProcess& calc, const std::string& how, WORD key) {
  CheckLog& log = suite.log;
  const std::string input = input_of(calc);
  set_window_text(calc.control(ids::RESULT), STALE_RESULT);
  HWND picker = open_picker(log, calc, how);
  if (key) {
    press_key(key);
  } else {
    click_at(center_of(screen_rect(GetDlgItem(picker, ids::CANCEL))));
  }
  wait_closed(log, calc, how);
  log.expect_text(how + " inserts nothing", input, input_of(calc));
  log.expect_text(how + " does not recalculate", STALE_RESULT, result_of(calc));
  expect_focus(log, how + " gives the focus to the input box", calc.control(ids::INPUT), calc);
  const long end = static_cast<long>(input.size());
  log.expect_text(how + " leaves the caret at the end, nothing selected", describe(Selection{end, end}),
                  describe(edit_selection(calc.control(ids::INPUT))));
}

struct ConstantCase {
  const char* entry;
  bool double_click;  // else a click on the entry and Enter
  const char* typed_before;
  const char* input;
  long caret;
  const char* known_result;
};

// "e" and "pi" have no argument to select: the caret is left right after
// the inserted name, also when it is not at the start of the input.
const ConstantCase CONSTANT_CASES[] = {
    {"e", false, "", "e", 1, "2.718281828459"},
    {"pi", true, "*", "e*pi", 4, "8.539734222674"},
    {"pi", false, "", "pi", 2, "3.14159265359"},
};

void choose_constant(Suite& suite, const CalcProcess& calc, const CalcPointers& pointers, const ConstantCase& c) {
  CheckLog& log = suite.log;
  const std::string how = std::string(c.double_click ? "double-click on " : "click and Enter on ") + quoted(c.entry) +
                          " into " + quoted(input_of(calc));
  HWND picker = open_picker(log, calc, how);
  HWND list = GetDlgItem(picker, ids::FUNCTION_LIST);
  POINT point;
  log.require(quoted(c.entry) + " can be scrolled into view", entry_point(list, c.entry, point), "no item rectangle");
  if (c.double_click) {
    double_click_at(point);
  } else {
    click_at(point);
    const long index = index_of_entry(c.entry);
    log.require("a click selects " + quoted(c.entry), wait_until([&] { return list_selection(list) == index; }),
                "selected: " + std::to_string(list_selection(list)));
    press_key(VK_RETURN);
  }
  wait_closed(log, calc, how);
  expect_hand_after(log, pointers, how);
  check_insertion(log, calc, how, c.input, Selection{c.caret, c.caret});
  log.expect_text(how + ": known result", c.known_result, result_of(calc));
}

void check_constants(Suite& suite, const CalcProcess& calc, const CalcPointers& pointers) {
  for (const ConstantCase& c : CONSTANT_CASES) {
    if (!*c.typed_before) {
      focus_input_at_end(calc);
      clear_input(calc);
    }
    type_checked(suite.log, calc, c.typed_before, input_of(calc));
    choose_constant(suite, calc, pointers, c);
  }
}

}  // namespace

void run_function_picker_suite(Suite& suite, CalcProcess& calc) {
  const CalcPointers pointers = learn_pointers(suite.log, calc, "for the picker");
  check_list_keys(suite, calc);
  check_tab_order(suite, calc);
  check_enter_chooses(suite, calc);
  check_double_click(suite, calc, pointers);
  check_select_over_selection(suite, calc, pointers);
  check_leaving_without_choice(suite, calc, "\"Close\"", 0);
  check_leaving_without_choice(suite, calc, "Escape in the picker", VK_ESCAPE);
  check_constants(suite, calc, pointers);
}

}  // namespace e2e
