#include "plans/MPControlBar.h"

IMPLEMENT_DYNAMIC(MPControlBar, CVXControlBar)

void MPControlBar::OnWindowPosChanged(WINDOWPOS* pos) { CWnd::OnWindowPosChanged(pos); }
