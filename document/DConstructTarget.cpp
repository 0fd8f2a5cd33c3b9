/*
 * Creates one point at a position offered by the caller and hands back a reference to it. The
 * position is held in m_position in world coordinates; DoDataExchange converts it to the working
 * frame for display and back when the fields are read. OnOK checks the names, finds or creates
 * collection and group, adds the point and only then closes the dialog, so m_result is set when
 * the dialog ends with IDOK. The collection and group boxes are refilled whenever their content
 * may have changed.
 */
#include "document/DConstructTarget.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// Both boxes are CBS_DROPDOWN, so a name outside the list can be typed; OnOK decides what happens
// with it.
const platform::DialogRegistration
    constructTargetDialog(platform::DialogTemplate(DConstructTarget::IDD, "Construct New Point", CRect(0, 0, 200, 130))
                              .Static(-1, "Collection:")
                              .Combo(IDC_CONSTRUCT_COLLECTION, CBS_DROPDOWN)
                              .Static(-1, "Group:")
                              .Combo(IDC_CONSTRUCT_GROUP, CBS_DROPDOWN)
                              .Static(-1, "Point Name:")
                              .Edit(IDC_CONSTRUCT_POINT_NAME)
                              .Static(-1, "X:")
                              .Edit(IDC_CONSTRUCT_X)
                              .Static(-1, "Y:")
                              .Edit(IDC_CONSTRUCT_Y)
                              .Static(-1, "Z:")
                              .Edit(IDC_CONSTRUCT_Z)
                              .DefButton(IDOK, "OK")
                              .Button(IDCANCEL, "Cancel"));
} // namespace

DConstructTarget::DConstructTarget(CTDoc& document, CWnd* parent) : CDialog(IDD, parent), m_document(document)
{
    MapControl(CBN_SELCHANGE, IDC_CONSTRUCT_COLLECTION, &DConstructTarget::OnCollectionChanged);
}

BOOL DConstructTarget::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillCollections();
    // The first collection holding the current group, else the active one.
    CollectionArray& database = m_document.GetDatabase();
    // Used when no collection has a group of the current name.
    Collection* chosen = database.GetActiveCollection();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (database.GetAt(c)->GetBlobs().HasGroup(m_document.m_strCurrentGroupName)) {
            chosen = database.GetAt(c);
            break;
        }
    m_strCollection = chosen->GetName();
    FillGroups(chosen->GetRef());
    // Follows FillGroups, which put the earlier group name in the box; UpdateData(FALSE) then
    // shows the current group.
    m_strGroup = m_document.m_strCurrentGroupName;
    UpdateData(FALSE);
    return TRUE;
}

// One function serves both directions, so the order matters: when filling the controls, the
// position is converted before the three fields are written, and when reading them, after all
// three are in.
void DConstructTarget::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBString(dx, IDC_CONSTRUCT_COLLECTION, m_strCollection);
    DDX_CBString(dx, IDC_CONSTRUCT_GROUP, m_strGroup);
    DDX_Text(dx, IDC_CONSTRUCT_POINT_NAME, m_strName);
    // A local copy in the working frame; m_position itself never holds working coordinates.
    Vector working;
    if (!dx->m_bSaveAndValidate)
        m_document.ToWorking(m_position, working);
    DDX_Text(dx, IDC_CONSTRUCT_X, working.x);
    DDX_Text(dx, IDC_CONSTRUCT_Y, working.y);
    DDX_Text(dx, IDC_CONSTRUCT_Z, working.z);
    // Each read of the controls replaces m_position, including the one OnCollectionChanged makes.
    if (dx->m_bSaveAndValidate)
        m_document.FromWorking(working, m_position);
}

void DConstructTarget::OnCollectionChanged()
{
    // Takes in the other fields first, as the UpdateData(FALSE) below writes them all back.
    UpdateData(TRUE);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCT_COLLECTION));
    // At CBN_SELCHANGE the edit part still holds the previous name, so the selected row is read
    // instead.
    if (box.GetCurSel() >= 0)
        box.GetLBText(box.GetCurSel(), m_strCollection);
    CollectionRef collection;
    if (m_document.GetDatabase().FindCollection(m_strCollection, collection))
        FillGroups(collection);
    UpdateData(FALSE);
}

// Each refusal returns without EndDialog, leaving the dialog open with the entries in place. The
// tree and the view are not refreshed here.
void DConstructTarget::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (StringHelper::IsBlank(m_strGroup)) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"));
        return;
    }
    if (StringHelper::IsBlank(m_strName)) {
        AfxMessageBox(BKWLang.Get("Blank point names are not allowed!"));
        return;
    }
    CollectionArray& database = m_document.GetDatabase();
    // A blank collection name means the active collection.
    if (StringHelper::IsBlank(m_strCollection) && database.GetActiveCollection())
        m_strCollection = database.GetActiveCollection()->GetName();
    const CollectionRef collectionRef = database.FindOrCreateCollection(m_strCollection);
    FillCollections();
    CollectionBlobs& blobs = database.GetCollection(collectionRef)->GetBlobs();
    // Asked before FindOrCreateGroup, which would otherwise turn a mistyped name into a new group
    // without a word.
    if (!blobs.HasGroup(m_strGroup)) {
        CString question;
        question.Format("%s%s%s", BKWLang.Get("Group, '"), m_strGroup,
                        BKWLang.Get("', does not exist.\nWould you like to add it?"));
        if (AfxMessageBox(question, MB_YESNO) != IDYES) {
            // Puts the focus on the group box so that the name can be corrected at once.
            GotoDlgCtrl(GetDlgItem(IDC_CONSTRUCT_GROUP));
            return;
        }
    }
    const BlobIndex groupIndex = blobs.FindOrCreateGroup(m_strGroup, true);
    // Brings a group just created into the list, which matters when the name check below keeps the
    // dialog open.
    FillGroups(collectionRef);
    auto* group = static_cast<Container*>(blobs.GetAt(groupIndex));
    TargetIndex existing;
    // Point names are compared within this group only.
    if (group->GetTargets().FindTarget(m_strName, existing)) {
        AfxMessageBox(
            BKWLang.Get("Point name already used in this group.\nPlease choose another point name or group."));
        return;
    }
    // m_position is in world coordinates already, converted by DoDataExchange, so it is passed on
    // unchanged.
    const TargetIndex added = group->AddTarget(m_position, m_strName, 0.0);
    m_document.m_strCurrentGroupName = m_strGroup;
    // Must be set before EndDialog, since the caller reads it afterwards.
    m_result = TargetRef(group->GetRef(), added);
    EndDialog(IDOK);
}

void DConstructTarget::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DConstructTarget", this, 9);
}

void DConstructTarget::OnDestroy()
{
    // The rectangle is read while the window still exists; the key matches the one in
    // OnShowWindow.
    PersistentWnd::SaveWndRect("windows", "DConstructTarget", this, 9);
    CDialog::OnDestroy();
}

// ResetContent drops the list, so the collection name is put back into the edit part afterwards.
void DConstructTarget::FillCollections()
{
    auto& box = *static_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCT_COLLECTION));
    box.ResetContent();
    const CollectionArray& database = m_document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        box.AddString(database.GetAt(c)->GetName());
    box.SetWindowText(m_strCollection);
}

// Offers the groups of this collection only, yet keeps m_strGroup in the box even when it is not
// among them.
void DConstructTarget::FillGroups(const CollectionRef& collection)
{
    CStringArray names;
    m_document.ListPointGroups(names, nullptr, &collection);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCT_GROUP));
    box.ResetContent();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        box.AddString(names[i]);
    box.SetWindowText(m_strGroup);
}
