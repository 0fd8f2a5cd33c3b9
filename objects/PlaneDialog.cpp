/*
 * Runs the modeless property window of a plane. Values go from the plane into member variables,
 * from there to the controls through the data exchange, and back the same way when Apply runs; the
 * notes skip the variables and pass directly between the edit control and the plane. Most handlers
 * either exchange the data and call Apply, or change the plane directly and refresh the views.
 * Nested dialogs supply a shift, an equation or a new placement. The window deletes itself when it
 * is destroyed.
 */
#include "objects/PlaneDialog.h"

#include "document/CTDoc.h"
#include "document/constructions/DPlaneABCD.h"
#include "document/constructions/DShiftPlane.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kPlanePlacementSection = "windows";
constexpr const char* kPlanePlacementKey = "PlaneDialog";

// A namespace-scope object, so the template is registered during static initialisation, before a
// dialog can be opened.
const platform::DialogRegistration planeDialog([] {
    return platform::DialogTemplate(PlaneDialog::IDD, "Plane", CRect(0, 0, 200, 200))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_PLANE_NAME)
        .Button(IDC_PLANE_SHIFT, "Shift")
        .Button(IDC_PLANE_ABCD, "ABCD")
        .Check(IDC_PLANE_SHADE, "Shade")
        .Group("Normal Vector")
        .Button(IDC_PLANE_PROJECTED_ANGLES, "Projected Angles")
        .Check(IDC_PLANE_DRAW_NORMAL, "Draw")
        .EndGroup()
        .Group("Notes:")
        .Edit(IDC_PLANE_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .EndGroup()
        .Button(IDC_PLANE_REVERSE, "Reverse")
        .Button(IDC_PLANE_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Update")
        .Button(IDC_PLANE_MENU, "Menu")
        .Button(IDCANCEL, "Close");
});

CString PlaneCollectionName(const Blob& object)
{
    const CollectionBlobs* list = object.GetOwnerList();
    const Collection* collection = list ? list->GetCollection() : nullptr;
    return collection ? collection->GetName() : CString();
}
} // namespace

PlaneDialog::PlaneDialog(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
    MapCommand(IDC_PLANE_SHIFT, &PlaneDialog::OnShift);
    MapCommand(IDC_PLANE_ABCD, &PlaneDialog::OnABCD);
    MapCommand(IDC_PLANE_SHADE, &PlaneDialog::OnFlag);
    MapCommand(IDC_PLANE_DRAW_NORMAL, &PlaneDialog::OnFlag);
    MapCommand(IDC_PLANE_PROJECTED_ANGLES, &PlaneDialog::OnProjectedAngles);
    MapCommand(IDC_PLANE_REVERSE, &PlaneDialog::OnReverse);
    MapCommand(IDC_PLANE_TRANSFORM, &PlaneDialog::OnTransform);
    MapCommand(IDC_COLOR, &PlaneDialog::OnColor);
    MapCommand(IDC_PLANE_MENU, &PlaneDialog::OnMenu);
}

void PlaneDialog::LoadFromObject(Plane* plane)
{
    // Fills variables only and touches no control, so it can run before the window exists.
    m_pPlane = plane;
    m_strName = plane->GetName();
    m_strCollection = PlaneCollectionName(*plane);
    m_shade = plane->AreFacesShown() ? 1 : 0;
    m_drawNormal = plane->IsDirectionArrowShown() ? 1 : 0;
}

BOOL PlaneDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Must follow the base call, whose data exchange attaches m_notesEdit to its control.
    if (m_pPlane)
        m_notesEdit.SetTextAndStyles(m_pPlane->GetNoteLines());
    m_collectionStatic.SetWindowText(m_strCollection);
    return TRUE;
}

void PlaneDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLANE_NOTES, m_notesEdit);
    DDX_Text(dx, IDC_PLANE_NAME, m_strName);
    DDX_Control(dx, IDC_OBJECT_COLLECTION, m_collectionStatic);
    DDX_Check(dx, IDC_PLANE_SHADE, m_shade);
    DDX_Check(dx, IDC_PLANE_DRAW_NORMAL, m_drawNormal);
}

void PlaneDialog::Apply()
{
    // Apply does not fetch the other fields itself: callers run UpdateData(TRUE) first, or else
    // the values of the last exchange are written again.
    m_notesEdit.GetText(m_pPlane->GetNoteLines());
    ApplyToObject();
    if (CTDoc* doc = m_pPlane->GetDoc())
        doc->UpdateTreeAndView();
}

void PlaneDialog::ApplyToObject()
{
    m_pPlane->SetName(m_strName);
    m_pPlane->SetFacesShown(m_shade != 0);
    m_pPlane->SetDirectionArrowShown(m_drawNormal != 0);
    m_pPlane->UpdateGeometry();
    m_pPlane->NotifyChanged();
}

void PlaneDialog::RefreshTransformDialog()
{
    UpdateTransform(m_pPlane->GetTransform());
}

void PlaneDialog::UpdateDialog()
{
    // Replaces whatever was typed but not yet applied with the plane's present values, then passes
    // the placement on to the transform dialog.
    LoadFromObject(m_pPlane);
    UpdateData(FALSE);
    m_collectionStatic.SetWindowText(m_strCollection);
    UpdateTransform(m_pPlane->GetTransform());
}

void PlaneDialog::OnTransformChanged(const Transform& transform)
{
    // Apply follows without an exchange, so a name still being typed is not taken over by a change
    // of position.
    m_pPlane->SetTransform(transform);
    Apply();
}

void PlaneDialog::OnOK()
{
    if (UpdateData(TRUE))
        Apply();
}

