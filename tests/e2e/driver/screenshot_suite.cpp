// Pictures of the calculator window, the picker and the About box, named by
// the DPI they were taken at (calculator-96.bmp, about-144.bmp); the harness
// runs the driver at each DPI and turns them into PNG files.
#include <string>

#include "calc_process.h"
#include "calculator_steps.h"
#include "screenshot.h"
#include "suite.h"
#include "user_input.h"
#include "wait_until.h"

namespace e2e {

namespace {

const char PICKER_CAPTION[] = "Available functions";
const char ABOUT_CAPTION[] = "About";

void save(Suite& suite, HWND window, const std::string& name) {
  const std::string file = name + "-" + std::to_string(screen_dpi()) + ".bmp";
  suite.log.expect_true("screenshot " + file,
                        window && save_screenshot(window, suite.config.screenshot_dir + "\\" + file),
                        "could not be saved in " + suite.config.screenshot_dir);
}

// Opens a dialog with a click on the control, pictures it, closes it by
// Escape.
void save_dialog(Suite& suite, const CalcProcess& calc, int opener, const char* caption, const std::string& name) {
  click_control(calc, opener);
  HWND dialog = calc.wait_for_window(caption);
  suite.log.require(std::string(caption) + " opens for its picture", dialog != nullptr, "it did not");
  save(suite, dialog, name);
  press_key(VK_ESCAPE);
  suite.log.require(std::string(caption) + " closes after its picture", calc.wait_until_closed(caption),
                    "it is still open");
}

}  // namespace

void run_screenshot_suite(Suite& suite, CalcProcess& calc) {
  focus_input_at_end(calc);
  clear_input(calc);
  type_checked(suite.log, calc, "sqrt(2)*power(3,4)+sin(30)");
  save(suite, calc.window(), "calculator");
  save_dialog(suite, calc, ids::FUNCTIONS, PICKER_CAPTION, "picker");
  save_dialog(suite, calc, ids::ABOUT_LINK, ABOUT_CAPTION, "about");
  focus_input_at_end(calc);
  clear_input(calc);
}

}  // namespace e2e
