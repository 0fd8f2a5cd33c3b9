/*
 * Offers six locate methods as radio buttons and keeps the choice in the static s_method, so the
 * next prompt opens with the previous choice marked. The dialog does not locate anything; its
 * result is the stored method. The window rectangle is saved on destruction and restored on
 * opening under the same key.
 */
#include "instruments/dialogs/DLocateInstrumentPrompt.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The radio order must follow enum Method, because DDX_Radio exchanges the zero-based position
// within the group: "Best-Fit" is the third button and gives 2, kBestFit.
const platform::DialogRegistration promptDialog([] {
    return platform::DialogTemplate(DLocateInstrumentPrompt::IDD, "Locate Instrument", CRect(0, 0, 170, 130))
        .Group("Method")
        .Radio(IDC_LOCATE_METHOD_NOMINALS, "Measure Nominal Points")
        .Radio(IDC_LOCATE_METHOD_QUICK_ALIGN, "Quick Align to CAD")
        .Radio(IDC_LOCATE_METHOD_BEST_FIT, "Best-Fit")
        .Radio(IDC_LOCATE_METHOD_PLANE_LINE_POINT, "Plane, Line, Point (3-2-1)")
        .Radio(IDC_LOCATE_METHOD_FRAME_TO_FRAME, "Frame to Frame")
        .Radio(IDC_LOCATE_METHOD_3_PLANES, "3 Planes")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

int DLocateInstrumentPrompt::s_method = kBestFit;

DLocateInstrumentPrompt::DLocateInstrumentPrompt(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DLocateInstrumentPrompt::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    PersistentWnd::RestoreWndRect("Windows", "DLocateInstrumentPrompt", this, 9);
    return TRUE;
}

void DLocateInstrumentPrompt::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_LOCATE_METHOD_NOMINALS, s_method);
}

void DLocateInstrumentPrompt::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", "DLocateInstrumentPrompt", this, 9);
    CDialog::OnDestroy();
}
