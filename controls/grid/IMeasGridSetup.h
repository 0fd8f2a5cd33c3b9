#pragma once
// The grid set-up both measurement-wizard dialogs share.
#include "platform/core/CString.h"

class CGridControl;
class GridDialog;

// Attaches the grid to the dialog's placeholder and has it report to the dialog; one row and four
// columns, the row headers hidden; static right-aligned cells in the language's face; column widths
// and row heights draggable, nothing movable; print margins 72, 36, 72, 36; no grid lines on screen or
// paper; raised headers; colour output.
void SetupIMeasGrid(GridDialog& dialog, CGridControl& grid, UINT placeholder);
