#include "platform/ui/docking/CExtPopupMenuWnd.h"

// The kit's own defaults, until a theme sets them.
bool CExtPopupMenuWnd::g_bMenuWithShadows = true;
bool CExtPopupMenuWnd::g_bMenuShowCoolTips = false;
bool CExtPopupMenuWnd::g_bMenuExpanding = true;
bool CExtPopupMenuWnd::g_bMenuHighlightRarely = true;
bool CExtPopupMenuWnd::g_bMenuExpandAnimation = true;
bool CExtPopupMenuWnd::g_bUseDesktopWorkArea = true;
int CExtPopupMenuWnd::g_DefAnimationType = 0;
