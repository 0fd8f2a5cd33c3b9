#include "quillon/GroupManagerWrapper.h"

#include "quillon/QuillonResources.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>

namespace
{
const platform::DialogRegistration groupManagerDialog(
    platform::DialogTemplate(quillon::IDD_GROUP_MANAGER, "Group Manager", CRect(0, 0, 260, 220))
        .Tree(quillon::IDC_GROUP_MANAGER_TREE)
        .DefButton(IDOK, "Close"));

// Every group with its points, in the adapter's order.
void ForEachGroup(GroupManagerWrapper& adapter, const std::function<void(const GroupManagerRecord&)>& group,
                  const std::function<void(const GroupManagerRecord&)>& point)
{
    adapter.ResetGroupEnumeration();
    GroupManagerRecord g;
    while (adapter.GetNextGroup(g)) {
        group(g);
        int index = g.index;
        adapter.BeginPointEnumeration(index);
        GroupManagerRecord p;
        p.collection = g.collection;
        p.wantColumns = 1;
        while (adapter.GetNextPoint(p))
            point(p);
    }
}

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
    explicit DGroupManager(GroupManagerWrapper& adapter) : CDialog(quillon::IDD_GROUP_MANAGER), m_adapter(adapter) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto& tree = static_cast<CTreeCtrl&>(*GetDlgItem(quillon::IDC_GROUP_MANAGER_TREE));
        HTREEITEM parent = TVI_ROOT;
        ForEachGroup(
            m_adapter, [&](const GroupManagerRecord& g) { parent = tree.InsertItem(g.collectionName + "::" + g.name); },
            [&](const GroupManagerRecord& p) { tree.InsertItem(Joined(p.columns), parent); });
        return TRUE;
    }

private:
    GroupManagerWrapper& m_adapter;
};
} // namespace

int GroupManagerWrapper::DoDialog()
{
    DGroupManager dialog(*this);
    return int(dialog.DoModal());
}
