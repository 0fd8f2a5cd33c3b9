/*
 * Edits one line through a modeless dialog that holds a copy of the line's values. Data goes from
 * the controls into the members with UpdateData(TRUE), from there into the line through Apply and
 * ApplyToObject, and back into the controls with UpdateData(FALSE), so that values derived by the
 * line show up at once. The mode decides whether the end points or the length are written; the
 * other is then read back from the line. The line must be loaded before the window is created, and
 * the dialog deletes itself once its window is gone.
 */
#include "objects/LineDialog.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/constructions/DShiftLine.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/DTrans.h"
#include "objects/Line.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

namespace
{
constexpr const char* kLinePlacementSection = "windows";
constexpr const char* kLinePlacementKey = "LineDialog";

constexpr UINT kLineCoordinateFields[] = {IDC_LINE_BEGIN_X, IDC_LINE_BEGIN_Y, IDC_LINE_BEGIN_Z,
                                      IDC_LINE_END_X,   IDC_LINE_END_Y,   IDC_LINE_END_Z};
// EnableForMode enables these in the ray mode only and the coordinate fields above in the
// end-point mode only, so a new control that belongs to one method has to join the right list.
constexpr UINT kLineRayControls[] = {IDC_LINE_LENGTH, IDC_LINE_LENGTH_SPIN, IDC_LINE_TRANSFORM};

// Both radio buttons carry WS_GROUP, so each forms a group of its own. Checking one does not clear
// the other, and DDX_Radio gives each its own value: 0 when checked, -1 when not.
const platform::DialogRegistration lineDialog([] {
    return platform::DialogTemplate(LineDialog::IDD, "Line", CRect(0, 0, 240, 230))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_LINE_NAME)
        .Group("End Point Method")
        .Radio(IDC_LINE_END_POINT_METHOD, "", WS_GROUP)
        .Group("Begin")
        .Static(-1, "X")
        .Edit(IDC_LINE_BEGIN_X)
        .Static(-1, "Y")
        .Edit(IDC_LINE_BEGIN_Y)
        .Static(-1, "Z")
        .Edit(IDC_LINE_BEGIN_Z)
        .EndGroup()
        .Group("End")
        .Static(-1, "X")
        .Edit(IDC_LINE_END_X)
        .Static(-1, "Y")
        .Edit(IDC_LINE_END_Y)
        .Static(-1, "Z")
        .Edit(IDC_LINE_END_Z)
        .EndGroup()
        .EndGroup()
        .Group("Ray Method")
        .Radio(IDC_LINE_RAY_METHOD, "", WS_GROUP)
        .Static(-1, "Length")
        .Edit(IDC_LINE_LENGTH)
        .Spin(IDC_LINE_LENGTH_SPIN, UDS_ARROWKEYS)
        .Button(IDC_LINE_TRANSFORM, "Transform")
        .EndGroup()
        .Group("Vector")
        .Button(IDC_LINE_PROJECTED_ANGLES, "Projected Angles")
        .EndGroup()
        .Check(IDC_LINE_DRAW_ARROW, "Draw Arrow")
        .Group("Notes:")
        .Edit(IDC_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .EndGroup()
        .Button(IDC_LINE_REVERSE, "Reverse")
        .Button(IDC_LINE_SHIFT_ENDS, "Shift Ends")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Update")
        .Button(IDC_LINE_MENU, "Menu")
        .Button(IDCANCEL, "Close");
});

CString LineCollectionName(const Blob& object)
{
    // An object without an owner list, or a list without a collection, yields an empty name.
    const CollectionBlobs* list = object.GetOwnerList();
    const Collection* collection = list ? list->GetCollection() : nullptr;
    return collection ? collection->GetName() : CString();
}
} // namespace

LineDialog::LineDialog(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
    // "Update" and "Close" have no entry here; they arrive through the overridden OnOK and
    // OnCancel.
    MapCommand(IDC_LINE_END_POINT_METHOD, &LineDialog::OnEndPointMethod);
    MapCommand(IDC_LINE_RAY_METHOD, &LineDialog::OnRayMethod);
    MapNotify(UDN_DELTAPOS, IDC_LINE_LENGTH_SPIN, &LineDialog::OnLengthSpin);
    MapCommand(IDC_LINE_TRANSFORM, &LineDialog::OnTransform);
    MapCommand(IDC_LINE_PROJECTED_ANGLES, &LineDialog::OnProjectedAngles);
    MapCommand(IDC_LINE_DRAW_ARROW, &LineDialog::OnDrawArrow);
    MapCommand(IDC_LINE_REVERSE, &LineDialog::OnReverse);
    MapCommand(IDC_LINE_SHIFT_ENDS, &LineDialog::OnShiftEnds);
    MapCommand(IDC_COLOR, &LineDialog::OnColor);
    MapCommand(IDC_LINE_MENU, &LineDialog::OnMenu);
}

