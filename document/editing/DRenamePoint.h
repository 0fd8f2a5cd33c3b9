#pragma once
// "Rename Point": the point's current collection, group and name beside the new ones.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DRenamePoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RENAME_POINT;

    explicit DRenamePoint(CWnd* parent = nullptr);

    CString m_strCurrentGroup, m_strNewGroup;
    CString m_strCurrentPoint, m_strNewPoint;
    CString m_strCurrentCollection, m_strNewCollection;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
