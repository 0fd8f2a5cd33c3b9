#pragma once
// "Random Point Generator": how many points, the box they fall in (working frame) and the name of
// the point group or cloud that receives them.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DRandomPoints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RANDOM_POINTS;

    // The box starts at 150 by 100 by 2 inches in the job's length unit.
    explicit DRandomPoints(const CTDoc& doc, CWnd* parent = nullptr);

    // Random points into the point group named in the dialog (found or made in the active
    // collection), offered a name no group has. False when cancelled or no point was asked for.
    static bool RunPointsCommand(CTDoc& doc);
    // The same into a cloud, offered a name no cloud has.
    static bool RunCloudCommand(CTDoc& doc);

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
