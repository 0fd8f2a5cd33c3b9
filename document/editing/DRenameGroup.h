#pragma once
// "Rename Group": the group's current name shown, the new one entered.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DRenameGroup : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RENAME_GROUP;

    explicit DRenameGroup(CWnd* parent = nullptr);

    CString m_strCurrent;
    CString m_strNew;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // An empty new name is refused and the dialog stays open.
    void OnOK() override;
};
