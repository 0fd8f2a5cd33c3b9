#pragma once
// The program's UTF-8 texts as Qt strings.
#include "platform/core/CString.h"

#include <QString>

namespace gui {

inline QString Text(const CString& text) { return QString::fromUtf8(text.GetString()); }

} // namespace gui
