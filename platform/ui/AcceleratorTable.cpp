/*
 * Keeps accelerator tables by resource id, finds the command for a key combination, and converts
 * combinations to and from menu text. The lookup for a key message packs the modifiers held at the
 * time of the call into the FSHIFT, FCONTROL and FALT bits and leaves the search to the lookup by
 * key. Formatting and parsing both take key names from KeyName.
 */
#include "platform/ui/AcceleratorTable.h"

#include "platform/core/CString.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WinSystem.h"

#include <cctype>
#include <map>

namespace platform {

namespace {

std::map<UINT, AcceleratorTable>& Tables()
{
    // Built on first use, because registrations are static objects of other translation units and
    // may run before this one's globals are initialised.
    static std::map<UINT, AcceleratorTable> tables;
    return tables;
}

CString KeyName(WORD key)
{
    switch (key) {
    case VK_BACK: return "Backspace";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PageUp";
    case VK_NEXT: return "PageDown";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Insert";
    case VK_DELETE: return "Delete";
    default: break;
    }
    CString name;
    // Function keys count from VK_F1, so VK_F5 gives "F5". Any other key without a name of its own
    // becomes the character of its code, such as 'O'.
    if (key >= VK_F1 && key <= VK_F12)
        name.Format("F%d", key - VK_F1 + 1);
    else
        name = CString(char(key));
    return name;
}

} // namespace

// A second registration under the same id replaces the first table.
void AcceleratorTables::Register(UINT id, AcceleratorTable table) { Tables()[id] = std::move(table); }

const AcceleratorTable* AcceleratorTables::Find(UINT id)
{
    auto it = Tables().find(id);
    return it == Tables().end() ? nullptr : &it->second;
}

WORD FindAccelerator(const AcceleratorTable& table, const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return 0;
    BYTE held = 0;
    // GetKeyState returns a negative value while the key is down.
    if (GetKeyState(VK_SHIFT) < 0)
        held |= FSHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        held |= FCONTROL;
    if (msg.message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0)
        held |= FALT;
    return FindAccelerator(table, UINT(msg.wParam), held);
}

WORD FindAccelerator(const AcceleratorTable& table, UINT key, BYTE held)
{
    // The modifiers are compared as a whole, so Ctrl+Shift+O does not trigger an entry for Ctrl+O.
    // Of two equal entries the first wins, and entries without FVIRTKEY are skipped.
    for (const ACCEL& accel : table)
        if ((accel.fVirt & FVIRTKEY) && accel.key == key && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == held)
            return accel.cmd;
    return 0;
}

CString AcceleratorText(const ACCEL& accel)
{
    CString text;
    if (accel.fVirt & FCONTROL)
        text += "Ctrl+";
    if (accel.fVirt & FALT)
        text += "Alt+";
    if (accel.fVirt & FSHIFT)
        text += "Shift+";
    return text + KeyName(accel.key);
}

bool ParseAcceleratorText(const CString& text, ACCEL& accel)
{
    // Results are collected in a local, so the caller's accel stays unchanged whenever false is
    // returned. It starts with FVIRTKEY set.
    ACCEL parsed;
    CString rest = text;
    rest.Trim();
    for (;;) {
        // Each pass takes one modifier off the front: "ctrl+Shift+tab" leaves "Shift+tab", then
        // "tab". Searching from index 1 keeps a leading plus from counting as a separator.
        const int plus = rest.Find('+', 1);
        if (plus < 0)
            break;
        CString modifier = rest.Left(plus);
        modifier.Trim();
        if (modifier.CompareNoCase("Ctrl") == 0)
            parsed.fVirt |= FCONTROL;
        else if (modifier.CompareNoCase("Alt") == 0)
            parsed.fVirt |= FALT;
        else if (modifier.CompareNoCase("Shift") == 0)
            parsed.fVirt |= FSHIFT;
        else
            return false;
        rest = rest.Mid(plus + 1);
        rest.Trim();
    }
    // A single character must be a letter or digit, and its upper-case code is the key. "Ctrl+"
    // leaves an empty rest, which matches no key name and fails below.
    if (rest.GetLength() == 1) {
        const char key = char(std::toupper(static_cast<unsigned char>(rest[0])));
        if (!std::isalnum(static_cast<unsigned char>(key)))
            return false;
        parsed.key = WORD(key);
    } else {
        for (WORD key = 1; key < 0x100 && !parsed.key; ++key)
            if (!std::isalnum(key) && KeyName(key).CompareNoCase(rest) == 0 && KeyName(key).GetLength() > 1)
                parsed.key = key;
        if (!parsed.key)
            return false;
    }
    accel = parsed;
    return true;
}

} // namespace platform
