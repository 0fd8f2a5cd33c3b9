/*
 * Edits one perimeter through a modeless window. SetPerimeter copies its state into members, the
 * exchange moves name and closed flag between members and controls, and ApplyEdits writes them
 * back and refreshes the document's views. The perimeter is kept by pointer for later calls, and
 * the colour button changes it directly, outside that path.
 */
#include "objects/DPerimeterProperties.h"

#include "document/CTDoc.h"
#include "objects/Perimeter.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration perimeterDialog([] {
    return platform::DialogTemplate(DPerimeterProperties::IDD, "Perimeter Properties", CRect(0, 0, 200, 150))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_PERIMETER_NAME)
        .Check(IDC_PERIMETER_CLOSED, "Closed Perimeter")
        .Static(IDC_PERIMETER_COUNT, "")
        .Group("Notes:")
        .Edit(IDC_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .EndGroup()
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Apply")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPerimeterProperties::DPerimeterProperties(ModelessDialogTracker* tracker)
    : ObjectPropertiesDialog(IDD, tracker, {"DPerimeterProperties", "", 0, 0, IDC_NOTES})
{
    MapCommand(IDC_COLOR, &DPerimeterProperties::OnColor);
}

void DPerimeterProperties::SetPerimeter(Perimeter* perimeter)
{
    m_pPerimeter = perimeter;
    LoadCommon(perimeter);
    m_closed = perimeter->IsClosed() ? 1 : 0;
    m_pointCount = int(perimeter->GetPoints().GetSize());
}

void DPerimeterProperties::Reload()
{
    SetPerimeter(m_pPerimeter);
}

BOOL DPerimeterProperties::OnInitDialog()
{
    ObjectPropertiesDialog::OnInitDialog();
    CString count;
    // GetString passes plain character pointers for %s. Five points give "Perimeter contains 5
    // vertices." when the two phrases are untranslated.
    count.Format("%s %d %s", BKWLang.Get("Perimeter contains").GetString(), m_pointCount,
                 BKWLang.Get("vertices.").GetString());
    if (CWnd* line = GetDlgItem(IDC_PERIMETER_COUNT))
        line->SetWindowText(count);
    return TRUE;
}

void DPerimeterProperties::DoDataExchange(CDataExchange* dx)
{
    ObjectPropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_PERIMETER_NAME, m_strName);
    DDX_Check(dx, IDC_PERIMETER_CLOSED, m_closed);
}

void DPerimeterProperties::ApplyEdits()
{
    // The notes come straight from their control, but the flag and the name come from members, so
    // these hold what the last data exchange left there.
    m_notesEdit.GetText(m_pPerimeter->GetNoteLines());
    m_pPerimeter->SetClosed(m_closed != 0);
    m_pPerimeter->SetName(m_strName);
    // Follows SetClosed so that the rebuild sees the new flag, and precedes the notification so
    // that listeners meet the finished geometry.
    m_pPerimeter->UpdateGeometry();
    m_pPerimeter->NotifyChanged();
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->RepaintTreeAndUpdateView();
    }
}

void DPerimeterProperties::OnCancel()
{
    // A modeless dialog has to be destroyed; EndDialog, which the base CDialog handler uses, would
    // only hide it.
    DestroyWindow();
}

void DPerimeterProperties::OnColor()
{
    // Works on the perimeter's own colour, so a choice takes effect without Apply and Cancel does
    // not undo it.
    m_pPerimeter->GetColor().ChooseColor();
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateView();
}

// The setter is passed along as the way for OpenOn to hand this perimeter to the dialog.
void Perimeter::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<DPerimeterProperties>(this, &DPerimeterProperties::SetPerimeter);
}
