#pragma once
// Bold labels of dialogs.
#include "platform/core/WinTypes.h"

#include <initializer_list>

class CFont;
class CWnd;

// Makes `bold` the dialog's font in weight 700 and gives it to the dialog's controls of those ids.
void ApplyBoldFont(CWnd& dialog, CFont& bold, std::initializer_list<UINT> ids);
