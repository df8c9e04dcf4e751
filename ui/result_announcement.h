// The result as screen readers hear it: once typing pauses, the result box's
// text is announced as a polite live region, one announcement per pause.
// Nothing of it runs before a screen reader has asked for an object.
#pragma once

#include <windows.h>

// The calculator window's timer for the pause after the last change.
const UINT_PTR ANNOUNCE_TIMER = 1;

// At window initialisation: the result box gets an object of its own, whose
// one child is the result text (the box keeps its label as its name).
void prepare_result_announcement(HWND window);
// After each recalculation: a present screen reader hears the result when
// no further change comes within the pause.
void result_changed(HWND window);
// On ANNOUNCE_TIMER.
void announce_result(HWND window);
