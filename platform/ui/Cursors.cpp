/*
 * Turns cursor resource ids and system cursor numbers into handles, and handles back into the
 * pointer shapes to show. Registration fills one map, loading consults it, and ShapeOf undoes both
 * kinds of handle for SetCursor and GetCursor. A program cursor has to be registered before it is
 * loaded.
 */
#include "platform/ui/Cursors.h"

#include <map>

namespace platform {

namespace {

// System cursor handles lie above the 16-bit range of resource ids.
constexpr std::uintptr_t kSystemCursor = 0x10000;

std::map<UINT, Pointer>& ProgramCursors()
{
    // Built on first use, so registrations made by static constructors in other translation units
    // find the map ready.
    static std::map<UINT, Pointer> cursors;
    return cursors;
}

std::optional<Pointer> SystemShape(std::uintptr_t number)
{
    switch (number) {
    case 32512: return Pointer::Arrow;
    case 32515: return Pointer::Cross;
    case 32646: return Pointer::Move;
    default: return std::nullopt;
    }
}

HCURSOR g_cursor = nullptr;

} // namespace

void CursorResources::Register(UINT id, Pointer picture) { ProgramCursors()[id] = picture; }

HCURSOR CursorResources::Load(UINT id)
{
    if (id == 0 || id >= kSystemCursor || !ProgramCursors().contains(id))
        return nullptr;
    return reinterpret_cast<HCURSOR>(std::uintptr_t(id));
}

HCURSOR CursorResources::LoadSystem(LPCTSTR name)
{
    const auto number = reinterpret_cast<std::uintptr_t>(name);
    // IDC_CROSS, 32515, becomes 65536 + 32515 = 98051; ShapeOf subtracts the same offset.
    return SystemShape(number) ? reinterpret_cast<HCURSOR>(kSystemCursor + number) : nullptr;
}

std::optional<Pointer> CursorResources::ShapeOf(HCURSOR cursor)
{
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    if (value > kSystemCursor)
        return SystemShape(value - kSystemCursor);
    auto found = ProgramCursors().find(UINT(value));
    if (value == 0 || found == ProgramCursors().end())
        return std::nullopt;
    return found->second;
}

} // namespace platform

HCURSOR SetCursor(HCURSOR cursor)
{
    // Read before SetPointer, because GetCursor compares the remembered handle with the shape now
    // shown.
    HCURSOR previous = GetCursor();
    if (auto shape = platform::CursorResources::ShapeOf(cursor)) {
        platform::SetPointer(*shape);
        platform::g_cursor = cursor;
    }
    return previous;
}

HCURSOR GetCursor()
{
    auto shape = platform::CursorResources::ShapeOf(platform::g_cursor);
    return shape && *shape == platform::GetPointer() ? platform::g_cursor : nullptr;
}
