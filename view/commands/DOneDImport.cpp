#include "view/commands/DOneDImport.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration oneDImportDialog([] {
    return platform::DialogTemplate(DOneDImport::IDD, "1-D Data Import", CRect(0, 0, 300, 240))
        .Check(IDC_ONE_D_SKIP_FIRST_LINE, "Skip First Line")
        .Static(-1, "Column number for item lables:")
        .Edit(IDC_ONE_D_LABEL_COLUMN)
        .Static(-1, "Column number for data:")
        .Edit(IDC_ONE_D_DATA_COLUMN)
        .Static(-1, "Data Set Name:")
        .Edit(IDC_ONE_D_NAME)
        .List(IDC_ONE_D_PREVIEW, 0)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DOneDImport::DOneDImport(CWnd* parent) : CDialog(IDD, parent) {}

void DOneDImport::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ONE_D_PREVIEW, m_preview);
    DDX_Check(dx, IDC_ONE_D_SKIP_FIRST_LINE, m_bSkipFirstLine);
    DDX_Text(dx, IDC_ONE_D_LABEL_COLUMN, m_nLabelColumn);
    DDX_Text(dx, IDC_ONE_D_DATA_COLUMN, m_nDataColumn);
    DDX_Text(dx, IDC_ONE_D_NAME, m_strName);
}

BOOL DOneDImport::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_preview.SetHorizontalExtent(400);
    CStdioFile file;
    if (file.Open(m_strPath, CFile::modeRead | CFile::typeText)) {
        CString line;
        while (file.ReadString(line))
            m_preview.AddString(line);
    }
    return TRUE;
}
