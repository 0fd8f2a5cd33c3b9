#pragma once
// The job's fit profiles in a list (name, geometry kind, offset in the display unit); a chosen
// profile can be deleted.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"

class GFitProfileWrapper;

class DGFitProfiles : public CDialog
{
public:
    DGFitProfiles(GFitProfileWrapper& profiles, double unitFactor, const CString& unitLabel, CWnd* parent = nullptr);

    void Run();

    enum ControlId { IDC_PROFILE_LIST = 1111, IDC_DELETE_PROFILE = 1112 };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void FillList();
    void OnDelete();
    void UpdateDeleteButton();

    GFitProfileWrapper& m_profiles;
    double m_unitFactor;
    CString m_unitLabel;
    CListBox m_list;
};
