#pragma once
// The elements of the guide bar's page, found in its markup by their name or id attribute: the checked
// state and value of input elements and the inner HTML of any element. A missing element, or one
// that is not an input element where one is needed, reads as unchecked or empty and takes no writes.
#include "platform/core/CString.h"

namespace guide_page
{
bool GetChecked(const CString& page, const char* name);
// False when the page has no such input element (the page is unchanged).
bool SetChecked(CString& page, const char* name, bool checked);
CString GetValue(const CString& page, const char* name);
bool SetValue(CString& page, const char* name, const char* value);
CString GetInnerHtml(const CString& page, const char* name);
bool SetInnerHtml(CString& page, const char* name, const char* html);
} // namespace guide_page
