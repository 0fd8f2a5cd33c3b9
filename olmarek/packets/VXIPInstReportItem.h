#pragma once
// A report of the interface program for the logs: a title and its lines.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/Arrays.h"

class VXIPInstReportItem : public VXPacket
{
    DECLARE_SERIAL(VXIPInstReportItem)
public:
    VXIPInstReportItem() = default;

    void Serialize(CArchive& ar) override;

    CString m_title;
    CStringArray m_lines;
};
