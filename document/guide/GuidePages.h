#pragma once
// The guide's HTML pages, by resource number.
#include "platform/core/CString.h"

// The page's XHTML text; false for a page the program does not hold.
bool LoadGuidePageHtml(int page, CString& html);
