// What the GUI driver and the DLL it puts into the calculator agree on: the
// hook procedure's name and the two events, made by the driver. Wine cannot
// switch high contrast on (SPI_SETHIGHCONTRAST fails and SPI_GETHIGHCONTRAST
// always reports off), so the calculator is made to hear it from its own
// SystemParametersInfoA call.
#pragma once

// The WH_GETMESSAGE hook procedure that the DLL exports; its first call in
// the calculator patches the import.
#define HIGH_CONTRAST_HOOK_NAME "high_contrast_hook"
// Set by the driver: SPI_GETHIGHCONTRAST then reports HCF_HIGHCONTRASTON.
#define HIGH_CONTRAST_ON_EVENT "e2e-high-contrast-on"
// Set by the DLL once the calculator's import is patched.
#define HIGH_CONTRAST_PATCHED_EVENT "e2e-high-contrast-patched"
