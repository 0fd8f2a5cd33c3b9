#pragma once
// Asks the current 3-D view to fit (mode 1), take a named preset view (2), redraw (3) or refresh the job's
// views (4).
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXPPViewControl : public VXPacket
{
    DECLARE_SERIAL(VXPPViewControl)
public:
    VXPPViewControl() = default;

    void Serialize(CArchive& ar) override;

    LONG m_mode = 0;
    CString m_viewName;
    LONG m_flag = 0;
};
