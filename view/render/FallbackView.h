#pragma once
// Where no window shows a 3-D view (a headless run), the view that GetCurrentView falls back to:
// the maker is called when the view is first asked for, so that a run that never draws never opens
// the offscreen OpenGL library.
#include <functional>

class CTView;

// The maker returns the view it made (which becomes the current view), or null; an empty maker ends
// the fallback.
void SetFallbackViewMaker(std::function<CTView*()> maker);