// The end points as the working frame sees them.
void LineDialog::ReadEndPoints()
{
    Vector begin, end;
    m_pLine->GetEndPoints(begin, end);
    // Without a document there is no working frame to convert to, and the coordinates are taken as
    // they are. ApplyToObject makes the reverse conversion under the same condition.
    if (const CTDoc* doc = m_pLine->GetDoc()) {
        doc->ToWorking(begin, m_begin);
        doc->ToWorking(end, m_end);
    } else {
        m_begin = begin;
        m_end = end;
    }
}

void LineDialog::LoadFromObject(Line* line)
{
    // The pointer has to be set first, because ReadEndPoints works on m_pLine. No control is
    // touched here: once the window exists, callers follow with UpdateData(FALSE). The notes are
    // not copied either; OnInitDialog puts them straight into their edit field.
    m_pLine = line;
    ReadEndPoints();
    m_drawArrow = line->IsArrowDrawn() ? 1 : 0;
    m_length = line->GetLength();
    m_strName = line->GetName();
    m_strCollection = LineCollectionName(*line);
}

void LineDialog::EnableForMode()
{
    const bool ray = m_mode == Ray;
    // The placement dialog edits position and direction, which belong to the ray method, so it
    // does not outlive that mode.
    if (!ray)
        TransformDialogTracker::CloseDialog();
    // Exactly one of the two radio values is 0 and the other -1. Both must be set, since neither
    // button clears the other.
    m_endPointRadio = ray ? -1 : 0;
    m_rayRadio = ray ? 0 : -1;
    for (UINT id : kLineRayControls)
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(ray);
    for (UINT id : kLineCoordinateFields)
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!ray);
    // This writes every exchanged field, so text typed but not yet read is lost; the mode switches
    // therefore call OnOK beforehand.
    UpdateData(FALSE);
}

void LineDialog::ApplyToObject()
{
    // Only one side is input. In the ray mode the length goes in and the end points are read back;
    // otherwise the points go in and the length follows, so points (0, 0, 0) and (3, 4, 0) give a
    // length of 5.
    if (m_mode == Ray) {
        m_pLine->SetLength(m_length);
        ReadEndPoints();
    } else {
        // The copies start as the field values, which then serve unconverted when the line has no
        // document.
        Vector begin = m_begin, end = m_end;
        if (const CTDoc* doc = m_pLine->GetDoc()) {
            doc->FromWorking(m_begin, begin);
            doc->FromWorking(m_end, end);
        }
        m_pLine->SetFromPoints(begin, end);
        m_length = m_pLine->GetLength();
    }
    m_pLine->SetName(m_strName);
    m_pLine->SetArrowDrawn(m_drawArrow != 0);
    // Called after the shape and the arrow are both set, so that one rebuild covers them.
    m_pLine->UpdateGeometry();
    m_pLine->NotifyChanged();
    UpdateData(FALSE);
}

void LineDialog::Apply()
{
    // The notes bypass DoDataExchange and come straight from the control, so Apply needs a live
    // window. Everything else is taken from the members as they stand; callers that want the typed
    // text run UpdateData(TRUE) first.
    m_notesEdit.GetText(m_pLine->GetNoteLines());
    ApplyToObject();
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->UpdateTreeAndView();
    }
}

BOOL LineDialog::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches m_notesEdit and
    // m_collectionStatic to their controls; neither can be used before it.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    EnableForMode();
    m_notesEdit.SetStyles();
    if (m_pLine)
        m_notesEdit.SetText(m_pLine->GetNoteLines());
    // The exchange only attaches this control and does not carry its text, so the name is set by
    // hand here and in UpdateDialog.
    m_collectionStatic.SetWindowText(m_strCollection);
    return TRUE;
}

void LineDialog::DoDataExchange(CDataExchange* dx)
{
    // All fields are exchanged in both modes, the disabled ones too. Which of them reach the line
    // is decided by m_mode in ApplyToObject.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NOTES, m_notesEdit);
    DDX_Control(dx, IDC_OBJECT_COLLECTION, m_collectionStatic);
    DDX_TextString(dx, IDC_LINE_NAME, m_strName);
    DDX_TextDouble(dx, IDC_LINE_BEGIN_X, m_begin.x);
    DDX_TextDouble(dx, IDC_LINE_BEGIN_Y, m_begin.y);
    DDX_TextDouble(dx, IDC_LINE_BEGIN_Z, m_begin.z);
    DDX_TextDouble(dx, IDC_LINE_END_X, m_end.x);
    DDX_TextDouble(dx, IDC_LINE_END_Y, m_end.y);
    DDX_TextDouble(dx, IDC_LINE_END_Z, m_end.z);
    DDX_TextDouble(dx, IDC_LINE_LENGTH, m_length);
    DDX_Check(dx, IDC_LINE_DRAW_ARROW, m_drawArrow);
    DDX_Radio(dx, IDC_LINE_END_POINT_METHOD, m_endPointRadio);
    DDX_Radio(dx, IDC_LINE_RAY_METHOD, m_rayRadio);
}

void LineDialog::UpdateDialog()
{
    LoadFromObject(m_pLine);
    UpdateData(FALSE);
    m_collectionStatic.SetWindowText(m_strCollection);
    UpdateTransform(m_pLine->GetTransform());
}

