#pragma once
// "Points From Surface": the name of the point group, whether every row of points makes a group of
// its own, and the prefix of the point names.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPointsFromSurf : public CDialog
{
public:
    static constexpr UINT IDD = IDD_POINTS_FROM_SURF;
    static constexpr UINT kGroupName = 4308;
    static constexpr UINT kOneGroup = 4876;
    static constexpr UINT kGroupPerRow = 4877;
    static constexpr UINT kPointPrefix = 4324;

    explicit DPointsFromSurf(CWnd* parent = nullptr);

    CString m_groupName = "SurfPts";
    // 0: all points in one group; 1: each row in a group of its own.
    int m_grouping = 1;
    CString m_pointPrefix = "s";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
