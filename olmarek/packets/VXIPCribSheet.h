#pragma once
// A crib sheet step between the program and its interface program: the point's collection, group and
// point names, the measurement mode, the note lines, the step's index in its sheet, the sheet's number and
// the measure-now flag (1: measure it now; 0: make it the current step only).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"
#include "platform/core/Arrays.h"

class VXIPCribSheet : public VXPacket
{
    DECLARE_SERIAL(VXIPCribSheet)
public:
    VXIPCribSheet() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    CString m_target;
    CString m_mode;
    CStringArray m_notes;
    LONG m_index = 0;
    LONG m_sheet = 0;
    LONG m_measureNow = 0;
};
