/*
 * Stores a modifier kind as a version byte and a 16-bit word, and maps it to plain text, a symbol
 * font character or the engine's code. The three mappings share m_kind as their key.
 */
#include "gdt/MCM.h"

#include "gdt/GDTSymbolFont.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MCM, CObject, 0)

void MCM::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << WORD(m_kind);
    } else {
        // The version is read to step past it; its value selects nothing.
        BYTE version;
        WORD kind;
        ar >> version >> kind;
        m_kind = kind;
    }
}

CString MCM::GetText() const
{
    switch (m_kind) {
    case 1:
        return "(M)";
    case 2:
        return "(L)";
    case 4:
        return "(R)";
    default:
        return "";
    }
}

CString MCM::GetSymbolText() const
{
    int code = 0;
    switch (m_kind) {
    case 1:
        code = 246;
        break;
    case 2:
        code = 249;
        break;
    case 4:
        code = 245;
        break;
    default:
        return "";
    }
    return GDTSymbolChar(code);
}

int MCM::GetEngineCode() const
{
    switch (m_kind) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    // Kind 3 ends here too: the engine's 3 belongs to kind 4.
    default:
        return 0;
    }
}
