#pragma once
// The filter of the table and column choosers: a name is listed when the filter is empty or the
// name contains it, both upper-cased.
#include "platform/core/CString.h"

class CEdit;

bool ChooserShows(const CString& name, const CString& upperFilter);
// The filter edit's text, upper-cased.
CString ChooserFilterText(CEdit& filter);
