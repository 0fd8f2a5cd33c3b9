#pragma once
// Accelerator tables: key combinations that give commands, by resource id, as the resource script
// listed them. A translation unit registers its table once, for example
//     static const platform::AcceleratorRegistration frameKeys(99, {
//         {FVIRTKEY | FCONTROL, 'O', 57601}, {FVIRTKEY, VK_F5, 33501}});
// and a frame that loads the table translates the key messages it sees into WM_COMMAND.
#include "platform/core/CString.h"

#include <vector>

struct MSG;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL {
    BYTE fVirt = FVIRTKEY;
    WORD key = 0;
    WORD cmd = 0;
};

namespace platform {

using AcceleratorTable = std::vector<ACCEL>;

class AcceleratorTables {
public:
    static void Register(UINT id, AcceleratorTable table);
    // Null when no table of that id is registered.
    static const AcceleratorTable* Find(UINT id);
};

struct AcceleratorRegistration {
    AcceleratorRegistration(UINT id, AcceleratorTable table) { AcceleratorTables::Register(id, std::move(table)); }
};

// The command of a key-down message (WM_KEYDOWN, or WM_SYSKEYDOWN while Alt is held) under the
// modifier keys held now; 0 when the table has none. Shift, Ctrl and Alt must match exactly.
WORD FindAccelerator(const AcceleratorTable& table, const MSG& msg);
// The command of the virtual key with exactly the held modifiers (FSHIFT, FCONTROL, FALT); 0 for none.
WORD FindAccelerator(const AcceleratorTable& table, UINT key, BYTE held);

// The key combination as menus show it ("Ctrl+Shift+Tab", "Alt+F", "PageDown").
CString AcceleratorText(const ACCEL& accel);
// The key combination of such a text (modifiers in any order, letters in either case); false for a
// text that names no key.
bool ParseAcceleratorText(const CString& text, ACCEL& accel);

} // namespace platform
