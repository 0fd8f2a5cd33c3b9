/*
 * Runs the editor window of a feature check. An edit in the grid reaches OnPropertyInput, which
 * swaps the check for one of another class if its type changed, refills the grid where needed and
 * posts a refresh; Refresh then sets the title, redraws the frame picture and rebuilds the 3-D
 * preview from the check. The preview is thrown away at each rebuild, so what must last is kept in
 * the check, in m_mirrored or in the tracker's stored placement. The grid is emptied before a
 * check is replaced and before the window closes.
 */
#include "gdt/editors/DEditGDTCheck.h"

#include "cad/catia/TTFTools.h"
#include "controls/properties/BKWPropertyGridCtrl.h"
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWFeatureCheckBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CheckFrameRows.h"
#include "gdt/editors/EditorLists.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/SurfAnalysisShape.h"
#include "view/CTView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// The base dialog finds the grid and the button row by these ids, so both editors' templates have
// to use the same ones.
platform::DialogTemplate CheckEditorTemplate()
{
    platform::DialogTemplate dialog(DEditGDTCheck::IDD, "GD&T Annotation", CRect(0, 0, 328, 452));
    dialog.WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU);
    dialog.Group("Annotation", IDC_GDT_EDITOR_GROUP, CRect(6, 7, 321, 57))
        .Static(IDC_GDT_EDITOR_PICTURE, "", SS_BITMAP, CRect(7, 17, 320, 51))
        .EndGroup()
        .Group("Properties", IDC_GDT_EDITOR_PROPERTIES_GROUP, CRect(6, 63, 321, 425))
        .Custom(IDC_GDT_EDITOR_GRID, "ProfUIS-PropertyGridCtrl", WS_TABSTOP, CRect(14, 75, 314, 417))
        .EndGroup()
        .Button(IDC_GDT_EDITOR_HELP, "GDTAnnotation.htm", 0, CRect(230, 431, 248, 445));
    GDTEditorDialog::AddEditorButtons(dialog, 6, 431, 251, 70);
    return dialog;
}
const platform::DialogRegistration checkEditorDialog([] { return CheckEditorTemplate(); });

// The classes the "Type" values name, by family; index = value - 1.
const char* const kGDTCheckClasses[] = {
    "GDTCheckAngularity",   "GDTCheckPerpendicularity", "GDTCheckParallelism",       "GDTCheckDiameter",
    "GDTCheckRadius",       "GDTCheckCircularity",      "GDTCheckConcentricity",     "GDTCheckCylindricity",
    "GDTCheckDistanceBetween", "GDTCheckStraightness",  "GDTCheckSurfaceProfile",    "GDTCheckSurfaceProfileComposite",
    "GDTCheckFlatness",     "GDTCheckTruePosition",     "GDTCheckTruePositionComposite", "GDTCheckAngleBetween"};
const char* const kOwnCheckClasses[] = {"BKWCheckHole", "BKWCheckPointsToObjects", "BKWCheckThickness"};

// Type values count from 1: with the three own classes, value 3 gives index 2, BKWCheckThickness,
// while 0 and 4 give null. N comes from the array's type, so the range follows the table's length.
template <size_t N>
const char* ClassOfValue(const char* const (&classes)[N], int value)
{
    return value >= 1 && value <= int(N) ? classes[value - 1] : nullptr;
}

// Creates the check by its runtime class name; a null or unregistered name gives null, which
// callers test for.
std::unique_ptr<FeatureCheckBase> MakeCheck(const char* className)
{
    const CRuntimeClass* type = className ? CRuntimeClass::FromName(className) : nullptr;
    if (!type)
        return nullptr;
    return std::unique_ptr<FeatureCheckBase>(dynamic_cast<FeatureCheckBase*>(type->CreateObject()));
}
} // namespace

DEditGDTCheck::DEditGDTCheck(GDTEditorMgr::Tracker* tracker, CWnd* parent) : GDTEditorDialog(IDD, tracker, parent)
{
}

DEditGDTCheck::~DEditGDTCheck() = default;

void DEditGDTCheck::SetCheck(int kind, std::unique_ptr<FeatureCheckBase> check, int mirrored)
{
    m_kind = kind;
    m_check = std::move(check);
    m_mirrored = mirrored;
}

// Index 0 means that no pre-set view is chosen yet; OnCreateAnnotation refuses a check in that
// state.
bool DEditGDTCheck::FollowsView() const
{
    return m_check && m_check->GetAnnotationViewIndex() == 0;
}

