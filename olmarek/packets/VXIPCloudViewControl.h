#pragma once
// A command for the point-cloud viewer of a scanner's interface program: its code (0 clear, 1 load a
// cloud file, 2 save the cloud to a file, 3 send the cloud to the job, 4 set the filter), a text (the
// file path or the cloud name), the filter value and the save-as-ASCII flag.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPCloudViewControl : public VXPacket
{
    DECLARE_SERIAL(VXIPCloudViewControl)
public:
    enum Command : LONG { kClear = 0, kLoadFile = 1, kSaveFile = 2, kSendCloud = 3, kSetFilter = 4 };

    VXIPCloudViewControl() = default;
    explicit VXIPCloudViewControl(LONG command) : m_command(command) {}

    void Serialize(CArchive& ar) override;

    LONG m_command = kClear;
    CString m_text;
    double m_filter = 0.0;
    LONG m_ascii = 0;
};
