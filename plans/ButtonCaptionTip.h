#pragma once
// The tool tip of a dialog's buttons: a button's tip is its caption; other controls have none.
#include "platform/ui/CWnd.h"

void ButtonCaptionTip(const CWnd& dialog, NMHDR* header, LRESULT* result);
