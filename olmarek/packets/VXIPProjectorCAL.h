#pragma once
// The tools a laser projector is to align with, points in inches. A sender lends its tools (Lend,
// then Release before the tools go); a received packet owns the tools it read.
#include "olmarek/BKWObArray.h"
#include "olmarek/ProjectorToolCal.h"
#include "olmarek/packets/VXPacket.h"

class VXIPProjectorCAL : public VXPacket
{
    DECLARE_SERIAL(VXIPProjectorCAL)
public:
    VXIPProjectorCAL() = default;
    ~VXIPProjectorCAL() override;
    VXIPProjectorCAL(const VXIPProjectorCAL&) = delete;
    VXIPProjectorCAL& operator=(const VXIPProjectorCAL&) = delete;

    // Holds the caller's tools, not copies; the caller keeps owning them.
    void Lend(const BKWObArray<ProjectorToolCal>& tools);
    // Lets go of lent tools without deleting them.
    void Release();

    // The record: version BYTE 0, then the tools as an object array.
    void Serialize(CArchive& ar) override;

    BKWObArray<ProjectorToolCal> m_tools;

private:
    bool m_lent = false;
};
