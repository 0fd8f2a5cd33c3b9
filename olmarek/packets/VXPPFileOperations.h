#pragma once
// Opens the job at the path (operation 1), saves the job (2) or saves it to the path (3).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXPPFileOperations : public VXPacket
{
    DECLARE_SERIAL(VXPPFileOperations)
public:
    VXPPFileOperations() = default;

    void Serialize(CArchive& ar) override;

    LONG m_operation = 0;
    CString m_path;
};
