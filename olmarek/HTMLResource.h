#pragma once
// HTML pages held as resources of the program, by resource number. The module that owns a page
// registers its text once; readers load it by number.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

using HTMLResourceText = CString (*)();

// The page of that number; a later registration of the same number replaces the earlier one.
void RegisterHTMLResource(UINT id, HTMLResourceText text);
// The page's text; FALSE (html emptied) when no page has that number.
BOOL LoadHTMLResource(UINT id, CString& html);
