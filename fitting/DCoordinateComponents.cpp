/*
 * Registers the dialog's template and carries three numbers between the public members and the
 * edit boxes. The members may be set before the dialog is shown, and they hold the typed values
 * once the exchange has read the boxes back.
 */
#include "fitting/DCoordinateComponents.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration componentsDialog([] {
    return platform::DialogTemplate(DCoordinateComponents::IDD, "Fit Frame to Coordinate Components",
                                    CRect(0, 0, 220, 100))
        .Static(-1, "Known X Value")
        .Edit(IDC_KNOWN_X)
        .Static(-1, "Known Y Value")
        .Edit(IDC_KNOWN_Y)
        .Static(-1, "Known Z Value")
        .Edit(IDC_KNOWN_Z)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCoordinateComponents::DCoordinateComponents(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DCoordinateComponents::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCoordinateComponents::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Each call works both ways: dx decides whether the member fills the box or the box's number
    // replaces the member.
    DDX_TextDouble(dx, IDC_KNOWN_X, m_knownX);
    DDX_TextDouble(dx, IDC_KNOWN_Y, m_knownY);
    DDX_TextDouble(dx, IDC_KNOWN_Z, m_knownZ);
}
