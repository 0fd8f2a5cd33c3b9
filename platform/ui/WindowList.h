#pragma once
// The program's windows, for the framework's walks over them (modal states).
#include <vector>

class CWnd;

namespace platform
{
// Every window that exists, in no particular order.
std::vector<CWnd*> AllWindows();
// Whether the window is the ancestor or lies below it through parents and owners.
bool IsDescendant(const CWnd& ancestor, const CWnd& window);
} // namespace platform
