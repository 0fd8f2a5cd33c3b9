#pragma once
// "Possible Conflict!": a point of that name exists. Every answer ends the dialog with OK and its
// choice: 0 Replace, 1 Replace All, 2 Skip, 3 Skip All, 4 Abort.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPointExists : public CDialog
{
public:
    static constexpr UINT IDD = IDD_POINT_EXISTS;
    enum Choice { kReplace = 0, kReplaceAll = 1, kSkip = 2, kSkipAll = 3, kAbort = 4 };

    explicit DPointExists(CWnd* parent = nullptr);

    CString m_strLine1;
    CString m_strLine2;
    int m_nChoice = kReplace;

protected:
    BOOL OnInitDialog() override;
    // Escape or the close box: nothing is replaced.
    void OnCancel() override;

private:
    void Choose(int choice);
};
