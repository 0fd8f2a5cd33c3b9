#pragma once
// "Quick MP Assignment": one quick plan binding and its slot number (1 to 10); the caller sets both
// before and reads them after OK.
#include "plans/QuickMP.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DQuickMPAssignment : public CDialog
{
public:
    static constexpr UINT IDD = IDD_QUICK_MP_ASSIGNMENT;

    explicit DQuickMPAssignment(CWnd* parent = nullptr);

    int m_nSlot = 1;
    QuickMP m_binding;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Shows the controls of an embedded plan or those of a plan file.
    void ShowLocation(bool embedded);
    void OnEmbeddedMP() { ShowLocation(true); }
    void OnExternalFile() { ShowLocation(false); }
    void OnBrowse();
    CString ItemText(int id) const;
};
