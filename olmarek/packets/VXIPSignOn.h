#pragma once
// The main program's greeting to a connected interface program: the instrument's index, collection,
// type code, full label and the handle of the program's main window.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPSignOn : public VXPacket
{
    DECLARE_SERIAL(VXIPSignOn)
public:
    VXIPSignOn() = default;

    void Serialize(CArchive& ar) override;

    WORD m_instrumentIndex = 0;
    CString m_collection;
    WORD m_typeCode = 0;
    CString m_label;
    ULONGLONG m_mainWindow = 0;
};
