// Numeric ids shared by the resource script and the code. Plain #defines
// only, and a classic include guard: the resource compiler reads this file too.
#ifndef CALC_UI_RESOURCE_IDS_H
#define CALC_UI_RESOURCE_IDS_H

#define IDD_CALCULATOR 103
#define IDD_FUNCTION_PICKER 130
#define IDD_ABOUT 136
#define IDI_APP_ICON 133
#define IDC_LINK_HAND 134

// Calculator window.
#define IDC_INPUT 1000
#define IDC_RESULT 1001
#define IDC_FUNCTIONS 1002
#define IDC_RADIANS 1003
#define IDC_DEGREES 1004
#define IDC_SITE_LINK 1008
#define IDC_ABOUT_LINK 1009

// Function picker.
#define IDC_FUNCTION_LIST 1007

// About box: the notice, and two links reusing the calculator window's ids.
#define IDC_ABOUT_NOTICE 1000
#define IDC_STORE_LINK 1008
#define IDC_AUTHOR_LINK 1009

#define IDC_NONE -1

#endif
