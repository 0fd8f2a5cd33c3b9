#pragma once
// "Edit Text": lines of text edited as one multi-line text; the caller fills the lines before and
// reads them after OK.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPMultiLineEditDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_MULTILINE_EDIT;

    explicit DMPMultiLineEditDlg(CWnd* parent = nullptr);

    CStringArray m_lines;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    MultiLineEdit m_edit;
};
