#pragma once
// The text of a fit or query an interface program made: the first line names it, the others are its
// report.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/Arrays.h"

class VXIPFitQueryBlock : public VXPacket
{
    DECLARE_SERIAL(VXIPFitQueryBlock)
public:
    VXIPFitQueryBlock() = default;

    void Serialize(CArchive& ar) override;

    CStringArray m_lines;
};
