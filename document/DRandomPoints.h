#pragma once
// "Random Point Generator": how many points, the box they fall in (working frame) and the name of
// the point group or cloud that receives them.
#include "platform/ui/CDialog.h"

class CTDoc;

class DRandomPoints : public CDialog
{
public:
    static constexpr UINT IDD = 483;
    static constexpr UINT kCount = 4308;
    static constexpr UINT kXMin = 4309, kXMax = 4310, kYMin = 4311, kYMax = 4312, kZMin = 4313, kZMax = 4314;
    static constexpr UINT kGroup = 4315;
    // Construct > Point(s) > Layout > Random Points and Construct > Point Cloud > Random Data.
    static constexpr UINT kRandomPointsCommand = 34690;
    static constexpr UINT kRandomDataCommand = 34691;

    // The box starts at 150 by 100 by 2 inches in the job's length unit.
    explicit DRandomPoints(const CTDoc& doc, CWnd* parent = nullptr);

    // Random points into the point group named in the dialog (found or made in the active
    // collection), offered a name no group has.
    static void RunPointsCommand(CTDoc& doc);
    // The same into a cloud, 10000 points offered.
    static void RunCloudCommand(CTDoc& doc);

    int m_count = 100;
    double m_xMin = 0.0, m_xMax = 0.0;
    double m_yMin = 0.0, m_yMax = 0.0;
    double m_zMin = 0.0, m_zMax = 0.0;
    CString m_strGroup;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // An empty name is refused; the numbers are not checked.
    void OnOK() override;
};
