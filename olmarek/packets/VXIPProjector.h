#pragma once
// What a laser projector is to draw: polylines and texts, lengths in inches. Sent to the projector's
// interface program, which answers with one when it has taken the list. A sender lends its items
// (Lend, then Release before the items go); a received packet owns the items it read.
#include "olmarek/BKWObArray.h"
#include "olmarek/ProjectorCommandItem.h"
#include "olmarek/packets/VXPacket.h"

class VXIPProjector : public VXPacket
{
    DECLARE_SERIAL(VXIPProjector)
public:
    VXIPProjector() = default;
    ~VXIPProjector() override;
    VXIPProjector(const VXIPProjector&) = delete;
    VXIPProjector& operator=(const VXIPProjector&) = delete;

    // Holds the caller's items, not copies; the caller keeps owning them.
    void Lend(const BKWObArray<ProjectorCommandItem>& items);
    // Lets go of lent items without deleting them.
    void Release();

    // The record: version BYTE 0, then the items as an object array.
    void Serialize(CArchive& ar) override;

    BKWObArray<ProjectorCommandItem> m_items;

private:
    bool m_lent = false;
};
