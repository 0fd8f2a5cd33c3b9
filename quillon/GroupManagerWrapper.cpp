/*
 * Shows the adapter's groups and points as a tree and turns button presses into adapter calls.
 * Each tree node's item data is an index into m_items, through which Selected finds the group or
 * point to act on. Copy and Cut only collect entries in m_buffer; Paste hands them to the adapter.
 * After a paste, rename, deletion or addition, Fill rebuilds tree and m_items together, because
 * the indices held there may have changed.
 */
#include "quillon/GroupManagerWrapper.h"

#include "quillon/QuillonResources.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>
#include <iterator>

namespace
{
using namespace quillon;

const platform::DialogRegistration groupManagerDialog([] {
    return platform::DialogTemplate(IDD_GROUP_MANAGER, "Group Manager", CRect(0, 0, 260, 260))
        .Tree(IDC_GROUP_MANAGER_TREE)
        .Static(IDC_STATIC, "Name:")
        .Edit(IDC_GROUP_MANAGER_NAME)
        .Button(IDC_GROUP_MANAGER_COPY, "Copy")
        .Button(IDC_GROUP_MANAGER_CUT, "Cut")
        .Button(IDC_GROUP_MANAGER_PASTE, "Paste")
        .Button(IDC_GROUP_MANAGER_RENAME, "Rename")
        .Button(IDC_GROUP_MANAGER_DELETE, "Delete")
        .Button(IDC_GROUP_MANAGER_NEW_GROUP, "New Group")
        .Button(IDC_GROUP_MANAGER_NEW_POINT, "New Point")
        .Button(IDC_GROUP_MANAGER_PROPERTIES, "Properties")
        .DefButton(IDOK, "Close");
});

// Every group with its points, in the adapter's order.
void ForEachGroup(GroupManagerWrapper& adapter, const std::function<void(const GroupManagerRecord&)>& group,
                  const std::function<void(const GroupManagerRecord&)>& point)
{
    // The calls depend on their order: reset first, then for each group BeginPointEnumeration
    // before GetNextPoint. The points are walked inside the group loop, so an adapter must keep
    // its group position while points are enumerated.
    adapter.ResetGroupEnumeration();
    GroupManagerRecord g;
    while (adapter.GetNextGroup(g)) {
        group(g);
        // BeginPointEnumeration takes a non-const reference, so it gets a copy and cannot alter
        // the group record's index.
        int index = g.index;
        adapter.BeginPointEnumeration(index);
        GroupManagerRecord p;
        p.collection = g.collection;
        // Columns are filled only on request, and a point's node takes its whole text from them.
        p.wantColumns = 1;
        while (adapter.GetNextPoint(p))
            point(p);
    }
}

// Puts a tab between columns but none before the first: "P1" and "2.0" give "P1", a tab, "2.0". No
// columns give an empty text.
CString Joined(const CStringArray& columns)
{
    CString text;
    for (INT_PTR i = 0; i < columns.GetSize(); ++i)
        text += (i ? "\t" : "") + columns[i];
    return text;
}

class DGroupManager : public CDialog
{
public:
    explicit DGroupManager(GroupManagerWrapper& adapter) : CDialog(IDD_GROUP_MANAGER), m_adapter(adapter) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (CImageList* images = m_adapter.GetSmallImages())
            Tree().SetImageList(images, TVSIL_NORMAL);
        // The edit buttons show the edit images in the order Copy, Cut, Paste.
        if (const CImageList* images = m_adapter.GetEditImages()) {
            const int buttons[] = {IDC_GROUP_MANAGER_COPY, IDC_GROUP_MANAGER_CUT, IDC_GROUP_MANAGER_PASTE};
            for (int i = 0; i < int(std::size(buttons)); ++i)
                if (const CImageList::Source* source = images->GetSource(i))
                    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(buttons[i])))
                        button->SetIcon(source->icon);
        }
        Fill();
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Points into m_items, which Fill clears, so each case must finish using it before calling
        // Fill.
        const GroupManagerItem* selected = Selected();
        switch (LOWORD(wParam)) {
        case IDC_GROUP_MANAGER_COPY:
        case IDC_GROUP_MANAGER_CUT:
            if (selected) {
                // The buffer takes a copy, which survives a later Fill. A cut changes nothing in
                // the job until Paste, and entries from several presses accumulate until a paste
                // or deletion clears the buffer.
                GroupManagerItem item = *selected;
                item.action = LOWORD(wParam) == IDC_GROUP_MANAGER_CUT ? GroupManagerItem::kCut : GroupManagerItem::kCopy;
                m_buffer.push_back(item);
            }
            return TRUE;
        case IDC_GROUP_MANAGER_PASTE:
            // Into the selected group, or the group of the selected point.
            if (selected && !m_buffer.empty()) {
                // All entries get the same destination, so it does not matter which of them the
                // adapter reads it from. If point 4 of group 12 in collection 0 is selected, each
                // entry goes to collection 0, group 12.
                for (GroupManagerItem& item : m_buffer) {
                    item.destinationCollection = selected->collection;
                    item.destinationGroup = selected->group;
                }
                m_adapter.Paste(m_buffer);
                // The entries hold indices from before the paste, which may no longer fit; a cut
                // must not be replayed either.
                m_buffer.clear();
                Fill();
            }
            return TRUE;
        case IDC_GROUP_MANAGER_RENAME:
            if (selected && !Name().IsEmpty()) {
                m_adapter.Rename(*selected, Name());
                Fill();
            }
            return TRUE;
        case IDC_GROUP_MANAGER_DELETE:
            if (selected) {
                GroupManagerItem item = *selected;
                // DeleteItems acts on cut items only, while the entries in m_items carry the
                // default action kCopy.
                item.action = GroupManagerItem::kCut;
                m_adapter.DeleteItems({item});
                m_buffer.clear(); // its indices may designate other items now
                Fill();
            }
            return TRUE;
        case IDC_GROUP_MANAGER_NEW_GROUP:
        case IDC_GROUP_MANAGER_NEW_POINT:
            AddNew(LOWORD(wParam) == IDC_GROUP_MANAGER_NEW_GROUP ? GroupManagerItem::kGroup : GroupManagerItem::kPoint);
            return TRUE;
        case IDC_GROUP_MANAGER_PROPERTIES:
            if (selected)
                m_adapter.ShowProperties(*selected);
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
        }
    }

