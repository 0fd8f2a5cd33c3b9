#pragma once
// "Make Points From Surface": the base name of the point groups, the U and V divisions of the grid
// laid over each face (1 to 100 each) and whether each grid line becomes a group of its own.
#include "platform/ui/CDialog.h"

class DPointsFromSurface : public CDialog
{
public:
    static constexpr UINT IDD = 477;
    static constexpr UINT kGroupName = 4700;
    static constexpr UINT kUDivisions = 5259;
    static constexpr UINT kVDivisions = 5282;
    static constexpr UINT kSeparateGroups = 4109;

    explicit DPointsFromSurface(CWnd* parent = nullptr);

    CString m_groupName;
    int m_u = 5;
    int m_v = 5;
    int m_separateGroups = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
