#pragma once
// Saves or loads the interface program's whole configuration: the file path and the action
// ("SAVE_ENTIRE" or "LOAD_ENTIRE").
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPInstConfigurationControl : public VXPacket
{
    DECLARE_SERIAL(VXIPInstConfigurationControl)
public:
    VXIPInstConfigurationControl() = default;

    void Serialize(CArchive& ar) override;

    CString m_path;
    CString m_action;
};