private:
    CTreeCtrl& Tree() { return static_cast<CTreeCtrl&>(*GetDlgItem(IDC_GROUP_MANAGER_TREE)); }

    // Trimming makes a name of blanks count as empty, so Rename ignores it and AddNew asks for the
    // default name.
    CString Name()
    {
        CString name;
        GetDlgItem(IDC_GROUP_MANAGER_NAME)->GetWindowText(name);
        name.Trim();
        return name;
    }

    // Null when no node is selected. The pointer is valid only until the next Fill.
    const GroupManagerItem* Selected()
    {
        HTREEITEM item = Tree().GetSelectedItem();
        return item ? &m_items[size_t(Tree().GetItemData(item))] : nullptr;
    }

    // A new group in the selected item's collection, or a new point in the selected item's group.
    void AddNew(int kind)
    {
        const GroupManagerItem* selected = Selected();
        // A point needs a group to go into, but a group can be added without a selection; the
        // default item then places it in collection 0.
        if (!selected && kind == GroupManagerItem::kPoint)
            return;
        // Works on a copy because the adapter writes the new object's index into the item it is
        // given.
        GroupManagerItem item = selected ? *selected : GroupManagerItem();
        item.kind = kind;
        const CString name = Name();
        m_adapter.AddNew(item, name.IsEmpty() ? nullptr : &name);
        Fill();
    }

    // Empties tree and m_items together so that item data never refers to an old entry. Deleting
    // all nodes also drops the selection.
    void Fill()
    {
        CTreeCtrl& tree = Tree();
        tree.DeleteAllItems();
        m_items.clear();
        // These two carry the current group from the first callback to the second, since a point's
        // record holds only its own index. This relies on ForEachGroup reporting a group before
        // its points.
        HTREEITEM parent = TVI_ROOT;
        int group = 0;
        ForEachGroup(
            m_adapter,
            [&](const GroupManagerRecord& g) {
                group = g.index;
                parent = Insert(g.collectionName + "::" + g.name, TVI_ROOT, g,
                                {g.collection, g.index, 0, 0, 0, 0, GroupManagerItem::kGroup});
            },
            [&](const GroupManagerRecord& p) {
                Insert(Joined(p.columns), parent, p, {p.collection, group, p.index, 0, 0, 0, GroupManagerItem::kPoint});
            });
    }

    HTREEITEM Insert(const CString& text, HTREEITEM parent, const GroupManagerRecord& record,
                     const GroupManagerItem& item)
    {
        HTREEITEM inserted = Tree().InsertItem(text, record.image, record.selectedImage, parent);
        // The size before push_back is the position the new entry will take: the first node gets
        // 0, the next 1. Swapping the two steps would shift every lookup by one.
        Tree().SetItemData(inserted, DWORD_PTR(m_items.size()));
        m_items.push_back(item);
        return inserted;
    }

    GroupManagerWrapper& m_adapter;
    std::vector<GroupManagerItem> m_items; // by tree item data
    GroupManagerBuffer m_buffer;
};
} // namespace

int GroupManagerWrapper::DoDialog()
{
    DGroupManager dialog(*this);
    return int(dialog.DoModal());
}
