#include "instruments/dialogs/DMultiMeasureOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration optionsDialog([] {
    return platform::DialogTemplate(DMultiMeasureOptions::IDD, "Multi-Measure Options", CRect(0, 0, 220, 120))
        .Static(-1, "Results Vector Group Name:")
        .Edit(IDC_MM_RESULT_NAME)
        .Group("Result Vector Direction")
        .Radio(IDC_MM_ACTUAL_TO_NOMINAL, "From Actual to Nominal", WS_GROUP)
        .Radio(IDC_MM_NOMINAL_TO_ACTUAL, "From Nominal to Actual")
        .EndGroup()
        .Check(IDC_MM_PROJECT, "Project actual point onto design normal vector")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DMultiMeasureOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DMultiMeasureOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MM_RESULT_NAME, m_strResultName);
    DDX_Radio(dx, IDC_MM_ACTUAL_TO_NOMINAL, m_nDirection);
    DDX_Check(dx, IDC_MM_PROJECT, m_bProject);
}
