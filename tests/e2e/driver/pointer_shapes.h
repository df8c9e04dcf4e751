// The mouse pointer's shape as the calculator sets it.
//
// Under Wine every process has its own handles even for the system cursors,
// and GetIconInfo refuses a cursor of another process, so neither our own
// LoadCursor(NULL, IDC_ARROW) nor the cursor's image can say which pointer
// the calculator shows. Its pointers are told apart by handle instead: its
// arrow is what its dialog background shows, its I-beam what its input box
// shows, and its link hand what the ":About" link, which is all link, shows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "calc_process.h"
#include "check_log.h"

namespace e2e {

struct CalcPointers {
  HCURSOR arrow;
  HCURSOR ibeam;
  HCURSOR hand;

  // "the arrow", "the I-beam", "the link hand", "another pointer (...)" or
  // "no pointer".
  std::string name(HCURSOR pointer) const;
};

// The pointer of the foreground thread, read with GetCursorInfo.
HCURSOR shown_pointer();

// Moves the pointer onto `point` and then nudges it by a pixel and back
// until `shape` holds for the shown pointer, or gives up after a dozen
// moves; returns the pointer shown last. Several moves are needed because
// Wine merges mouse moves that the program has not yet taken, and the link
// control decides the shape by the position of the move before.
HCURSOR point_until(POINT point, const std::function<bool(HCURSOR)>& shape);

// Learns the calculator's three pointers. Without an arrow and an I-beam
// to tell apart the suite stops; without a link hand, `hand` stays null and
// the checks against it are left out, their cause already reported. Leaves
// the pointer over ":About" and the focus in the input box.
CalcPointers learn_pointers(CheckLog& log, const CalcProcess& calc, const std::string& why);

}  // namespace e2e
