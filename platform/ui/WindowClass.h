#pragma once
// Window classes: the class style, pointer, background and icon that the windows created with a
// class's name share. A class registered here is found again by its name; a window keeps the name
// it was created with, and the host shows it as its class says.
#include "platform/core/CString.h"
#include "platform/ui/Pointer.h"

#include <optional>

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001; // a change of height redraws the whole window
constexpr UINT CS_HREDRAW = 0x0002; // a change of width redraws the whole window
constexpr UINT CS_DBLCLKS = 0x0008; // the window hears double clicks

namespace platform {

struct WindowClass {
    UINT style = 0;
    Pointer pointer = Pointer::Arrow;
    // The colour the background is erased with before painting; none: the window paints it all.
    std::optional<COLORREF> background;
    // The icon resource; 0 for none.
    UINT icon = 0;
};

// The class of that name; null for a name never registered.
const WindowClass* FindWindowClass(const CString& name);

} // namespace platform

// Registers a class with these values and gives its name, which lives as long as the program; the
// same values give the same class.
LPCTSTR AfxRegisterWndClass(UINT classStyle, platform::Pointer pointer = platform::Pointer::Arrow,
                            std::optional<COLORREF> background = std::nullopt, UINT icon = 0);
