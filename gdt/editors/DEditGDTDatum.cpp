/*
 * Runs the editor window of a datum. Grid edits, rotation, mirroring and straightening end in a
 * posted refresh, and Refresh sets the title and rebuilds the preview from the datum, the mirror
 * flag and the tracker's stored placement. "Create Annotation" tests the datum's state and name
 * and then gives the finished preview to the base dialog, which puts it into the document.
 */
#include "gdt/editors/DEditGDTDatum.h"

#include "cad/catia/TTFTools.h"
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "document/CTDoc.h"
#include "gdt/DatumBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/editors/EditorLists.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/TextEncoding.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

#include <cwctype>
#include <string>

namespace
{
// Has no frame picture and no separate properties group; the grid and button ids are the ones the
// base dialog attaches to.
platform::DialogTemplate DatumEditorTemplate()
{
    platform::DialogTemplate dialog(DEditGDTDatum::IDD, "GD&T Datum", CRect(0, 0, 313, 242));
    dialog.WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU);
    dialog.Static(IDC_GDT_EDITOR_GROUP, "Properties", 0, CRect(7, 7, 306, 199))
        .Custom(IDC_GDT_EDITOR_GRID, "ProfUIS-PropertyGridCtrl", WS_TABSTOP, CRect(15, 19, 298, 208));
    GDTEditorDialog::AddEditorButtons(dialog, 7, 221, 228, 78);
    return dialog;
}
const platform::DialogRegistration datumEditorDialog([] { return DatumEditorTemplate(); });

// A datum letter: one alphabetic character that is its own upper case.
bool IsDatumLetter(const CString& name)
{
    // The length is counted in UTF-16 units after conversion, so a non-ASCII letter of several
    // UTF-8 bytes can still count as one. "A" passes, "a" fails because its upper case differs,
    // and "AB" and an empty name fail on length.
    const std::u16string wide = platform::Utf8ToUtf16(name.GetString());
    if (wide.size() != 1)
        return false;
    const wint_t c = wint_t(wide[0]);
    return std::iswalpha(c) && std::towupper(c) == c;
}
} // namespace

DEditGDTDatum::DEditGDTDatum(GDTEditorMgr::Tracker* tracker, CWnd* parent) : GDTEditorDialog(IDD, tracker, parent)
{
}

DEditGDTDatum::~DEditGDTDatum() = default;

void DEditGDTDatum::SetDatum(std::unique_ptr<DatumBase> datum, int mirrored)
{
    m_datum = std::move(datum);
    m_mirrored = mirrored;
}

// View choice 0 means that no pre-set view is chosen; OnCreateAnnotation turns it down.
bool DEditGDTDatum::FollowsView() const
{
    return m_datum && m_datum->m_viewChoice == 0;
}

BOOL DEditGDTDatum::OnInitDialog()
{
    // The base attaches the grid to its control, so it goes before FillPropertyGrid.
    GDTEditorDialog::OnInitDialog();
    if (!m_datum) {
        m_datum = std::make_unique<DatumBase>();
        // Only a new datum takes the common text height; one handed in for editing keeps its own.
        m_datum->AdoptCommonTextHeight();
    }
    m_datum->FillPropertyGrid(*m_grid, 0);
    Refresh();
    if (GetEditorTracker()->m_editedDatumAnnotation)
        if (CWnd* create = GetDlgItem(IDC_GDT_EDITOR_CREATE))
            create->SetWindowText(BKWLang.Get("Save && Close"));
    return TRUE;
}

// A name of blanks shows as the placeholder; the datum's own name is not changed, as only the
// local copy is trimmed.
void DEditGDTDatum::Refresh()
{
    CString name = m_datum ? m_datum->GetName() : CString();
    name.Trim();
    if (name.IsEmpty())
        name.Format("<%s>", BKWLang.Get("no name").GetString());
    CString title;
    title.Format("%s - %s", BKWLang.Get("GD&T Datum").GetString(), name.GetString());
    SetTitle(title);
    UpdatePreview();
}

