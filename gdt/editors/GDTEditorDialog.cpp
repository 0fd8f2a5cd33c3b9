/*
 * Holds what the two editors share: message and button routing, the preview's orientation and
 * recompute, leader straightening and the hand-over to the document. Posted messages and buttons
 * end in virtual methods that the derived editors fill in. The dialog owns its preview until
 * HandOverPreview releases it to the document's annotation list, then posts WM_CLOSE. Closing runs
 * DestroyWindow, OnDestroy and PostNcDestroy in turn, and the last deletes the dialog, so it has
 * to be created with new.
 */
#include "gdt/editors/GDTEditorDialog.h"

#include "cad/catia/TTFTools.h"
#include "controls/CVXTree.h"
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/files/CADFlags.h"
#include "gdt/Annotation.h"
#include "gdt/PictureButtonTips.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/editors/EditorLists.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/BoldFont.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"
#include "surfacing/SurfAnalysisShape.h"
#include "view/CTView.h"

#include <cmath>

// TTFTools is built on *m_cadFlags, so m_cadFlags has to be declared before m_tool: members
// initialise in declaration order, whatever the order of this list.
GDTEditorDialog::GDTEditorDialog(UINT idd, GDTEditorMgr::Tracker* tracker, CWnd* parent)
    : CDialog(idd, parent), ModelessDialogHelper(tracker, this), m_cadFlags(std::make_unique<CADFlags>()),
      m_tool(std::make_unique<TTFTools>(*m_cadFlags)),
      m_grid(std::make_unique<BKWPropertyGridCtrl>(TRUE, PropertyInputMessage, FALSE, 0))
{
    MapMessage(RefreshMessage, [this](WPARAM, LPARAM) {
        Refresh();
        return LRESULT(0);
    });
    MapMessage(PropertyInputMessage, [this](WPARAM, LPARAM) {
        OnPropertyInput();
        return LRESULT(0);
    });
    MapMessage(ScrollToTopMessage, [this](WPARAM, LPARAM) {
        if (CExtPropertyGridWnd* grid = m_grid->GetActiveGrid())
            grid->ScrollPosSet(CPoint(0, 0));
        return LRESULT(0);
    });
    MapCommand(IDC_GDT_EDITOR_CREATE, [this] { OnCreateAnnotation(); });
    // Text rotation counts clockwise as positive, hence -90 for the counter-clockwise button;
    // OrientPreview negates the angle again when it builds the transform.
    MapCommand(IDC_GDT_EDITOR_ROTATE_CCW, [this] { OnRotate(-90.0); });
    MapCommand(IDC_GDT_EDITOR_ROTATE_CW, [this] { OnRotate(90.0); });
    MapCommand(IDC_GDT_EDITOR_MIRROR, [this] { OnMirror(); });
    MapCommand(IDC_GDT_EDITOR_STRAIGHTEN, [this] { OnStraightenLeader(); });
    MapNotifyRange(TTN_NEEDTEXT, 0, 0xFFFF, &GDTEditorDialog::OnToolTipText);
}

GDTEditorDialog::~GDTEditorDialog() = default;

// The cast is unchecked. It holds because the constructor takes nothing but a
// GDTEditorMgr::Tracker.
GDTEditorMgr::Tracker* GDTEditorDialog::GetEditorTracker() const
{
    return static_cast<GDTEditorMgr::Tracker*>(GetTracker());
}

// Brings the sum into the range from 0 up to but not including 360: 0 - 90 gives 270, and 270 + 90
// gives 0.
double GDTEditorDialog::TurnedAngle(double degrees, double delta)
{
    double turned = degrees + delta;
    while (turned < 0.0)
        turned += 360.0;
    while (turned >= 360.0)
        turned -= 360.0;
    return turned;
}

// The index selects a name, and the name selects the view, so the list's order need not match the
// document's. The first view of that name wins; on false, rotation is left as it was.
bool GDTEditorDialog::FindChosenView(const CTDoc& document, int index, const CStringArray& names, Transform& rotation)
{
    if (index < 0 || index >= int(names.GetSize()))
        return false;
    const CString& name = names.GetAt(index);
    const PresetViewArray& views = document.m_presetViews;
    for (int i = 0; i < int(views.GetSize()); ++i)
        if (views.GetAt(i)->m_strName == name) {
            rotation.SetIdentity();
            rotation.SetRotation(views.GetAt(i)->m_rotation);
            return true;
        }
    return false;
}

void GDTEditorDialog::SetTitle(const CString& title)
{
    CString shown;
    GetWindowText(shown);
    // Refresh runs after each edit, so the caption is set only if it differs, which spares
    // needless repaints.
    if (shown != title)
        SetWindowText(title);
}

