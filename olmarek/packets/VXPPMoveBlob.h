#pragma once
// Places the named object of the active collection: at the transform (mode 1), the transform times its
// placement (2), or its placement times the transform (3); lengths in inches.
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class VXPPMoveBlob : public VXPacket
{
    DECLARE_SERIAL(VXPPMoveBlob)
public:
    VXPPMoveBlob() = default;

    void Serialize(CArchive& ar) override;

    CString m_name;
    LONG m_mode = 0;
    Transform m_transform;
};