bool DEditGDTCheck::RefreshesLeaderOnDrag() const
{
    return !m_check || m_check->GetLeaderFlag() != 0;
}

// Destroys the check held before, so a caller whose grid is already filled empties the grid first,
// as OnPropertyInput does. The check must not be null.
void DEditGDTCheck::AdoptNewCheck(std::unique_ptr<FeatureCheckBase> check)
{
    m_check = std::move(check);
    m_check->SetTypeSelectable(1);
    m_check->AdoptPrevailingAnnotationSize();
}

BOOL DEditGDTCheck::OnInitDialog()
{
    // The base set-up attaches m_grid to its control, so it has to run before the grid is filled
    // below.
    GDTEditorDialog::OnInitDialog();
    m_picture.SubclassDlgItem(IDC_GDT_EDITOR_PICTURE, this);
    m_help.SubclassDlgItem(IDC_GDT_EDITOR_HELP, this);
    // A check handed in keeps its own sizes; only one made here takes the prevailing annotation
    // size, through AdoptNewCheck. A kind other than 1 or 2 leaves the editor without a check.
    if (m_check) {
        m_check->SetTypeSelectable(1);
        m_check->MatchDatumRowsToPairs();
    } else if (auto created = MakeCheck(m_kind == 1 ? "GDTCheckTruePosition" : m_kind == 2 ? "BKWCheckHole" : nullptr))
        AdoptNewCheck(std::move(created));
    if (m_check)
        m_check->FillPropertyGrid(*m_grid, 0);
    Refresh();
    if (GetEditorTracker()->m_editedCheckAnnotation)
        if (CWnd* create = GetDlgItem(IDC_GDT_EDITOR_CREATE))
            create->SetWindowText(BKWLang.Get("Save && Close"));
    // Posted and not called, so that the scroll happens after the set-up has returned.
    PostMessage(ScrollToTopMessage);
    return TRUE;
}

// In English, kind 1 with the name "A1" gives "GD&T Annotation - A1" and kind 2 gives "BKW
// Annotation - A1"; other kinds get no prefix. A name of blanks counts as no name.
CString DEditGDTCheck::MakeTitle() const
{
    CString name = m_check ? m_check->GetName() : CString();
    name.Trim();
    if (name.IsEmpty())
        name = "<no name>";
    CString prefix;
    if (m_kind == 1)
        prefix.Format("%s ", BKWLang.Get("GD&T").GetString());
    else if (m_kind == 2)
        prefix = "BKW ";
    CString title;
    title.Format("%s%s - %s", prefix.GetString(), BKWLang.Get("Annotation").GetString(), name.GetString());
    return title;
}

void DEditGDTCheck::Refresh()
{
    SetTitle(MakeTitle());
    UpdatePreview();
}

void DEditGDTCheck::DrawFramePicture()
{
    if (!m_check)
        return;
    // A frame that cannot be measured keeps the last picture, laid out as of no size.
    CSize frame(0, 0);
    // The first DrawControlFrame call, with 0 as its third argument, only has to yield the size,
    // so a 1 by 1 image is enough. The second call, with 1, draws into an image of that size.
    CImageDC measuring(1, 1);
    CRect size;
    if (m_check->DrawControlFrame(&measuring, size, 0, 0)) {
        frame = CSize(size.Width(), size.Height());
        auto picture = std::make_unique<CImageDC>(frame.cx, frame.cy);
        CRect area(0, 0, frame.cx, frame.cy);
        if (m_check->DrawControlFrame(picture.get(), area, 1, 0)) {
            // The control lets go of the old bitmap first, because the assignment to
            // m_framePicture destroys the image behind it.
            m_picture.SetBitmap(nullptr);
            m_framePicture = std::move(picture);
            m_picture.SetBitmap(m_framePicture.get());
        }
    }
    LayOutFrame(frame);
}

