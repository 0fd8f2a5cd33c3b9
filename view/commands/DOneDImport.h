#pragma once
// "1-D Data Import": which columns of a comma-separated file hold the labels and the values, whether
// its first line is skipped, and the data set's name; the file's lines are listed as a preview.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class DOneDImport : public CDialog
{
public:
    enum { IDD = IDD_ONE_D_IMPORT };
    explicit DOneDImport(CWnd* parent = nullptr);

    CString m_strPath;
    BOOL m_bSkipFirstLine = FALSE;
    int m_nLabelColumn = 0;
    int m_nDataColumn = 0;
    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CListBox m_preview;
};
