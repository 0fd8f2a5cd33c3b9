#pragma once
// A memory file that stores itself in an archive: its byte count (32-bit), then its bytes.
#include "platform/core/CMemFile.h"

class CMemFileSer : public CMemFile
{
    DECLARE_SERIAL(CMemFileSer)
public:
    // The growth step of the framework's memory file; this one grows as it needs to.
    explicit CMemFileSer(UINT growBytes = 1024);

    // Stores the whole content; loading replaces it and rewinds to the start.
    void Serialize(CArchive& ar) override;
};

CArchive& operator<<(CArchive& ar, CMemFileSer& file);
CArchive& operator>>(CArchive& ar, CMemFileSer& file);
