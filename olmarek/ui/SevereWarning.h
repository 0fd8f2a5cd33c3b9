#pragma once
// The class library's confirmation of a step that cannot be undone easily: a warning box with Yes and No.
#include "platform/core/CString.h"

// Non-zero when the operator confirms with Yes.
int DoSevereWarningConfirmationDlg(const CString& warning);
