#pragma once
// The 3-D view's shading modes (CTView::SetShading).
#include "platform/core/WinTypes.h"

inline constexpr BYTE kWireframe = 2;
inline constexpr BYTE kSolid = 4;
inline constexpr BYTE kHiddenLine = 5;
inline constexpr BYTE kSolidWithEdges = 6;
