#pragma once
// Cursors as windows load and set them. The program's cursor resources are registered once each
// with the pointer shape that is their picture, for example
//     static const platform::CursorRegistration boxCursor(5369, platform::Pointer::Box);
// A program cursor's handle is its resource id (at most 0xFFFF); a system cursor's is its system
// number above that range, so the two never meet. Setting a cursor shows its shape.
#include "platform/ui/Pointer.h"
#include "platform/ui/ResourceHandles.h"

#include <cstdint>
#include <optional>

// The system cursors, by their system numbers, as CWinApp::LoadStandardCursor takes them.
inline const LPCTSTR IDC_ARROW = reinterpret_cast<LPCTSTR>(std::uintptr_t(32512));
inline const LPCTSTR IDC_CROSS = reinterpret_cast<LPCTSTR>(std::uintptr_t(32515));
inline const LPCTSTR IDC_SIZEALL = reinterpret_cast<LPCTSTR>(std::uintptr_t(32646)); // four-way arrows

namespace platform {

class CursorResources {
public:
    static void Register(UINT id, Pointer picture);
    // The handle of the registered cursor; null for an id no cursor is registered under.
    static HCURSOR Load(UINT id);
    // The handle of the system cursor; null for a name that is none.
    static HCURSOR LoadSystem(LPCTSTR name);
    // The shape the cursor shows; none for null and for a handle no load gave.
    static std::optional<Pointer> ShapeOf(HCURSOR cursor);
};

struct CursorRegistration {
    CursorRegistration(UINT id, Pointer picture) { CursorResources::Register(id, picture); }
};

} // namespace platform

// Shows the cursor's shape from now on and returns the cursor shown before. Null, or a handle no
// load gave, leaves the shape as it is.
HCURSOR SetCursor(HCURSOR cursor);
// The cursor last set, while its shape is still the one shown (a window may set a shape of its
// own); null otherwise.
HCURSOR GetCursor();
