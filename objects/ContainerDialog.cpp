/*
 * Runs the modeless group dialog. SetGroup loads the name and collection texts into members,
 * OnInitDialog puts them and the notes into the controls, and UpdateData brings an edited name
 * back into m_nameText. Update and Close both go through Apply, which writes notes and name to the
 * group before the tree and view are refreshed. SetGroup has to run before the window is created,
 * otherwise the fields open empty and the button handlers do nothing. The object must live on the
 * heap, because it deletes itself in PostNcDestroy.
 */
#include "objects/ContainerDialog.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kPlacementSection = "windows";
constexpr const char* kPlacementKey = "ContainerDialog";

const platform::DialogRegistration containerDialog([] {
    return platform::DialogTemplate(ContainerDialog::IDD, "Group", CRect(0, 0, 225, 166))
        .Static(-1, "Collection:")
        .Static(IDC_POINT_GROUP_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_PROPS_NAME)
        .Static(IDC_POINT_GROUP_COUNT, "")
        .Group("Notes:")
        .Edit(IDC_COLLECTION_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .EndGroup()
        .Button(IDC_POINT_GROUP_VIEW_LIST, "View Point List")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Update")
        .Button(IDC_POINT_GROUP_MENU, "Menu")
        .Button(IDCANCEL, "Close");
});
} // namespace

ContainerDialog::ContainerDialog(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
    MapCommand(IDC_POINT_GROUP_VIEW_LIST, &ContainerDialog::OnViewPointList);
    MapCommand(IDC_COLOR, &ContainerDialog::OnColor);
    MapCommand(IDC_POINT_GROUP_MENU, &ContainerDialog::OnMenu);
}

// The group is dereferenced at once, so null is not accepted. Only members change here; an open
// window shows the new texts after the steps Refresh takes. A group without an owner list or
// collection gets an empty collection name.
void ContainerDialog::SetGroup(Container* group)
{
    m_group = group;
    m_nameText = group->GetName();
    const CollectionBlobs* list = group->GetOwnerList();
    const Collection* collection = list ? list->GetCollection() : nullptr;
    m_collectionName = collection ? collection->GetName() : CString();
}

BOOL ContainerDialog::OnInitDialog()
{
    // The base call runs the data exchange that attaches the controls, so the edits and the static
    // can be filled only after it.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_group)
        m_notesEdit.SetTextAndStyles(m_group->GetNoteLines());
    m_nameEdit.SetWindowText(m_nameText);
    m_collectionStatic.SetWindowText(m_collectionName);
    return TRUE;
}

void ContainerDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COLLECTION_NOTES, m_notesEdit);
    DDX_Control(dx, IDC_PROPS_NAME, m_nameEdit);
    DDX_Text(dx, IDC_PROPS_NAME, m_nameText);
    DDX_Control(dx, IDC_POINT_GROUP_COLLECTION, m_collectionStatic);
    DDX_Text(dx, IDC_POINT_GROUP_COUNT, m_countText);
}

void ContainerDialog::OnOK()
{
    // The base OnOK is not called, so the dialog stays open after Update.
    if (UpdateData(TRUE))
        Apply();
}

void ContainerDialog::OnCancel()
{
    if (!UpdateData(TRUE))
        return;
    // The controls must still exist when the notes are read, so this comes before DestroyWindow.
    // Destruction ends in PostNcDestroy, which deletes the object: no member may be used after
    // that call.
    Apply();
    DestroyWindow();
}

void ContainerDialog::Apply()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !m_group)
        return;
    ReadNotes();
    ApplyName();
    doc->SetModifiedFlag();
    doc->UpdateTreeAndView();
    m_group->UpdateTreeLabel();
}

void ContainerDialog::ReadNotes()
{
    m_notesEdit.GetText(m_group->GetNoteLines());
}

// No uniqueness check here.
void ContainerDialog::ApplyName()
{
    m_group->SetName(m_nameText);
    m_group->UpdateGeometry();
}

void ContainerDialog::Refresh()
{
    if (!m_group)
        return;
    ReadNotes();
    SetGroup(m_group);
    UpdateData(FALSE);
    // DoDataExchange has no text entry for the collection, so UpdateData leaves this static as it
    // was.
    m_collectionStatic.SetWindowText(m_collectionName);
}

void ContainerDialog::OnViewPointList()
{
    if (m_group)
        m_group->ShowPointList(0);
}

void ContainerDialog::OnColor()
{
    if (!m_group)
        return;
    m_group->GetColor().ChooseColor();
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateView();
}

void ContainerDialog::OnMenu()
{
    if (m_group)
        m_group->ShowContextMenuAtCursor();
}

void ContainerDialog::PostNcDestroy()
{
    delete this;
}

void ContainerDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, 9);
}

void ContainerDialog::OnDestroy()
{
    // The window rectangle can be read only while the window exists, so it is saved ahead of the
    // base handler.
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, 9);
    CDialog::OnDestroy();
}