void PlaneDialog::OnCancel()
{
    // Closing also applies the fields; when the exchange fails, the window stays open with the
    // plane unchanged.
    if (!UpdateData(TRUE))
        return;
    Apply();
    // A modeless dialog has to be destroyed explicitly, since the default handler would merely
    // hide it. This leads on to PostNcDestroy.
    DestroyWindow();
}

// The last message a window receives, so nothing uses the object afterwards. It requires every
// PlaneDialog to be created with new.
void PlaneDialog::PostNcDestroy() { delete this; }

void PlaneDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlanePlacementSection, kPlanePlacementKey, this, 9);
}

void PlaneDialog::OnDestroy()
{
    // Saved before the base call, while the window still has its rectangle.
    PersistentWnd::SaveWndRect(kPlanePlacementSection, kPlanePlacementKey, this, 9);
    CDialog::OnDestroy();
}

// The outline grows about the origin first, then the plane moves along its normal; the other
// fields are not applied.
void PlaneDialog::OnShift()
{
    DShiftPlane shift(this);
    if (!DlgFontCode::PreModalWithFont(&shift, DShiftPlane::IDD) || shift.DoModal() != IDOK)
        return;
    // Zero means no scaling here, as it would collapse the outline into a single point; a factor
    // of 1 leaves the size as it is.
    if (shift.m_growFactor != 0.0)
        m_pPlane->ScaleOutline(shift.m_growFactor);
    if (shift.m_shift != 0.0)
        m_pPlane->ShiftAlongNormal(shift.m_shift);
    RefreshTransformDialog();
    m_pPlane->UpdateGeometry();
    m_pPlane->NotifyChanged();
    if (CTDoc* doc = m_pPlane->GetDoc())
        doc->UpdateView();
}

// The plane takes the equation typed in working-frame terms. Its origin becomes the old origin's
// foot on the new plane and its X axis the old one's projection, so the outline keeps its place
// as nearly as the new plane allows.
void PlaneDialog::OnABCD()
{
    DPlaneABCD parameters(this);
    m_pPlane->GetABCDInWorkingFrame(parameters.m_a, parameters.m_b, parameters.m_c, parameters.m_d);
    // Kept because the provisional placement below overwrites the axes and origin that are still
    // needed.
    const Transform old = m_pPlane->GetTransform();
    if (!DlgFontCode::PreModalWithFont(&parameters, DPlaneABCD::IDD) || parameters.DoModal() != IDOK ||
        !parameters.m_allowChanges)
        return;
    // Such a short vector has no usable direction and could not be normalised into a normal.
    if (Vector(parameters.m_a, parameters.m_b, parameters.m_c).Length() < 1e-12) {
        AfxMessageBox(BKWLang.Get("A, B and C cannot all be 0."));
        return;
    }
    double a = parameters.m_a, b = parameters.m_b, c = parameters.m_c, d = parameters.m_d;
    // Goes from the working frame to the world, the opposite of GetABCDInWorkingFrame, which
    // filled the fields.
    if (const CTDoc* doc = m_pPlane->GetDoc())
        Plane::TransformABCD(a, b, c, d, doc->GetWorkingTransform(), a, b, c, d);
    Vector normal(a, b, c);
    normal.Normalize();
    Transform placement;
    placement.Set(normal * -d, normal);
    // The provisional placement has to be set first, because ProjectPoint measures against the
    // plane's current placement. With no working frame offset, an old origin of (2,3,0) and the
    // typed equation (0,0,1,-5) give a provisional origin of (0,0,5) and a final one of (2,3,5).
    m_pPlane->SetTransform(placement);

    const Vector origin = m_pPlane->ProjectPoint(old.GetTranslation());
    // Crossing twice removes the part of the old X axis that runs along the new normal, leaving
    // its direction within the plane.
    Vector y = normal.Cross(old.GetXAxis());
    // A new normal along the old X axis leaves no direction to keep: the provisional axes stay.
    if (y.Length() > 1e-9 && y.Normalize())
        placement.SetRotation(y.Cross(normal), y, normal);
    placement.SetTranslation(origin);
    m_pPlane->SetTransform(placement);
    RefreshTransformDialog();
    Apply();
}

void PlaneDialog::OnFlag()
{
    // A click on either check box takes effect at once, and applies the name and notes along with
    // it.
    if (UpdateData(TRUE))
        Apply();
}

void PlaneDialog::OnProjectedAngles() { m_pPlane->ShowProjectedAngles(); }

void PlaneDialog::OnReverse()
{
    m_pPlane->Reverse();
    if (CTDoc* doc = m_pPlane->GetDoc())
        doc->UpdateView();
}

void PlaneDialog::OnTransform()
{
    // Allows one transform dialog at a time, so two cannot steer placements at once.
    if (TransformDialogTracker::IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_pPlane->GetTransform());
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        // The window was not created, so no destroy message will come to free the object.
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get("Plane Position"));
}

void PlaneDialog::OnColor()
{
    // Applies pending edits first, so the redraw after the colour choice shows them too.
    OnOK();
    m_pPlane->GetColor().ChooseColor();
    if (CTDoc* doc = m_pPlane->GetDoc())
        doc->UpdateView();
}

void PlaneDialog::OnMenu() { m_pPlane->ShowContextMenuAtCursor(); }

void Plane::OpenPropertiesDialog()
{
    ModelessDialogTracker& tracker = GetPropertiesTracker();
    if (tracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new PlaneDialog(&tracker);
    // Has to come before the window is created, because OnInitDialog reads the plane's notes and
    // sends these variables to the controls.
    dialog->LoadFromObject(this);
    if (!DlgFontCode::PreModelessWithFont(dialog, PlaneDialog::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