void GDTEditorDialog::AddEditorButtons(platform::DialogTemplate& dialog, int x, int y, int createX, int createWidth)
{
    dialog.Button(IDC_GDT_EDITOR_ROTATE_CCW, "Rotate Counter-Clockwise (90degs)", 0, CRect(x, y, x + 17, y + 14))
        .Button(IDC_GDT_EDITOR_ROTATE_CW, "Rotate Clockwise (90degs)", 0, CRect(x + 18, y, x + 35, y + 14))
        .Button(IDC_GDT_EDITOR_MIRROR, "Mirror Image Flip (180degs)", 0, CRect(x + 36, y, x + 53, y + 14))
        .Button(IDC_GDT_EDITOR_STRAIGHTEN, "Straighten Leader Line", 0, CRect(x + 54, y, x + 71, y + 14))
        .Button(IDC_GDT_EDITOR_CREATE, "Create Annotation", 0, CRect(createX, y, createX + createWidth, y + 14));
}

BOOL GDTEditorDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableToolTips(TRUE);
    m_grid->SubclassDlgItem(IDC_GDT_EDITOR_GRID, this);
    SubclassPictureButtons(*this,
                           {{IDC_GDT_EDITOR_ROTATE_CCW, 878},
                            {IDC_GDT_EDITOR_ROTATE_CW, 877},
                            {IDC_GDT_EDITOR_STRAIGHTEN, 879},
                            {IDC_GDT_EDITOR_MIRROR, 885}},
                           m_pictureButtons);
    ApplyBoldFont(*this, m_boldFont, {IDC_GDT_EDITOR_GROUP, IDC_GDT_EDITOR_PROPERTIES_GROUP});
    return TRUE;
}

void GDTEditorDialog::OnToolTipText(UINT id, NMHDR* header, LRESULT* result)
{
    FillPictureButtonTip(*this, id, header, result);
}

// CDialog's own OnCancel calls EndDialog, which only hides a modeless dialog; this one has to be
// destroyed.
void GDTEditorDialog::OnCancel()
{
    DestroyWindow();
}

void GDTEditorDialog::OnDestroy()
{
    // The grid is emptied here too, because OnCancel reaches this point without going through a
    // derived OnClose.
    m_grid->PropertyStoreSet(nullptr);
    if (GDTEditorMgr::Tracker* tracker = GetEditorTracker()) {
        // Takes the editing mark off the annotation that was opened, and off a frame's first row
        // as well. After a successful replacement that annotation is already deleted, so this
        // relies on the tracker having forgotten it.
        if (Annotation* edited = tracker->m_editedDatumAnnotation ? tracker->m_editedDatumAnnotation
                                                                   : tracker->m_editedCheckAnnotation) {
            edited->m_inPropertyEditor = 0;
            if (auto* frame = dynamic_cast<AnnotationGDTComposite*>(edited); frame && frame->GetChildren().GetSize())
                frame->GetChildren().GetAt(0)->m_inPropertyEditor = 0;
        }
    }
    CDialog::OnDestroy();
}

void GDTEditorDialog::PostNcDestroy()
{
    // Windows sends nothing more to this window, so the object can go; code that calls
    // DestroyWindow must not use members afterwards.
    delete this;
}

void GDTEditorDialog::OnMirror()
{
    // Only the flag changes here; the refresh that RefillGrid posts turns the preview through
    // OrientPreview.
    m_mirrored = !m_mirrored;
    RefillGrid();
}

// Composes view rotation, text rotation and flip from left to right, so a point is flipped first,
// then turned in the annotation's plane and last brought into the view's orientation. If no
// pre-set view matches, the placement stays as built.
void GDTEditorDialog::OrientPreview(int viewIndex, const CStringArray& viewNames, double textRotation)
{
    CTDoc* document = GetCurrentDoc();
    Transform rotation;
    if (!m_preview || !document || !FindChosenView(*document, viewIndex, viewNames, rotation))
        return;
    Transform& placement = m_preview->m_placement;
    placement.SetRotation(rotation);
    Transform turn;
    // The first component is the turn about Z; a text rotation of 90 becomes -90, clockwise as
    // seen from +Z.
    turn.SetZYXEulerRotation(Vector(-textRotation, 0.0, 0.0));
    placement = placement * turn;
    if (m_mirrored) {
        Transform flip;
        flip.SetZYXEulerRotation(Vector(0.0, 180.0, 0.0));
        placement = placement * flip;
    }
}

// Needs a preview. Callers set placement and starting leader points before this call and read the
// outline and leader afterwards.
void GDTEditorDialog::RecomputePreview()
{
    if (CTView* view = GetCurrentView())
        m_preview->Draw(view);
    m_preview->UpdatePlacement();
}

