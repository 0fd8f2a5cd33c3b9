/*
 * Builds the property dialog of a trimmed surface and carries out its commands. A static
 * registration supplies the layout, the constructor ties control ids to handlers, and SetSurface
 * stores the surface that the handlers then work on directly. Text passes between controls and
 * members through DoDataExchange, so UpdateData has to run before an edited name can reach the
 * surface. Handlers that alter the surface's look repaint through its document when it has one.
 * The checking commands report in message boxes and leave the model unchanged.
 */
#include "objects/TrimmedSurfDialog.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Being a namespace-scope object, this registers the layout during static initialisation, before a
// dialog can ask for it by its id. The last three buttons start disabled and are hidden as well
// once the dialog is initialised.
const platform::DialogRegistration trimmedSurfDialog([] {
    return platform::DialogTemplate(TrimmedSurfDialog::IDD, "Trimmed Surface", CRect(0, 0, 200, 120))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(TrimmedSurfDialog::kNameId)
        .Static(IDC_TRIMMED_SURF_SOURCE, "Source")
        .Button(TrimmedSurfDialog::kReverseId, "Reverse")
        .Button(IDC_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color")
        .Button(IDC_TRIMMED_SURF_STATS, "Physical Stats")
        .Button(TrimmedSurfDialog::kMenuId, "Menu")
        .DefButton(IDC_TRIMMED_SURF_UPDATE, "Update")
        .Button(IDCANCEL, "Close")
        .Button(TrimmedSurfDialog::kDetailsId, "Details", WS_DISABLED)
        .Button(IDC_TRIMMED_SURF_VALIDATE, "Validate", WS_DISABLED)
        .Button(IDC_TRIMMED_SURF_VALIDATE_ALL, "Validate All", WS_DISABLED);
});
} // namespace

void TrimmedSurf::OpenPropertiesDialog()
{
    // SetSurface is handed over as the member through which the dialog receives this surface.
    ObjectPropertiesDialog::OpenOn<TrimmedSurfDialog>(this, &TrimmedSurfDialog::SetSurface);
}

TrimmedSurfDialog::TrimmedSurfDialog(ModelessDialogTracker* tracker)
    : SurfacePropertiesDialog(IDD, tracker, {nullptr, "Trim Surf Position", IDC_TRANSFORM, kMenuId})
{
    // OnOK is inherited, so it is bound through a lambda, while the other commands name member
    // functions of this class.
    MapCommand(IDC_TRIMMED_SURF_UPDATE, std::function<void()>([this] { OnOK(); }));
    MapCommand(IDC_COLOR, &TrimmedSurfDialog::OnColor);
    MapCommand(kReverseId, &TrimmedSurfDialog::OnReverse);
    MapCommand(IDC_TRIMMED_SURF_STATS, &TrimmedSurfDialog::OnPhysicalStats);
    MapCommand(kDetailsId, &TrimmedSurfDialog::OnDetails);
    MapCommand(IDC_TRIMMED_SURF_VALIDATE, &TrimmedSurfDialog::OnValidate);
    MapCommand(IDC_TRIMMED_SURF_VALIDATE_ALL, &TrimmedSurfDialog::OnValidateAll);
}

void TrimmedSurfDialog::SetSurface(TrimmedSurf* surface)
{
    // The surface must not be null, as its source name is read below. The pointer is kept without
    // ownership.
    m_surface = surface;
    LoadCommon(surface);
    CString source;
    surface->GetSourceName(source);
    m_sourceText = "Source: " + source;
}

void TrimmedSurfDialog::Reload()
{
    SetSurface(m_surface);
}

BOOL TrimmedSurfDialog::OnInitDialog()
{
    // The base call comes first because the initial data exchange attaches the button members to
    // their windows. Before that their handles are null, and the loop below would skip all three
    // without hiding them.
    SurfacePropertiesDialog::OnInitDialog();
    for (CButton* hidden : {&m_validateButton, &m_validateAllButton, &m_detailsButton})
        if (hidden->GetSafeHwnd())
            hidden->ShowWindow(SW_HIDE);
    return TRUE;
}

void TrimmedSurfDialog::DoDataExchange(CDataExchange* dx)
{
    SurfacePropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, kNameId, m_strName);
    DDX_Text(dx, IDC_TRIMMED_SURF_SOURCE, m_sourceText);
    DDX_Control(dx, int(kReverseId), m_reverseButton);
    DDX_Control(dx, int(kDetailsId), m_detailsButton);
    DDX_Control(dx, IDC_TRIMMED_SURF_VALIDATE, m_validateButton);
    DDX_Control(dx, IDC_TRIMMED_SURF_VALIDATE_ALL, m_validateAllButton);
}

// Works from the name already held in the member and does not read the control itself. It also
// expects a surface to be set. The name is stored before the tree label is refreshed, so that the
// label can show the new one.
void TrimmedSurfDialog::ApplyEdits()
{
    m_surface->SetName(m_strName);
    m_surface->UpdateGeometry();
    m_surface->UpdateTreeLabel();
}

