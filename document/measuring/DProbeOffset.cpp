/*
 * Asks the operator for one number in a modal dialog and returns it as a double. The template
 * registered during static initialisation supplies the controls, the data exchange moves the
 * number between the edit box and the member, and the document's method runs the dialog.
 */
#include "document/measuring/DProbeOffset.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration probeOffsetDialog([] {
    return platform::DialogTemplate(DProbeOffset::IDD, "Probe Offset", CRect(0, 0, 160, 60))
        .Static(-1, "Probe Offset Value")
        .Edit(DProbeOffset::kOffset)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DProbeOffset::DProbeOffset(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DProbeOffset::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DProbeOffset::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, kOffset, m_offset);
    DDV_MinMaxDouble(dx, m_offset, 0.0, 1e9);
}

double CTDoc::AskProbeOffset()
{
    DProbeOffset dialog;
    DlgFontCode::PreModalWithFont(&dialog, DProbeOffset::IDD);
    // Cancelling gives -1.0, which cannot be mistaken for an entry because the exchange accepts
    // just 0.0 to 1e9.
    return dialog.DoModal() == IDOK ? dialog.m_offset : -1.0;
}
