#pragma once
// The class library's folder chooser.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CWnd;

// Asks for a folder under the given title, starting at `folder` when it is not empty. Nonzero on OK
// with the chosen folder in `folder`; on Cancel `folder` stays.
BOOL DirectoryChooser(CWnd* parent, const CString& title, CString& folder);
