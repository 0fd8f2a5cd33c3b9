/*
 * Registers the layout of a small dialog with three check boxes and binds each box to a public
 * BOOL, so a caller reads the choices from the object after OK. The base start-up loads the boxes
 * from the members, then the texts are translated.
 */
#include "reports/DRepFormatDupe.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration formatCopyDialog([] {
    return platform::DialogTemplate(DRepFormatDupe::IDD, "Format Copy", CRect(0, 0, 160, 90))
        .Check(IDC_FORMAT_COPY_COLOR, "Apply Cell Color")
        .Check(IDC_FORMAT_COPY_FONTS, "Apply Fonts")
        .Check(IDC_FORMAT_COPY_PRECISION, "Apply Precision")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRepFormatDupe::DRepFormatDupe(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DRepFormatDupe::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// Runs both ways: members to boxes at start-up, boxes to members on OK. Cancel saves nothing, so
// the flags keep their earlier values.
void DRepFormatDupe::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_FORMAT_COPY_COLOR, m_bApplyColor);
    DDX_Check(dx, IDC_FORMAT_COPY_FONTS, m_bApplyFonts);
    DDX_Check(dx, IDC_FORMAT_COPY_PRECISION, m_bApplyPrecision);
}
