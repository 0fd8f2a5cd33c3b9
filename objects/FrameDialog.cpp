/*
 * Edits one frame through a window that stays open beside the job and deletes itself when
 * destroyed. Values go from the frame to the controls in OnInitDialog and RefreshFromFrame; they
 * come back in two steps, ValidateName for the name and ApplyEdits for notes, geometry and
 * notification. Most commands validate the name first and stop if it is refused. The placement
 * dialog reports back through OnTransformChanged. The frame is held by a plain pointer, so it must
 * outlive the window.
 */
#include "objects/FrameDialog.h"

#include "document/CTDoc.h"
#include "document/constructions/DLineProjectedAngles.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "objects/Frame.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>

namespace
{
constexpr const char* kPlacementSection = "windows";
constexpr const char* kPlacementKey = "FrameDialog";
// Position only, kept on the screen.
constexpr int kPlacementKind = PersistentWnd::PersistPosition | PersistentWnd::PersistOnScreen;

// Update carries IDOK, so Enter applies the edits without closing, while Close has its own id and
// handler.
const platform::DialogRegistration frameDialog([] {
    return platform::DialogTemplate(FrameDialog::IDD, "Frame", CRect(0, 0, 220, 230))
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_COLLECTION_NAME)
        .Static(IDC_OBJECT_STATUS, "", SS_CENTER)
        .Group("Notes:")
        .Edit(IDC_NOTES, ES_MULTILINE | ES_WANTRETURN)
        .EndGroup()
        .Button(IDC_MAKE_WORKING, "Make Working")
        .Button(IDC_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color")
        .Group("Frame Axes")
        .Button(IDC_AXIS_X, "X")
        .Button(IDC_AXIS_Y, "Y")
        .Button(IDC_AXIS_Z, "Z")
        .EndGroup()
        .DefButton(IDOK, "Update")
        .Button(IDC_MENU, "Menu")
        .Button(IDC_CLOSE, "Close");
});

// Null for a frame without an owner list; callers then show an empty collection name and skip the
// duplicate check.
Collection* CollectionOf(const Frame& frame)
{
    CollectionBlobs* list = frame.GetOwnerList();
    return list ? list->GetCollection() : nullptr;
}

} // namespace

FrameDialog::FrameDialog(ModelessDialogTracker* tracker, Frame* frame)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pFrame(frame)
{
    MapCommand(IDC_CLOSE, &FrameDialog::OnCloseButton);
    MapCommand(IDC_MAKE_WORKING, &FrameDialog::OnMakeWorking);
    MapCommand(IDC_TRANSFORM, &FrameDialog::OnTransform);
    MapCommand(IDC_COLOR, &FrameDialog::OnColor);
    MapCommand(IDC_MENU, &FrameDialog::OnMenu);
    // The axis is captured by value because the loop variable is gone by the time a button is
    // pressed.
    for (UINT axis : {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z})
        MapCommand(axis, std::function<void()>([this, axis] { OnAxis(axis); }));
}

// The axis in working-frame axes in "Principle Projected Angles"; no name check.
void FrameDialog::OnAxis(UINT id)
{
    const Transform placement = m_pFrame->GetTransform();
    Vector axis = id == IDC_AXIS_X ? placement.GetXAxis() : id == IDC_AXIS_Y ? placement.GetYAxis() : placement.GetZAxis();
    // An axis is a direction, so only the rotation of the working frame applies. The conversion
    // writes over its own input, and without a job the axis stays in job coordinates.
    if (const CTDoc* doc = m_pFrame->GetDoc())
        doc->ToWorkingRot(axis, axis);
    DLineProjectedAngles dialog(axis, this);
    if (DlgFontCode::PreModalWithFont(&dialog, DLineProjectedAngles::IDD))
        dialog.DoModal();
}

BOOL FrameDialog::OnInitDialog()
{
    // The name is set before the base call, whose data exchange fills the edit box and attaches
    // m_collectionStatic. The collection text can therefore be set only afterwards.
    m_strName = m_pFrame->GetName();
    m_strCollection = CollectionOf(*m_pFrame) ? CollectionOf(*m_pFrame)->GetName() : CString();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_notes.SubclassDlgItem(IDC_NOTES, this);
    m_notes.SetTextAndStyles(m_pFrame->GetNoteLines());
    m_collectionStatic.SetWindowText(m_strCollection);
    UpdateStatusLine();
    return TRUE;
}

void FrameDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_COLLECTION_NAME, m_strName);
    DDX_Control(dx, IDC_OBJECT_COLLECTION, m_collectionStatic);
}