// Rebuilds the symbol from the datum. Without a picked point it gets no leader and moves only if a
// placement is stored. With one, the leader starts at the first pick while the symbol sits at the
// stored placement, or else beside the pick.
void DEditGDTDatum::UpdatePreview()
{
    m_preview.reset();
    if (!m_datum)
        return;
    AnnotateDatum* built = nullptr;
    m_tool->CreateDatumAnnotation(*m_datum, &built);
    m_preview.reset(built);
    if (!built)
        return;
    built->m_measurementProfileName = m_datum->GetMeasurementProfileName();
    built->m_holeFlag = m_datum->m_cylinderMode == 1 ? 1 : 0;
    for (const CString& part : SplitList(m_datum->m_cadFaceIdentifier))
        built->m_faceIds.Add(DWORD(atol(part)));
    OrientPreview(m_datum->m_viewChoice, m_datum->m_viewNames, m_datum->m_textRotation);

    GDTEditorMgr::Tracker& tracker = *GetEditorTracker();
    Vector stored;
    const bool hasStored = tracker.GetPlacement(stored);
    if (m_datum->m_cadPickPoints.GetSize() == 0) {
        if (hasStored)
            built->m_placement.SetTranslation(stored);
    } else {
        const Vector first = m_datum->m_cadPickPoints.GetAt(0);
        const Vector anchor = hasStored ? stored : first;
        built->m_placement.SetTranslation(anchor);
        built->m_leaderPoints.Add(first);
        RecomputePreview();
        // The outline is known only after the first recompute, made with the symbol on the pick
        // itself. The symbol then moves away by its own size, and the last leader point is dropped
        // so that the second recompute can place it anew.
        if (!hasStored && built->m_outlinePoints.GetSize() > 1) {
            MoveAwayBySize(*built, anchor);
            built->m_leaderPoints.RemoveAt(built->m_leaderPoints.GetSize() - 1);
            RecomputePreview();
        }
    }
    if (CTView* view = GetCurrentView())
        view->Invalidate(TRUE);
}

void DEditGDTDatum::OnPropertyInput()
{
    // The grid is refilled only when the datum reports its properties out of date; the refresh is
    // posted in either case, because any edit can change the preview.
    if (m_datum && m_datum->PropertiesOutOfDate()) {
        m_grid->PropertyStoreSet(nullptr);
        m_datum->FillPropertyGrid(*m_grid, 1);
    }
    PostMessage(RefreshMessage);
}

void DEditGDTDatum::RefillGrid()
{
    // Callable before the window is made or without a datum; it then has no effect.
    if (!m_hWnd || !m_datum)
        return;
    m_grid->PropertyStoreSet(nullptr);
    m_datum->FillPropertyGrid(*m_grid, 1);
    PostMessage(RefreshMessage);
}

void DEditGDTDatum::OnRotate(double delta)
{
    if (!m_datum)
        return;
    // TurnedAngle keeps the stored angle at 0 or above and below 360.
    m_datum->m_textRotation = TurnedAngle(m_datum->m_textRotation, delta);
    RefillGrid();
}

void DEditGDTDatum::OnStraightenLeader()
{
    if (!m_datum || !m_preview || m_datum->m_cadPickPoints.GetSize() == 0 || m_datum->m_cadFaceIdentifier.IsEmpty())
        return;
    Annotation& preview = *m_preview;
    // The callback can run twice, and each run drops the last leader point before recomputing it
    // for the new placement. On success RefillGrid posts a full rebuild, which finds the new
    // placement in the tracker.
    const bool moved = StraightenAlongFaceNormal(m_datum->m_cadFaceIdentifier, m_datum->m_cadPickPoints.GetAt(0), [&] {
        if (preview.m_leaderPoints.GetSize() != 0)
            preview.m_leaderPoints.RemoveAt(preview.m_leaderPoints.GetSize() - 1);
        RecomputePreview();
    });
    if (moved)
        RefillGrid();
}

void DEditGDTDatum::OnCreateAnnotation()
{
    if (!m_datum)
        return Refuse("Unable to proceed.  No datum object available.");
    if (!m_preview)
        return Refuse("Unable to proceed.  Required fields are missing.");
    if (m_datum->m_viewChoice == 0)
        return Refuse("Unable to proceed.  You must select a pre-set view to orient the annotation.");
    if (!IsDatumLetter(m_datum->GetName()))
        return Refuse("Unable to proceed.  You must specify a single upper-case alphabetic character for the datum name.");
    // The annotation's name is not the datum letter: an edited symbol passes its name on, while a
    // new one keeps the name it was built with.
    if (AnnotateDatum* edited = GetEditorTracker()->m_editedDatumAnnotation)
        m_preview->SetAnnotationName(edited->GetAnnotationName());
    HandOverPreview(GetEditorTracker()->m_editedDatumAnnotation, "Edit GD&T Datum Annotation, changes saved", false);
}

void DEditGDTDatum::OnClose()
{
    // The grid lets go of the datum's properties and a running pick is cancelled before
    // DestroyWindow, after which this object is deleted and must not be touched.
    m_grid->PropertyStoreSet(nullptr);
    if (m_datum && m_datum->IsPickingFeature())
        if (CTView* view = GetCurrentView())
            view->CancelSelection();
    DestroyWindow();
}