void DEditGDTCheck::LayOutFrame(const CSize& frame)
{
    CRect rects[4];
    CWnd* controls[4] = {};
    const int ids[4] = {int(IDC_GDT_EDITOR_GROUP), int(IDC_GDT_EDITOR_PICTURE), int(IDC_GDT_EDITOR_PROPERTIES_GROUP),
                        int(IDC_GDT_EDITOR_GRID)};
    // All four rectangles are gathered before a window is moved, so a missing control leaves the
    // layout untouched.
    for (int i = 0; i < 4; ++i) {
        controls[i] = GetDlgItem(ids[i]);
        if (!controls[i])
            return;
        controls[i]->GetWindowRect(&rects[i]);
        ScreenToClient(&rects[i]);
    }
    CRect& group = rects[0];
    CRect& picture = rects[1];
    CRect& properties = rects[2];
    CRect& grid = rects[3];
    CRect client;
    GetClientRect(&client);
    // With the group's top at 10 and a frame 40 high, the picture spans 29 to 69, the group ends
    // at 83, the properties group starts at 92 and the grid at 111. Each value builds on the one
    // before, so the order matters.
    picture.left = client.Width() / 2 - frame.cx / 2;
    picture.right = picture.left + frame.cx;
    picture.top = group.top + 19;
    picture.bottom = picture.top + frame.cy;
    group.bottom = picture.bottom + 14;
    properties.top = group.bottom + 9;
    // Height and scroll position are read before the grid's rectangle changes, as the correction
    // below needs the old values.
    const int oldHeight = grid.Height();
    const CPoint scroll = m_grid->GetGridScrollPos();
    grid.top = properties.top + 19;
    grid.bottom = properties.bottom - 14;
    for (int i = 0; i < 4; ++i)
        controls[i]->MoveWindow(&rects[i]);
    // The rows in view stay in view: the scroll position gives back the rows the grid grew by.
    const int rowHeight = CExtPropertyGridWnd::RowHeight;
    if (rowHeight > 0) {
        // Adding 0.5 before floor rounds to the nearest row for growth and shrinkage alike. With
        // rows 20 high, a grid growing from 300 to 340 gives 2 rows, and scroll position 5 becomes
        // 3; the position stops at 0.
        const int rows = int(std::floor(double(grid.Height() - oldHeight) / rowHeight + 0.5));
        m_grid->SetGridScrollPos(scroll.x, std::max(0, int(scroll.y) - rows));
    }
    for (CWnd* control : controls)
        control->Invalidate(TRUE);
    Invalidate(TRUE);
}

// Builds the preview anew from the check. The order is fixed: orientation, translation and leader
// points have to be set before RecomputePreview, and the extra leader points go in last, after the
// final recompute.
void DEditGDTCheck::UpdatePreview()
{
    DrawFramePicture();
    m_preview.reset();
    CTView* view = GetCurrentView();
    if (!m_check) {
        // The view is repainted so that the preview just destroyed disappears from it.
        if (view)
            view->Invalidate(TRUE);
        return;
    }
    Annotation* built = nullptr;
    m_tool->CreateCheckAnnotation(*m_check, &built);
    m_preview.reset(built);
    if (!built)
        return;
    built->m_textAbove = m_check->GetTextAbove();
    built->m_textBelow = m_check->GetTextBelow();
    built->m_measurementProfileName = m_check->GetMeasurementProfileName();
    built->m_holeFlag = m_check->GetCylinderMode() == 1 ? 1 : 0;
    // The identifier is a comma-separated list of numbers; atol turns a part that does not start
    // with a number into 0.
    for (const CString& part : SplitList(m_check->GetFaceIdentifier()))
        built->m_faceIds.Add(DWORD(atol(part)));
    BKWObArray<BlobRef>& objects = m_check->GetObjects();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        built->m_associatedObjects.Add(objects[i]);
    OrientPreview(m_check->GetAnnotationViewIndex(), m_check->GetAnnotationViewNames(), m_check->GetTextRotation());

    Vector stored;
    // A stored placement wins over the automatic one: the annotation then stays where it was put
    // and is not moved away from its anchor.
    const bool hasStored = GetEditorTracker()->GetPlacement(stored);
    if (hasStored)
        built->m_placement.SetTranslation(stored);
    built->m_leaderPoints.RemoveAll();
    const VectorArray& extra = m_check->GetLeaderPoints();
    const bool odd = extra.GetSize() % 2 == 1;
    if (built->m_associatedObjects.GetSize() != 0) {
        RecomputePreview();
    } else if (m_check->GetFacePickPoints().GetSize() != 0 || AddFaceAnchor()) {
        const Vector anchor = m_check->GetFacePickPoints().GetAt(0);
        if (!hasStored)
            built->m_placement.SetTranslation(anchor);
        // With the leader flag and an odd number of extra points, the leader starts at the last
        // extra point instead of the anchor. For extra points A, B, C it starts at C, and
        // AppendExtraLeader later keeps C from appearing a second time.
        if (m_check->GetLeaderFlag())
            built->m_leaderPoints.Add(odd ? extra.GetAt(extra.GetSize() - 1) : anchor);
        if (built->m_leaderPoints.GetSize() == 0)
            built->m_leaderPoints.Add(anchor);
        RecomputePreview();
        // The first recompute ran with the annotation sitting on its anchor. Now that its outline
        // is known it is shifted by its own size, the last leader point is dropped and the leader
        // is worked out again for the new place.
        if (!hasStored && built->m_outlinePoints.GetSize() > 1) {
            MoveAwayBySize(*built, anchor);
            built->m_leaderPoints.RemoveAt(built->m_leaderPoints.GetSize() - 1);
            RecomputePreview();
        }
    }
    AppendExtraLeader();
    if (view)
        view->Invalidate(TRUE);
}