void TrimmedSurfDialog::ApplyNameAndRefresh()
{
    // UpdateData(TRUE) copies the controls into the members. If that fails, the surface is left as
    // it was.
    if (!m_surface || !UpdateData(TRUE))
        return;
    m_surface->SetName(m_strName);
    m_surface->BuildFacesList();
    m_surface->UpdateGeometry();
    m_surface->NotifyChanged();
    // The opposite direction: the members are written back to the controls after the surface has
    // been updated.
    UpdateData(FALSE);
    if (CTDoc* document = m_surface->GetDoc())
        document->RepaintTreeAndUpdateView();
}

void TrimmedSurfDialog::OnColor()
{
    if (!m_surface)
        return;
    // The chooser works on the surface's own colour object, so nothing is copied back; the view is
    // updated whatever the operator chose.
    m_surface->GetColor().ChooseColor();
    if (CTDoc* document = m_surface->GetDoc())
        document->UpdateView();
}

void TrimmedSurfDialog::OnReverse()
{
    if (!m_surface)
        return;
    // The change is made on the model itself, so the document is marked as modified; reversing a
    // second time restores the direction.
    m_surface->ReverseNormals();
    if (CTDoc* document = m_surface->GetDoc()) {
        document->SetModifiedFlag();
        document->UpdateView();
    }
}

void TrimmedSurfDialog::OnPhysicalStats()
{
    if (!m_surface)
        return;
    double volume = 0.0, area = 0.0;
    // Both values are requested before any text is built, so a failure of one merely omits its
    // line and the other is still shown.
    const bool hasVolume = m_surface->GetVolume(volume);
    const bool hasArea = m_surface->GetArea(area);
    const CTDoc* document = m_surface->GetDoc();
    // The index is capped to stay within the unit names: a setting of 2 stays 2, while 7, or
    // having no document, gives 4.
    const int units = document && document->m_nUnits < 5 ? document->m_nUnits : 4;
    const CString unit = BKWLang.Get(CTDoc::m_strUnitNames[units]);
    CString text, line;
    text.Format("%s \n", BKWLang.Get("Properties -").GetString());
    if (hasVolume) {
        // Three decimals are printed, so 12.5 appears as 12.500, followed by the cubed unit; the
        // area below uses the squared one.
        line.Format("%s %.3f %s^3\n", BKWLang.Get("Volume =").GetString(), volume, unit.GetString());
        text += line;
    }
    if (hasArea) {
        line.Format("%s %.3f %s^2\n", BKWLang.Get("Area =").GetString(), area, unit.GetString());
        text += line;
    }
    if (!hasVolume && !hasArea) {
        line.Format("%s ", BKWLang.Get("Not Available").GetString());
        text += line;
    }
    AfxMessageBox(text, MB_OK);
}

void TrimmedSurfDialog::OnDetails()
{
    if (!m_surface || !m_surface->GetBrep())
        return;
    // FALSE makes this a save dialog, and the overwrite flag asks before an existing file is
    // replaced.
    CFileDialog dialog(FALSE, "*.dmp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "DUMP File (*.dmp)|*.dmp|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    // The dump is the kernel's own; a failed write is not reported.
    m_surface->GetBrep()->WriteToFile(std::string(dialog.GetPathName().GetString()));
}

void TrimmedSurfDialog::OnValidate()
{
    if (!m_surface)
        return;
    const IwBrep* brep = m_surface->GetBrep();
    // A surface can exist without a model, which is reported separately from a failed check.
    if (!brep) {
        AfxMessageBox("No data found", MB_OK);
        return;
    }
    const IwStatus status = brep->ValidatePointers();
    CString text;
    if (status == IW_SUCCESS)
        text = "Validate Passed";
    else
        text.Format("Validate failed - %d", int(status));
    AfxMessageBox(text, MB_OK);
}

void TrimmedSurfDialog::OnValidateAll()
{
    // Without a surface the current document is used, so this command does not depend on one being
    // set.
    CTDoc* document = m_surface ? m_surface->GetDoc() : GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    bool failed = false;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        Collection& collection = *database.GetAt(c);
        CollectionBlobs& objects = collection.GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            // The cast gives null for objects of other types, which are passed over.
            auto* surface = DYNAMIC_DOWNCAST(TrimmedSurf, objects.GetAt(i));
            if (!surface)
                continue;
            CString text;
            const IwBrep* brep = surface->GetBrep();
            if (!brep) {
                text.Format("No Data Found - Surface %s::%s", collection.GetName().GetString(),
                            surface->GetName().GetString());
                AfxMessageBox(text, MB_OK);
                // A missing model counts as a failure and suppresses the closing message, but the
                // loop goes on to the remaining surfaces.
                failed = true;
                continue;
            }
            const IwStatus status = brep->ValidatePointers();
            if (status == IW_SUCCESS)
                continue;
            text.Format("Validate failed - %d  Surface %s::%s", int(status), collection.GetName().GetString(),
                        surface->GetName().GetString());
            AfxMessageBox(text, MB_OK);
            failed = true;
            // Reached after a failed check, since a surface that passes has already moved on. The
            // area is tried as a further indication, and its failure adds a second message for the
            // same surface.
            double area = 0.0;
            if (!surface->GetArea(area)) {
                text.Format("Area Calc failed - %f  Surface %s::%s", area, collection.GetName().GetString(),
                            surface->GetName().GetString());
                AfxMessageBox(text, MB_OK);
            }
        }
    }
    // Shown once at the end, and also when the job holds no trimmed surface, because nothing has
    // then set the flag.
    if (!failed)
        AfxMessageBox("All Passed", MB_OK);
}