// Overwrites a name typed but not yet applied. The notes control is not reloaded, so typed notes
// survive.
void FrameDialog::RefreshFromFrame()
{
    m_strName = m_pFrame->GetName();
    m_strCollection = CollectionOf(*m_pFrame) ? CollectionOf(*m_pFrame)->GetName() : CString();
    UpdateData(FALSE);
    m_collectionStatic.SetWindowText(m_strCollection);
    UpdateStatusLine();
    UpdateTransform(m_pFrame->GetTransform());
}

void FrameDialog::UpdateStatusLine()
{
    CString status;
    if (m_pFrame->IsWorkingFrame())
        status = BKWLang.Get("WORKING FRAME");
    // A left-handed working frame shows both parts, separated by three spaces; an ordinary frame
    // clears the line.
    if (m_pFrame->IsLeftHanded())
        status += "   " + BKWLang.Get("(Left-Handed)");
    SetDlgItemText(IDC_OBJECT_STATUS, status);
}

// On success the frame already has the new name when this returns, even if the caller does nothing
// more.
bool FrameDialog::ValidateName()
{
    MonitorDuration monitor("update name");
    UpdateStatusLine();
    if (!UpdateData(TRUE))
        return false;
    if (m_strName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Frames must be assigned a name!"), MB_OK);
        return false;
    }
    BlobIndex found;
    Collection* collection = CollectionOf(*m_pFrame);
    // The search is limited to frames, so another kind of object may share the name. Finding this
    // frame itself is no conflict, which lets an unchanged name pass.
    if (collection && collection->GetBlobs().FindByName(m_strName, found, RUNTIME_CLASS(Frame)) &&
        collection->GetBlobs().GetAt(found) != m_pFrame) {
        AfxMessageBox(BKWLang.Get("Sorry.  The frame name specified is already\nin use by another frame!  Please "
                                  "select another name."),
                      MB_OK);
        return false;
    }
    m_pFrame->SetName(m_strName);
    m_pFrame->UpdateTreeLabel();
    // The caption is refreshed only for the working frame.
    if (CTDoc* doc = m_pFrame->GetDoc(); doc && m_pFrame->IsWorkingFrame())
        doc->RefreshMainFrameCaption(false);
    return true;
}

// Notes are read straight from the control, but the name comes from m_strName, which ValidateName
// fills from the edit box. Rebuilding the geometry precedes the notification, so listeners find
// the new shape.
void FrameDialog::ApplyEdits()
{
    m_notes.GetText(m_pFrame->GetNoteLines());
    m_pFrame->SetName(m_strName);
    m_pFrame->UpdateGeometry();
    m_pFrame->NotifyChanged();
}

void FrameDialog::OnOK()
{
    if (ValidateName())
        ApplyEdits();
}

void FrameDialog::OnCloseButton()
{
    if (!ValidateName())
        return;
    ApplyEdits();
    // Must stay last: destroying the window leads to PostNcDestroy, which deletes this object.
    DestroyWindow();
}

// The base version would end a modal loop, which this modeless window does not have.
void FrameDialog::OnCancel() { OnCloseButton(); }

void FrameDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
}

void FrameDialog::OnDestroy()
{
    // Saved before the base call, while the window still has its rectangle.
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void FrameDialog::PostNcDestroy() { delete this; }

void FrameDialog::OnMakeWorking()
{
    if (!ValidateName())
        return;
    // The placement is copied before the switch and shown again after it, so an open placement
    // dialog follows the new working frame.
    const Transform placement = m_pFrame->GetTransform();
    m_pFrame->MakeActive();
    UpdateTransform(placement);
}

// At most one placement dialog is open per frame dialog. It is created on the heap and deleted
// here only if its window could not be made.
void FrameDialog::OnTransform()
{
    if (!ValidateName() || IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_pFrame->GetTransform());
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get("Frame Position"));
}

void FrameDialog::OnTransformChanged(const Transform& transform)
{
    // The placement goes in first, because ApplyEdits rebuilds the geometry and notifies. If this
    // is the working frame, the job must then take it again to pick up the move, before the open
    // placement dialog is refreshed and the tree and view are redrawn.
    m_pFrame->SetTransform(transform);
    ApplyEdits();
    CTDoc* doc = m_pFrame->GetDoc();
    if (doc && m_pFrame->IsWorkingFrame()) {
        doc->SetWorkingFrame(m_pFrame->GetRef());
        UpdateTransform(m_pFrame->GetTransform());
    }
    if (doc)
        doc->UpdateTreeAndView();
}

void FrameDialog::OnColor()
{
    if (!ValidateName())
        return;
    // The colour is changed directly on the frame. Typed notes are not stored by this command,
    // since ApplyEdits is not called.
    m_pFrame->GetColor().ChooseColor();
    if (CTDoc* doc = m_pFrame->GetDoc())
        doc->UpdateView();
}

void FrameDialog::OnMenu()
{
    if (ValidateName())
        m_pFrame->ShowContextMenuAtCursor();
}
