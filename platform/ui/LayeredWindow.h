#pragma once
// Windows that blend with what lies behind them. A window with the layered style (WS_EX_LAYERED) has an
// opacity, 255 (opaque) until one is set; the host shows the window with it.
#include "platform/core/WinTypes.h"
#include "platform/loop/Msg.h"

constexpr DWORD WS_EX_LAYERED = 0x00080000;
constexpr DWORD LWA_COLORKEY = 0x1;
constexpr DWORD LWA_ALPHA = 0x2;

// With LWA_ALPHA the window's opacity becomes alpha; a colour key is not supported and is ignored.
// FALSE for a window that is not layered or does not exist.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);
// The opacity of a layered window (255 when none was set); FALSE for any other window.
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags);
