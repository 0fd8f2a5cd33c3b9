#pragma once
// Blending a window with what lies behind it: a window made able to blend gets an opacity, from 0
// (invisible) to 255 (opaque).
#include "platform/core/WinTypes.h"

class CWnd;

// Makes the window a layered window; its opacity stays as it was (opaque for a new one).
void EnableTransparency(CWnd* wnd);
// Sets the opacity of a window made able to blend; false for any other window or none.
bool SetWindowAlphaTransparency(CWnd* wnd, BYTE alpha);
// The window's opacity: 255 for a window that does not blend.
BYTE GetWindowAlphaTransparency(const CWnd* wnd);