// The point found is added to the check itself, so later rebuilds use it like a picked one and do
// not search again.
bool DEditGDTCheck::AddFaceAnchor()
{
    CTDoc* document = GetCurrentDoc();
    CDWordArray ids;
    for (const CString& part : SplitList(m_check->GetFaceIdentifier()))
        ids.Add(DWORD(atol(part)));
    if (!document || ids.GetSize() == 0)
        return false;
    std::vector<CadFace> faces;
    CWordArray swaps;
    document->FindFacesByIds(ids, faces, swaps);
    if (faces.empty())
        return false;
    const CadFace& face = faces.front();
    const std::vector<IwVector3d> vertices = face.surface->GetBrep()->GetFaceVertices(face.face);
    if (vertices.empty())
        return false;
    // The average of the vertices can lie off the face, for instance on a curved one, so it only
    // serves as the start for the closest point search. Corners (0,0,0), (2,0,0), (2,2,0) and
    // (0,2,0) average to (1,1,0).
    Vector average;
    for (const IwVector3d& v : vertices)
        average = average + Vector(v.x, v.y, v.z);
    average = average * (1.0 / double(vertices.size()));
    Transform placement;
    // If the document has a transform for the face, the average is carried through it before the
    // search.
    if (document->GetFaceTransform(face, placement))
        average = placement * average;
    const double tolerance = 1e-6;
    SurfAnalysisShape shape(tolerance);
    Vector closest, normal;
    int onEdge = 0;
    // onEdge is not tested, since a point on the boundary serves as an anchor as well; only the
    // unused normal would suffer.
    if (!shape.BuildFromFaces({face}, {short(swaps.GetSize() ? swaps.GetAt(0) : 0)}) ||
        shape.FindClosestPoint(average, closest, normal, &onEdge, nullptr) != 1)
        return false;
    m_check->GetFacePickPoints().Add(closest);
    return true;
}

// Needs a preview. For extra points A, B, C and the leader flag, a leader starting at C becomes C,
// ..., A, B, C and loses the final C, which is already its start. With an even count nothing is
// dropped.
void DEditGDTCheck::AppendExtraLeader()
{
    const VectorArray& extra = m_check->GetLeaderPoints();
    VectorArray& leader = m_preview->m_leaderPoints;
    leader.Append(extra);
    if (m_check->GetLeaderFlag() && extra.GetSize() % 2 == 1 && leader.GetSize() != 0)
        leader.RemoveAt(leader.GetSize() - 1);
}

// An edit of the type changes the check's kind value but not the object's class, and this mismatch
// calls for a replacement. A GDTCheckFlatness whose kind has become 14 gives index 13,
// GDTCheckTruePosition.
std::unique_ptr<FeatureCheckBase> DEditGDTCheck::MakeCheckOfChosenType() const
{
    const char* className = nullptr;
    if (auto* gdt = dynamic_cast<const GDTCheckBase*>(m_check.get()))
        className = ClassOfValue(kGDTCheckClasses, gdt->GetCheckKind());
    else if (auto* own = dynamic_cast<const BKWFeatureCheckBase*>(m_check.get()))
        className = ClassOfValue(kOwnCheckClasses, own->GetCheckKind());
    if (!className || CString(m_check->GetRuntimeClass()->m_lpszClassName) == className)
        return nullptr;
    return MakeCheck(className);
}

