// Shared by plain_dialog.cpp and its resource script.
#ifndef CALC_E2E_PLAIN_DIALOG_IDS_H
#define CALC_E2E_PLAIN_DIALOG_IDS_H

#define IDD_PLAIN_DIALOG 103
#define PLAIN_DIALOG_CAPTION "Plain dialog"

#endif
