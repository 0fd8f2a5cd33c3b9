/*
 * Shows and edits one B-spline's name, notes and colour in a modeless dialog. SetSpline binds the
 * object and prepares the texts, OnInitDialog puts them on screen, and OnApply writes the edits
 * back. The dialog deletes itself once its window is destroyed, so it must be created with new; it
 * does not own the spline.
 */
#include "surfacing/DBSplineProps.h"

#include "document/CTDoc.h"
#include "objects/BSpline.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration bsplinePropsDialog([] {
    return platform::DialogTemplate(DBSplineProps::IDD, "BSpline Properties", CRect(0, 0, 200, 150))
        .Static(-1, "Name:")
        .Edit(DBSplineProps::kName)
        .Static(int(DBSplineProps::kInfo), "")
        .Group("Notes:")
        .Edit(DBSplineProps::kNotes, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .EndGroup()
        .DefButton(IDOK, "Apply")
        .Button(DBSplineProps::kColor, "Color")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DBSplineProps::DBSplineProps(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
    MapCommand(kColor, &DBSplineProps::OnColor);
}

// Call it with a non-null spline before the window is created: it sets only members, and the notes
// are loaded just once, in OnInitDialog.
void DBSplineProps::SetSpline(BSpline* spline)
{
    m_spline = spline;
    m_name = spline->GetName();
    m_info.Format("%d %s %d %s", int(spline->splinePoints.GetSize()), BKWLang.Get("Control Points,").GetString(),
                  int(spline->curveOrder), BKWLang.Get("Order").GetString());
}

BOOL DBSplineProps::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The base call above has already attached m_notesEdit to its control through DDX_Control,
    // which this needs.
    if (m_spline)
        m_notesEdit.SetTextAndStyles(m_spline->GetNoteLines());
    return TRUE;
}

void DBSplineProps::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, int(kNotes), m_notesEdit);
    DDX_Text(dx, int(kName), m_name);
    DDX_Text(dx, int(kInfo), m_info);
}

void DBSplineProps::OnApply()
{
    // Nothing reaches the spline unless the exchange succeeds.
    if (!m_spline || !UpdateData(TRUE))
        return;
    m_notesEdit.GetText(m_spline->GetNoteLines());
    m_spline->SetName(m_name);
    m_spline->UpdateGeometry();
    if (CTDoc* document = m_spline->GetDoc()) {
        document->SetModifiedFlag(TRUE);
        document->RepaintTreeAndUpdateView();
    }
}

void DBSplineProps::OnColor()
{
    if (!m_spline)
        return;
    // The colour is chosen on the spline directly, without waiting for Apply.
    m_spline->GetColor().ChooseColor();
    if (CTDoc* document = m_spline->GetDoc())
        document->UpdateView();
}
