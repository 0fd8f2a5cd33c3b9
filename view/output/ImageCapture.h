#pragma once
// The current view's picture saved in an image file (also a plan command's service).
#include "platform/core/CString.h"

// Redraws the current view and writes its offscreen picture; false without a current job or view,
// or when the picture cannot be drawn or written.
bool SaveViewToImageFile(const CString& path);
