#pragma once
// A window's procedure: every message sent to a window passes through it. A window starts with the
// procedure that hands messages to its object's WindowProc; a procedure installed in its place
// (SetWindowLong with GWL_WNDPROC) passes on what it does not take with CallWindowProc.
#include "platform/core/WinTypes.h"

using WNDPROC = LRESULT (*)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

constexpr int GWL_WNDPROC = -4;

// The window's procedure for GWL_WNDPROC; 0 for another index or a handle that names no window.
LONG_PTR GetWindowLong(HWND hwnd, int index);
// Installs the procedure and returns the previous one; 0 and nothing changed for another index, a
// null procedure or a handle that names no window.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The system's handling of a message no procedure took: nothing, 0.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