void DEditGDTCheck::OnPropertyInput()
{
    if (!m_check)
        return;
    // Redrawing is off while the grid is emptied and filled, and the scroll position is put back,
    // so the user keeps his place in the list.
    auto refill = [this](int flag) {
        m_grid->SetGridRedraw(FALSE);
        const CPoint scroll = m_grid->GetGridScrollPos();
        m_grid->PropertyStoreSet(nullptr);
        m_check->FillPropertyGrid(*m_grid, flag);
        m_grid->SetGridScrollPos(scroll.x, scroll.y);
        m_grid->SetGridRedraw(TRUE);
    };
    if (auto replacement = MakeCheckOfChosenType()) {
        // The grid has to let go of the old check's properties before AdoptNewCheck destroys that
        // check.
        m_grid->PropertyStoreSet(nullptr);
        AdoptNewCheck(std::move(replacement));
        refill(0);
    }
    if (m_check->PropertiesOutOfDate())
        refill(1);
    // Posted, so the rebuild runs after the grid's own input handling has returned.
    PostMessage(RefreshMessage);
}

// Does nothing before the window exists, as there is no grid control to fill and no window to post
// to.
void DEditGDTCheck::RefillGrid()
{
    if (!m_hWnd || !m_check)
        return;
    m_grid->PropertyStoreSet(nullptr);
    m_check->FillPropertyGrid(*m_grid, 1);
    PostMessage(RefreshMessage);
}

// The angle is stored in the check, from which both the grid and the rebuilt preview take it.
void DEditGDTCheck::OnRotate(double delta)
{
    if (!m_check)
        return;
    m_check->SetTextRotation(TurnedAngle(m_check->GetTextRotation(), delta));
    RefillGrid();
}

void DEditGDTCheck::OnStraightenLeader()
{
    if (!m_check || !m_preview || m_check->GetFacePickPoints().GetSize() == 0 || m_check->GetFaceIdentifier().IsEmpty())
        return;
    Annotation& preview = *m_preview;
    // The callback can run twice. It cuts the leader back to its first point each time, which also
    // removes the extra points that the run before had appended.
    const bool moved = StraightenAlongFaceNormal(m_check->GetFaceIdentifier(), m_check->GetFacePickPoints().GetAt(0), [&] {
        if (preview.m_leaderPoints.GetSize() > 1)
            preview.m_leaderPoints.RemoveAt(1, preview.m_leaderPoints.GetSize() - 1);
        RecomputePreview();
        AppendExtraLeader();
    });
    if (moved)
        RefillGrid();
}

// All refusals come before the first change, so the user can correct the input and try again with
// the same preview.
void DEditGDTCheck::OnCreateAnnotation()
{
    if (!m_check)
        return Refuse("Unable to proceed.  No check object available.");
    if (m_check->GetAnnotationViewIndex() == 0)
        return Refuse("Unable to proceed.  You must select a pre-set view to orient the annotation.");
    if (m_check->GetName().IsEmpty())
        return Refuse("Unable to proceed.  You must specify a name.");
    if (!m_preview)
        return Refuse("Unable to proceed.  Required fields are missing.");
    m_preview->SetAnnotationName(m_check->GetName());
    PutTolerancesIntoFrame();
    HandOverPreview(GetEditorTracker()->m_editedCheckAnnotation, "Edit GD&T Feature Check Annotation, changes saved",
                    true);
}

// Leaves a preview that is not a composite frame as it is. The loop ends at the shortest of
// values, rows and texts: two values and two texts with a single row write row 0 only.
void DEditGDTCheck::PutTolerancesIntoFrame()
{
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(m_preview.get());
    if (!frame)
        return;
    AnnotationTextRecord record;
    m_check->UpdateAnnotation(record);
    BKWObArray<Annotation>& rows = frame->GetChildren();
    const std::vector<double> values = FrameToleranceValues(*m_check);
    for (size_t i = 0; i < values.size() && i < rows.GetSize() && i < record.ToleranceTexts.size(); ++i)
        SetFrameRowTolerance(rows[(unsigned long)i], values[i], record.ToleranceTexts[i]);
}

// A pick still in progress is cancelled, since the check it would deliver to goes away with the
// window. DestroyWindow comes last because PostNcDestroy in the base deletes this object.
void DEditGDTCheck::OnClose()
{
    m_grid->PropertyStoreSet(nullptr);
    if (m_check && (m_check->IsPickingFeatures() || m_check->IsPickingObjects()))
        if (CTView* view = GetCurrentView())
            view->CancelSelection();
    DestroyWindow();
}
