#pragma once
// Virtual keys of the keyboard beyond those the dialogs handle: letters and digits are their
// upper-case characters ('A', '1'), the rest have numbers of their own.
#include "platform/ui/WinMessages.h"

constexpr UINT VK_MENU = 0x12; // Alt
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_F3 = 0x72;
constexpr UINT VK_F4 = 0x73;
constexpr UINT VK_F6 = 0x75;
constexpr UINT VK_F7 = 0x76;
constexpr UINT VK_F8 = 0x77;
constexpr UINT VK_F10 = 0x79;
constexpr UINT VK_F11 = 0x7A;
constexpr UINT VK_F12 = 0x7B;

// The context-code bit of a key message: Alt was held (WM_SYSKEYDOWN).
constexpr LPARAM KF_ALTDOWN_LPARAM = 0x20000000;
// The previous-state bit of a key message: the key was already down (a held key's repeats).
constexpr LPARAM KF_REPEAT_LPARAM = 0x40000000;
