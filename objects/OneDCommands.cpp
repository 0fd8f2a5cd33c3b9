// The job tree's side of 1-D data sets and their values: nodes, labels, menus, property dialogs,
// "Add Entry" and deleting a set.
#include "objects/OneD.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/tree/JobTreePopup.h"
#include "objects/DOneD.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Positions of the data set's and the value's popups in the job tree's menu.
constexpr int kSetPopup = 7;
constexpr int kItemPopup = 8;
constexpr int kOneDImage = 20;

// Shared by both node kinds; returns 0 without showing anything when there is no screen position
// or the popup could not be obtained.
int TrackPopup(int position, POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup(position);
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}
} // namespace

// ---- a value ----

CString OneDItem::GetTreeLabel() const
{
    CString label;
    // A value named Width holding 2.5 reads "Width 2.500000"; with an empty name the label starts
    // with the space.
    label.Format("%s %f", m_name.GetString(), m_value);
    return label;
}

void OneDItem::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, GetTreeLabel());
}

int OneDItem::InsertIntoTree(HTREEITEM parent)
{
    // An existing node is kept, so repeated calls add no duplicates.
    if (!m_treeItem)
        m_treeItem = InsertTreeItem(parent, TVI_LAST, GetTreeLabel(), kOneDImage, this, false);
    return 0;
}

int OneDItem::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return TrackPopup(kItemPopup, screenPos, tree);
}

void OneDItem::ShowProperties()
{
    DOneDItem dialog;
    dialog.m_strName = m_name;
    dialog.m_value = m_value;
    // The dialog edits copies, so cancelling or a failed start leaves the value as it was.
    if (!DlgFontCode::PreModalWithFont(&dialog, DOneDItem::IDD) || dialog.DoModal() != IDOK)
        return;
    m_name = dialog.m_strName;
    m_value = dialog.m_value;
    UpdateTreeLabel();
}

// ---- a data set ----

void OneD::AddNew()
{
    auto* item = new OneDItem;
    // The value joins the set before its properties open, so cancelling that dialog does not take
    // it out again.
    m_items.Add(item);
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTree();
    item->ShowProperties();
    // ShowProperties skips its own relabelling on cancel; this call covers both outcomes.
    item->UpdateTreeLabel();
}

void OneD::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
}

int OneD::InsertIntoTree(HTREEITEM parent)
{
    if (!GetTreeCtrl())
        return 0;
    if (!m_treeItem)
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_name, kOneDImage, this, false);
    // The values are visited even when the set already has its node: a newly added value gets one,
    // while the others skip themselves.
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        m_items.GetAt(i)->InsertIntoTree(m_treeItem);
    return 0;
}

int OneD::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return TrackPopup(kSetPopup, screenPos, tree);
}

void OneD::ShowProperties()
{
    DOneD dialog;
    dialog.m_strName = m_name;
    dialog.m_notes.Copy(m_notes);
    if (DlgFontCode::PreModalWithFont(&dialog, DOneD::IDD) && dialog.DoModal() == IDOK) {
        m_name = dialog.m_strName;
        m_notes.Copy(dialog.m_notes);
    }
    // Runs after a cancel too.
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTree();
}

void OneD::Delete()
{
    CTDoc* doc = GetCurrentDoc();
    CString question;
    // The opening quote comes from the message and the closing one from the format, so a set named
    // Bores ends the question with 'Bores'?
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nthe selected object, '").GetString(),
                    m_name.GetString());
    // Logged before the answer is known, so a declined deletion leaves an entry as well.
    if (doc)
        doc->AddLogEntry(question, LogEntry::eOperation);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES || !doc)
        return;
    // The set keeps no link to its list: the collection that holds it lets it go.
    CollectionArray& database = doc->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        BKWObArray<OneD>& sets = database.GetAt(c)->GetOneDs();
        for (unsigned long i = 0; i < sets.GetSize(); ++i) {
            // Compared by address, so another set with the same name is passed over.
            if (sets.GetAt(i) != this)
                continue;
            // The values give up their nodes before the set does: a tree control deletes child
            // nodes along with their parent, which would leave the values holding dead handles.
            for (unsigned long k = 0; k < m_items.GetSize(); ++k)
                m_items.GetAt(k)->RemoveFromTree();
            RemoveFromTree();
            sets.DeleteAt(i); // deletes this set
            // From here on this object no longer exists. Only the local doc is used, and the
            // return keeps the loops from running on after the array has changed.
            doc->UpdateTreeAndView();
            return;
        }
    }
}
