#pragma once
// "String List Properties": a list argument's texts, one line each, added from the entry field and
// deleted by their line.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPStringListDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_STRING_LIST;

    explicit DMPStringListDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    // Appends a non-empty entry and clears the field; an empty one does nothing.
    void OnAdd();
    // Removes the selected line's text; nothing without a selection.
    void OnDelete();

    CStringArray m_values;
    CString m_entry;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void FillList();
};
