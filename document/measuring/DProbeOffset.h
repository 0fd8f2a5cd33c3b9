/*
 * Carries the number in a public member that starts at 0.0, for the caller to read after OK.
 */
#pragma once
// "Probe Offset": one probe offset value.
#include "platform/ui/CDialog.h"

class DProbeOffset : public CDialog
{
public:
    static constexpr UINT IDD = 475;
    static constexpr UINT kOffset = 4308;

    explicit DProbeOffset(CWnd* parent = nullptr);

    double m_offset = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
