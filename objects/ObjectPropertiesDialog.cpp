/*
 * Runs a property dialog that lives beside the job window and edits one object through copies held
 * in its members. LoadCommon fills those copies before the window exists, and the data exchange
 * moves them to and from the controls. Updating and closing both read the controls and pass
 * through ApplyEdits, which lets the derived dialog write its values in ApplyValues before the
 * document refreshes. A placement dialog opened from here reports back through OnTransformChanged.
 * The object deletes itself once its window is gone.
 */
#include "objects/ObjectPropertiesDialog.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/transform/DTrans.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

namespace
{
constexpr const char* kPlacementSection = "windows";
constexpr int kPlacementKind = 9;
} // namespace

CString ObjectPropertiesDialog::CollectionNameOf(const Blob& object)
{
    // An object may have no owner list, and a list no collection; either gap gives an empty name.
    const CollectionBlobs* list = object.GetOwnerList();
    const Collection* collection = list ? list->GetCollection() : nullptr;
    return collection ? collection->GetName() : CString();
}

ObjectPropertiesDialog::ObjectPropertiesDialog(UINT templateId, ModelessDialogTracker* tracker, Layout layout)
    : CDialog(templateId), ModelessDialogHelper(tracker, this), m_layout(layout)
{
    if (m_layout.transform)
        MapCommand(m_layout.transform, &ObjectPropertiesDialog::OnTransform);
    if (m_layout.menu)
        MapCommand(m_layout.menu, &ObjectPropertiesDialog::OnMenu);
}

void ObjectPropertiesDialog::LoadCommon(Blob* object)
{
    m_pObject = object;
    m_strName = object->GetName();
    m_strCollection = CollectionNameOf(*object);
}

BOOL ObjectPropertiesDialog::OnInitDialog()
{
    // The base call runs the data exchange that binds the notes edit and the collection static, so
    // it must come before either is filled.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_layout.notes && m_pObject)
        m_notesEdit.SetTextAndStyles(m_pObject->GetNoteLines());
    m_collectionStatic.SetWindowText(m_strCollection);
    return TRUE;
}

void ObjectPropertiesDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    if (m_layout.notes)
        DDX_Control(dx, int(m_layout.notes), m_notesEdit);
    if (GetDlgItem(IDC_OBJECT_COLLECTION))
        DDX_Control(dx, IDC_OBJECT_COLLECTION, m_collectionStatic);
}

void ObjectPropertiesDialog::ApplyEdits()
{
    if (m_layout.notes)
        m_notesEdit.GetText(m_pObject->GetNoteLines());
    ApplyValues();
    if (CTDoc* doc = GetCurrentDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->UpdateTreeAndView();
    }
}

void ObjectPropertiesDialog::UpdateDialog()
{
    if (!m_pObject)
        return;
    // Reload refreshes the members first, since UpdateData(FALSE) only copies members to controls.
    // The collection name is set by hand because its control is bound as a window, not as text.
    Reload();
    UpdateData(FALSE);
    m_collectionStatic.SetWindowText(m_strCollection);
    UpdateTransform(m_pObject->GetTransform());
}

void ObjectPropertiesDialog::OnTransformChanged(const Transform& transform)
{
    m_pObject->SetTransform(transform);
    ApplyEdits();
}

void ObjectPropertiesDialog::OnOK()
{
    // The base OnOK is left out on purpose: it would call EndDialog, which hides a modeless window
    // without destroying it.
    if (m_pObject && UpdateData(TRUE))
        ApplyEdits();
}

void ObjectPropertiesDialog::OnCancel()
{
    if (!UpdateData(TRUE))
        return;
    ApplyEdits();
    DestroyWindow();
}

void ObjectPropertiesDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show && m_layout.placementKey)
        PersistentWnd::RestoreWndRect(kPlacementSection, m_layout.placementKey, this, kPlacementKind);
}

void ObjectPropertiesDialog::OnDestroy()
{
    // The rectangle is saved while the window still exists.
    if (m_layout.placementKey)
        PersistentWnd::SaveWndRect(kPlacementSection, m_layout.placementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void ObjectPropertiesDialog::PostNcDestroy()
{
    // Requires a dialog made with new, and nothing may touch it after DestroyWindow has returned.
    delete this;
}

void ObjectPropertiesDialog::OnTransform()
{
    if (!m_pObject || TransformDialogTracker::IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_pObject->GetTransform());
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        // No window came up to end this dialog's life, so it is freed here.
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(BKWLang.Get(m_layout.positionTitle));
}

void ObjectPropertiesDialog::OnMenu()
{
    if (m_pObject)
        m_pObject->ShowContextMenuAtCursor();
}

// ---- surfaces ----

void SurfacePropertiesDialog::OnTransformChanged(const Transform& transform)
{
    if (!m_pObject)
        return;
    m_pObject->SetTransform(transform);
    m_pObject->UpdateGeometry();
    if (CTDoc* doc = m_pObject->GetDoc())
        doc->UpdateTreeAndView();
}

void SurfacePropertiesDialog::OnCancel()
{
    // OnOK does not report a failed read, so the window is destroyed either way.
    OnOK();
    DestroyWindow();
}
