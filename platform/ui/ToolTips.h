#pragma once
// A control's tool tip, as the host shows it when the pointer rests on the control: the text of
// its tool when a tool tip control has one for it (empty while that control is inactive); else asked from
// the control's parent, while the parent has tool tips on, with WM_NOTIFY TTN_NEEDTEXT for the
// tool given by its handle. Empty when the parent has no tips on or gives no text.
#include "platform/core/CString.h"

class CWnd;

namespace platform {

CString AskToolTip(CWnd& control);

} // namespace platform
