#pragma once
// "Autocorrespond Points": the tolerance of matching two point groups and the name of the group that
// receives copies of the matched points.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAutoCorrespondGroups : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUTO_CORRESPOND_GROUPS;

    explicit DAutoCorrespondGroups(CWnd* parent = nullptr);

    double m_tolerance = 0.0;
    CString m_groupName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
