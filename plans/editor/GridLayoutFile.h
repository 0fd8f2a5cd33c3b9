#pragma once
// The layout files of the plan dialogs' grids (widths, heights, styles), kept in the program's
// persistence folder. Nothing is read or written while no persistence folder is set.
#include "platform/core/CString.h"

class CGridControl;
class CGridControlArchiver;

// False, leaving the grid as it was, when the file is missing or does not read back.
bool LoadGridLayout(CGridControl& grid, const char* fileName);
bool LoadGridLayout(CGridControl& grid, const char* fileName, CGridControlArchiver& layout);
// A layout that cannot be written is skipped.
void SaveGridLayout(CGridControl& grid, const char* fileName);
void SaveGridLayout(CGridControl& grid, const char* fileName, CGridControlArchiver& layout);
