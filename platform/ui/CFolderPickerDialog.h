#pragma once
// The folder chooser, answered by the UI host.
#include "platform/ui/CDialog.h"

class CFolderPickerDialog : public CDialog {
public:
    explicit CFolderPickerDialog(LPCTSTR folder = nullptr, DWORD flags = 0, CWnd* parent = nullptr, DWORD size = 0);

    CString m_strTitle;

    INT_PTR DoModal() override;
    CString GetPathName() const { return m_folder; }
    CString GetFolderPath() const { return m_folder; }

private:
    CString m_initial;
    CString m_folder;
};
