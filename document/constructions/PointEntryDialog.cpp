/*
 * Serves as the base of point entry dialogs: a derived class supplies the template and the control
 * ids, and this code runs the collection and group boxes. The member strings are the working copy,
 * moved to and from the boxes by DoDataExchange. A changed collection selection refills the
 * groups, and AddPoint checks the names, creates what is missing and stores the new point's
 * reference in m_result. The document's current group name links one entry to the next.
 */
#include "document/constructions/PointEntryDialog.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"

namespace
{
constexpr const char* kPlacementSection = "windows";
constexpr int kPlacementKind = 9;
} // namespace

// The layout is copied, but its placement key remains a plain pointer, so that text must live as
// long as the dialog. The document is held by reference and must outlive it too.
PointEntryDialog::PointEntryDialog(UINT templateId, CTDoc& document, Layout layout, CWnd* parent)
    : CDialog(templateId, parent), m_document(document), m_layout(layout)
{
    MapControl(CBN_SELCHANGE, m_layout.collectionBox, &PointEntryDialog::OnCollectionChanged);
}

void PointEntryDialog::ChooseStartingCollection()
{
    FillCollections();
    CollectionArray& database = m_document.GetDatabase();
    Collection* chosen = database.GetActiveCollection();
    // Stops at the first collection in database order that has the current group; the active
    // collection is the fallback when none has it.
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (database.GetAt(c)->GetBlobs().HasGroup(m_document.m_strCurrentGroupName)) {
            chosen = database.GetAt(c);
            break;
        }
    // Stored after the box was filled, so the box shows the name only once DoDataExchange next
    // sends the strings out.
    m_strCollection = chosen->GetName();
    m_strGroup = m_document.m_strCurrentGroupName;
    FillGroups(chosen->GetRef());
}

void PointEntryDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Derived dialogs that override this must call it, or the two names no longer follow their
    // boxes.
    DDX_CBString(dx, int(m_layout.collectionBox), m_strCollection);
    DDX_CBString(dx, int(m_layout.groupBox), m_strGroup);
}

void PointEntryDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The message also arrives when the window is hidden, and then the placement is left alone.
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, m_layout.placementKey, this, kPlacementKind);
}

void PointEntryDialog::OnDestroy()
{
    // Saved before the base handler, while the window still exists and its rectangle can be read.
    PersistentWnd::SaveWndRect(kPlacementSection, m_layout.placementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

void PointEntryDialog::OnCollectionChanged()
{
    UpdateData(TRUE);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(int(m_layout.collectionBox)));
    // GetCurSel gives -1 when no list entry is selected; the typed text read by UpdateData then
    // stands.
    if (box.GetCurSel() >= 0)
        box.GetLBText(box.GetCurSel(), m_strCollection);
    CollectionRef collection;
    if (m_document.GetDatabase().FindCollection(m_strCollection, collection))
        FillGroups(collection);
    UpdateData(FALSE);
}

// Members and database change as the steps pass, while m_result is written only on success and
// otherwise keeps the previous point.
bool PointEntryDialog::AddPoint(Checks checks, const Vector& position)
{
    const bool strict = checks == Checks::Ask;
    if (strict ? StringHelper::IsBlank(m_strGroup) : m_strGroup.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"));
        return false;
    }
    if (strict ? StringHelper::IsBlank(m_strName) : m_strName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank point names are not allowed!"));
        return false;
    }
    CollectionArray& database = m_document.GetDatabase();
    // The replacement goes into the member, so the refilled box shows the collection that is
    // really used.
    if (StringHelper::IsBlank(m_strCollection))
        m_strCollection = database.GetActiveCollection()->GetName();
    const CollectionRef collectionRef = database.FindOrCreateCollection(m_strCollection);
    FillCollections();
    CollectionBlobs& blobs = database.GetCollection(collectionRef)->GetBlobs();
    // Under Direct this question is skipped and the group is created at once below.
    if (strict && !blobs.HasGroup(m_strGroup)) {
        CString question;
        question.Format("%s%s%s", BKWLang.Get("Group, '").GetString(), m_strGroup.GetString(),
                        BKWLang.Get("', does not exist.\nWould you like to add it?").GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES) {
            // Puts the focus on the group box so that the name can be corrected straight away.
            GotoDlgCtrl(GetDlgItem(int(m_layout.groupBox)));
            return false;
        }
    }
    const BlobIndex groupIndex = blobs.FindOrCreateGroup(m_strGroup, true);
    // Comes after the group is found or created, so a new group is already listed even if the
    // point name is refused below.
    FillGroups(collectionRef);
    auto* group = static_cast<Container*>(blobs.GetAt(groupIndex));
    TargetIndex existing;
    if (group->GetTargets().FindTarget(m_strName, existing)) {
        AfxMessageBox(
            BKWLang.Get("Point name already used in this group.\nPlease choose another point name or group."));
        return false;
    }
    // The returned index together with the group's reference identifies the new point.
    const TargetIndex added = group->AddTarget(position, m_strName, 0.0);
    m_document.m_strCurrentGroupName = m_strGroup;
    m_result = TargetRef(group->GetRef(), added);
    return true;
}

void PointEntryDialog::FillCollections()
{
    auto& box = *static_cast<CComboBox*>(GetDlgItem(int(m_layout.collectionBox)));
    box.ResetContent();
    const CollectionArray& database = m_document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        box.AddString(database.GetAt(c)->GetName());
    // Restores the text that ResetContent removed along with the entries.
    box.SetWindowText(m_strCollection);
}

void PointEntryDialog::FillGroups(const CollectionRef& collection)
{
    CStringArray names;
    // The collection's address limits the listing to the groups of that collection.
    m_document.ListPointGroups(names, nullptr, &collection);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(int(m_layout.groupBox)));
    box.ResetContent();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        box.AddString(names[i]);
    box.SetWindowText(m_strGroup);
}