void LineDialog::OnTransformChanged(const Transform& transform)
{
    // The new placement must be in the line before Apply, which in the ray mode reads the end
    // points back from it. In the end-point mode Apply would write the old points over the
    // placement, so it matters that EnableForMode closes the placement dialog there.
    m_pLine->SetTransform(transform);
    Apply();
}

void LineDialog::OnOK()
{
    // CDialog::OnOK is not called, since it would end the dialog.
    if (UpdateData(TRUE))
        Apply();
}

void LineDialog::OnCancel()
{
    if (!UpdateData(TRUE))
        return;
    Apply();
    // A modeless dialog is closed with DestroyWindow, not EndDialog. The call runs through
    // OnDestroy to PostNcDestroy, which deletes this object, so no member may be used after it.
    DestroyWindow();
}

// The dialog owns itself and must therefore be created with new, as Line::OpenPropertiesDialog
// does.
void LineDialog::PostNcDestroy() { delete this; }

void LineDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kLinePlacementSection, kLinePlacementKey, this, 9);
}

void LineDialog::OnDestroy()
{
    // Saved while the window still exists; in PostNcDestroy it would be too late. Section and key
    // must match those in OnShowWindow.
    PersistentWnd::SaveWndRect(kLinePlacementSection, kLinePlacementKey, this, 9);
    CDialog::OnDestroy();
}

// Each switch first applies the fields of the mode being left.
void LineDialog::OnEndPointMethod()
{
    // A click on the method already in force changes nothing.
    if (m_mode != Ray)
        return;
    OnOK();
    // Changed only after OnOK, because ApplyToObject chooses its branch by m_mode.
    m_mode = EndPoints;
    EnableForMode();
}

void LineDialog::OnRayMethod()
{
    if (m_mode != EndPoints)
        return;
    OnOK();
    m_mode = Ray;
    EnableForMode();
}

void LineDialog::OnLengthSpin(NMHDR* header, LRESULT* result)
{
    const CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
    // The step is subtracted: with a step of 0.5 and a length of 10, a delta of -1 gives 10.5 and
    // a delta of 1 gives 9.5.
    m_length -= delta * double(doc->m_pUserDefaults->m_fLinearSpinStep);
    UpdateData(FALSE);
    Apply();
    *result = 0;
}

void LineDialog::OnTransform()
{
    if (TransformDialogTracker::IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_pLine->GetTransform());
    // If no window comes up, the dialog is still owned here and has to be deleted.
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get("Line Position"));
}

void LineDialog::OnProjectedAngles()
{
    OnOK();
    m_pLine->ShowProjectedAngles();
}

void LineDialog::OnDrawArrow()
{
    // The click takes effect at once, and text pending in the other fields is applied with it.
    if (UpdateData(TRUE))
        Apply();
}

void LineDialog::OnReverse()
{
    if (!UpdateData(TRUE))
        return;
    // Pending input goes into the line before it is reversed, because LoadFromObject then replaces
    // the members with the line's values.
    Apply();
    m_pLine->Reverse();
    LoadFromObject(m_pLine);
    UpdateData(FALSE);
    if (CTDoc* doc = m_pLine->GetDoc())
        doc->UpdateView();
}

// Positive shifts lengthen the line at that end. The job is not told of the change here.
void LineDialog::OnShiftEnds()
{
    OnOK();
    DShiftLine shift(this);
    // Cancelling here drops only the shift; what OnOK has applied stays.
    if (!DlgFontCode::PreModalWithFont(&shift, DShiftLine::IDD) || shift.DoModal() != IDOK)
        return;
    Vector direction;
    m_pLine->GetAxisDirection(direction);
    Vector begin, end;
    // The points come from the line and not from m_begin and m_end, which may be in the working
    // frame, while SetFromPoints expects the line's own coordinates.
    m_pLine->GetEndPoints(begin, end);
    // With direction (1, 0, 0), ends at x = 0 and x = 10 and shifts of 2 and 3, the ends move to
    // -2 and 13.
    m_pLine->SetFromPoints(begin - direction * shift.m_shiftBegin, end + direction * shift.m_shiftEnd);
    m_pLine->UpdateGeometry();
    if (CTDoc* doc = m_pLine->GetDoc())
        doc->UpdateView();
    LoadFromObject(m_pLine);
    UpdateData(FALSE);
}

void LineDialog::OnColor()
{
    OnOK();
    m_pLine->GetColor().ChooseColor();
    if (CTDoc* doc = m_pLine->GetDoc())
        doc->UpdateView();
}

void LineDialog::OnMenu() { m_pLine->ShowContextMenuAtCursor(); }

void Line::OpenPropertiesDialog()
{
    ModelessDialogTracker& tracker = GetPropertiesTracker();
    if (tracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new LineDialog(&tracker);
    // Must come before the window is created, since OnInitDialog fills the controls from the
    // members.
    dialog->LoadFromObject(this);
    if (!DlgFontCode::PreModelessWithFont(dialog, LineDialog::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
