#pragma once
// "Pipe Segment Properties": a tube's inner and outer diameter and the region along its axis where
// it may be cut. No checks are made.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPipeSegmentProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PIPE_SEGMENT_PROPERTIES;

    explicit DPipeSegmentProperties(CWnd* parent = nullptr);

    double m_inner = 0.0;
    double m_outer = 0.0;
    double m_begin = 0.0;
    double m_end = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