void GDTEditorDialog::HandOverPreview(Annotation* edited, const char* logText, bool refreshLabel)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    // From here on the preview is a raw pointer, and each path below either puts it into a list or
    // deletes it.
    Annotation* preview = m_preview.release();
    CollectionAnnotations* list = edited ? edited->GetCollectionAnnotations() : nullptr;
    unsigned long slot = 0;
    // If there is no edited annotation, or its list does not contain it, slot does not end on a
    // valid index and the preview is added as a new one.
    while (list && slot < list->GetSize() && list->GetAt(AnnotationIndex(int(slot))) != edited)
        ++slot;
    if (list && slot < list->GetSize()) {
        // In place of the edited annotation: same list, index and tree node.
        list->SetAt(slot, preview);
        list->RelinkItems();
        // The tree node is taken over while the edited annotation still exists, so the deletion
        // has to follow.
        preview->TakeOverTreeNode(*edited);
        delete edited; // every tracker forgets it
        if (refreshLabel)
            preview->UpdateTreeLabel();
    } else if (Collection* active = document->GetDatabase().GetActiveCollection()) {
        active->GetAnnotations().Add(preview);
    } else {
        // Without an active collection nobody would own the preview; nothing is logged and the
        // window stays open.
        delete preview;
        return;
    }
    m_created = preview;
    CString line;
    line.Format("%s: \"%s\"", BKWLang.Get(logText).GetString(), preview->GetAnnotationName().GetString());
    document->AddLogEntry(line, LogEntry::eStep);
    document->UpdateTreeAndView();
    // Posted, so that the button handler finishes before closing deletes the dialog.
    PostMessage(WM_CLOSE);
}

void GDTEditorDialog::Refuse(const char* text)
{
    AfxMessageBox(BKWLang.Get(text), MB_OK);
}

// Measures the outline in the annotation's own axes and sets the origin off from the anchor by
// that width and height. An outline 3 wide and 1 high moves it by (3, 1, 0), rotated into the
// view's orientation. Callers make sure that the outline has points.
void GDTEditorDialog::MoveAwayBySize(Annotation& preview, const Vector& anchor)
{
    const Transform inverse = preview.m_placement.GetInverse();
    Vector low, high;
    for (INT_PTR i = 0; i < preview.m_outlinePoints.GetSize(); ++i) {
        const Vector local = inverse * preview.m_outlinePoints.GetAt(i);
        if (i == 0) {
            low = high = local;
        } else {
            low.SetMin(local);
            high.SetMax(local);
        }
    }
    const Vector size(high.x - low.x, high.y - low.y, 0.0);
    preview.m_placement.SetTranslation(anchor + preview.m_placement.MultiplyRot(size));
}

// Puts the annotation on the face normal through the pick, at its present distance. Only the first
// face of the list counts. On false nothing has moved; otherwise redoLeader has run once or twice.
bool GDTEditorDialog::StraightenAlongFaceNormal(const CString& faceIds, const Vector& pick,
                                                const std::function<void()>& redoLeader)
{
    CTDoc* document = GetCurrentDoc();
    const std::vector<CString> parts = SplitList(faceIds);
    if (!document || !m_preview || parts.empty() || parts.front().IsEmpty())
        return false;
    CDWordArray ids;
    ids.Add(DWORD(atol(parts.front())));
    std::vector<CadFace> faces;
    CWordArray swaps;
    document->FindFacesByIds(ids, faces, swaps);
    if (faces.empty())
        return false;
    const double tolerance = 1e-6;
    SurfAnalysisShape shape(tolerance);
    if (!shape.BuildFromFaces({faces.front()}, {short(swaps.GetSize() ? swaps.GetAt(0) : 0)}))
        return false;
    Vector closest, normal;
    int onEdge = 0;
    // The normal is not defined where the closest point lies on the face's boundary.
    if (shape.FindClosestPoint(pick, closest, normal, &onEdge, nullptr) != 1 || onEdge)
        return false;
    normal.Normalize();
    // With the pick at the origin, the normal (0,0,1) and the annotation at (3,0,4), the distance
    // is 5 and the new place is (0,0,5). The normal must have length 1 for this.
    Vector placed = pick + normal * pick.Distance(m_preview->m_placement.GetTranslation());
    auto moveTo = [&](const Vector& origin) {
        // The tracker's copy is what lasts, since the refresh after a success discards this
        // preview and reads the placement from there.
        GetEditorTracker()->SetPlacement(origin);
        m_preview->m_placement.SetTranslation(origin);
        redoLeader();
    };
    moveTo(placed);
    const VectorArray& leader = m_preview->m_leaderPoints;
    if (leader.GetSize() != 0) {
        const Vector end = leader.GetAt(leader.GetSize() - 1);
        // The leader may end beside the annotation's origin. Placed at (0,0,5) with the end at
        // (1,0,5), the origin goes to (-1,0,5), so an end that keeps its offset lands on the
        // normal.
        const Vector corrected = placed * 2.0 - end;
        // An angle of 0 means that the corrected origin lies in the same direction from the pick,
        // so a second move is not needed.
        if ((placed - pick).AngleBetween(corrected - pick) != 0.0)
            moveTo(corrected);
    }
    return true;
}
