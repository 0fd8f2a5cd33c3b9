#pragma once
// "Points from Surface Holes": the group that receives hole centres, the range of hole diameters
// looked for and the tolerance within which an edge loop must be a circle, in the job's unit.
#include "platform/ui/CDialog.h"

class DPointsFromSurfaceArcs : public CDialog
{
public:
    static constexpr UINT IDD = 180;
    static constexpr UINT kOutputGroup = 4490;
    static constexpr UINT kMinDiameter = 4668;
    static constexpr UINT kMaxDiameter = 4641;
    static constexpr UINT kTolerance = 5237;
    static constexpr UINT kOutputGroupLabel = 5114;

    explicit DPointsFromSurfaceArcs(CWnd* parent = nullptr);

    CString m_outputGroup;
    double m_minDiameter = 0.1;
    double m_maxDiameter = 1.0;
    double m_tolerance = 0.001;
    // 1 for circles: no output group, and the caption says so.
    int m_circlesMode = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
