#pragma once
// Text made safe for HTML: the characters that mark up (&, <, >, ", ') become entities.
#include "platform/core/CString.h"

namespace html
{
CString Escape(const CString& text);
} // namespace html
