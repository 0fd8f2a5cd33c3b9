#pragma once
// The user-interaction level a job keeps and hands to interface programs: 0 normal (manual),
// 1 automatic, 2 silent (no interaction where possible).
#include "olmarek/packets/VXPacket.h"

class VXIPUserInteractionMode : public VXPacket
{
    DECLARE_SERIAL(VXIPUserInteractionMode)
public:
    enum Mode { manual = 0, automatic = 1, silent = 2 };

    VXIPUserInteractionMode() = default;

    // Version byte 0 (ignored), the mode.
    void Serialize(CArchive& ar) override;

    LONG m_mode = manual;
};
