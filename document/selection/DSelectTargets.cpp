#include "document/selection/DSelectTargets.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/selection/ChooserTree.h"
#include "document/selection/DWildcardSel.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace
{
platform::DialogTemplate ChooserTemplate(UINT idd)
{
    return platform::DialogTemplate(idd, "Target/Point Selection", CRect(0, 0, 260, 300))
        .Group("Tree")
        .Button(IDC_SELECT_TARGETS_EXPAND, "Expand")
        .Button(IDC_SELECT_TARGETS_COLLAPSE, "Collapse")
        .EndGroup()
        .Tree(IDC_SELECT_TARGETS_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 40, 180, 290))
        .Group("Selection", IDC_SELECT_TARGETS_GROUP)
        .Button(IDC_SELECT_TARGETS_ALL, "All")
        .Button(IDC_SELECT_TARGETS_NONE, "None")
        .Button(IDC_SELECT_TARGETS_WILDCARD, "By name using wildcards")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
}

const platform::DialogRegistration selectTargetsDialog([] { return ChooserTemplate(DSelectTargets::IDD); });
const platform::DialogRegistration selectVectorsDialog([] { return ChooserTemplate(DSelectVectors::IDD); });
} // namespace

int PointMembers::MemberCount(const Container& group)
{
    return int(group.GetTargets().GetSize());
}

TargetRef PointMembers::MemberRef(const BlobRef& group, int member)
{
    return TargetRef(group, TargetIndex(member));
}

CString PointMembers::MemberName(const Container& group, int member)
{
    return group.GetTargets().GetTarget(TargetIndex(member))->GetName();
}

int PointMembers::MemberImage(const Container& group, int member)
{
    return group.GetTargets().GetTarget(TargetIndex(member))->IsMeasured() ? 4 : 3;
}

bool PointMembers::FindByWildcard(const CollectionArray& database, const CString& collection, const CString& group,
                                  const CString& member, BKWObArray<TargetRef>& found)
{
    return database.FindTargetsByWildcard(collection, group, member, found);
}

void PointMembers::GetAll(const CollectionArray& database, BKWObArray<TargetRef>& all)
{
    database.GetAllTargetRefs(all);
}

int VectorMembers::MemberCount(const VectorContainer& group)
{
    return group.GetVectors().GetCount();
}

VectorRef VectorMembers::MemberRef(const BlobRef& group, int member)
{
    return VectorRef(group, VectorIndex(member));
}

CString VectorMembers::MemberName(const VectorContainer& group, int member)
{
    return group.GetVectors().GetAt(static_cast<unsigned long>(member))->m_name;
}

bool VectorMembers::FindByWildcard(const CollectionArray& database, const CString& collection, const CString& group,
                                   const CString& member, BKWObArray<VectorRef>& found)
{
    return database.FindVectorsByWildcard(collection, group, member, found);
}

void VectorMembers::GetAll(const CollectionArray& database, BKWObArray<VectorRef>& all)
{
    database.GetAllVectorRefs(all);
}

// ---- The chooser body ----

template <class Traits>
GroupMemberChooser<Traits>::GroupMemberChooser(UINT idd, CollectionArray& database, CollectionFolder& root,
                                               BKWObArray<Ref>* result, CWnd* parent)
    : CDialog(idd, parent), m_database(database), m_root(root), m_result(result),
      m_tree(std::make_unique<SelectionTreeCtrl>())
{
    m_selection.Append(*result);
    MapCommand(IDC_SELECT_TARGETS_ALL, [this] { SetAllChecks(TRUE); });
    MapCommand(IDC_SELECT_TARGETS_NONE, [this] { SetAllChecks(FALSE); });
    MapCommand(IDC_SELECT_TARGETS_WILDCARD, &GroupMemberChooser::OnWildcard);
    MapCommand(IDC_SELECT_TARGETS_EXPAND, [this] { ChooserTree::ExpandAll(*m_tree, true); });
    MapCommand(IDC_SELECT_TARGETS_COLLAPSE, [this] { ChooserTree::ExpandAll(*m_tree, false); });
    MapNotify(NM_DBLCLK, IDC_SELECT_TARGETS_TREE, &GroupMemberChooser::OnDoubleClick);
    MapNotify(TVN_ITEMEXPANDING, IDC_SELECT_TARGETS_TREE, &GroupMemberChooser::OnItemExpanding);
}

template <class Traits>
GroupMemberChooser<Traits>::~GroupMemberChooser() = default;

template <class Traits>
int GroupMemberChooser<Traits>::Find(const BKWObArray<Ref>& list, const Ref& reference)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        if (*list.GetAt(i) == reference)
            return int(i);
    return -1;
}

template <class Traits>
void GroupMemberChooser<Traits>::SetAllowed(const BKWObArray<Ref>& allowed)
{
    m_allowed.Copy(allowed);
    m_restricted = true;
}

template <class Traits>
BOOL GroupMemberChooser<Traits>::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ChooserTree::Prepare(*m_tree, m_images, m_single);
    if (m_single)
        for (UINT id : {IDC_SELECT_TARGETS_ALL, IDC_SELECT_TARGETS_NONE, IDC_SELECT_TARGETS_WILDCARD,
                        IDC_SELECT_TARGETS_GROUP})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    CWaitCursor wait;
    m_tree->SetRedraw(FALSE);
    ChooserTree::AddFolder(*m_tree, m_database, m_root, TVI_ROOT,
                           [this](Collection& collection, HTREEITEM node) { AddGroups(collection, node); });
    m_tree->SetRedraw(TRUE);
    return TRUE;
}

template <class Traits>
void GroupMemberChooser<Traits>::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_TARGETS_TREE, *m_tree);
}

template <class Traits>
bool GroupMemberChooser<Traits>::Offered(const Ref& member) const
{
    return !m_restricted || Find(m_allowed, member) >= 0;
}

template <class Traits>
void GroupMemberChooser<Traits>::AddGroups(Collection& collection, HTREEITEM node)
{
    CollectionBlobs& objects = collection.GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* group = dynamic_cast<Group*>(objects.GetAt(BlobIndex(int(i))));
        if (!group)
            continue;
        const BlobRef groupRef(collection.GetIndex(), BlobIndex(int(i)));
        bool offered = false;
        for (int m = 0; m < Traits::MemberCount(*group) && !offered; ++m)
            offered = Offered(Traits::MemberRef(groupRef, m));
        if (!offered)
            continue;
        // The members come when the group is first expanded; until then it shows an expand button.
        TVINSERTSTRUCT insert;
        insert.hParent = node;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
        const CString name = group->GetName();
        insert.item.pszText = const_cast<char*>(name.GetString());
        insert.item.iImage = insert.item.iSelectedImage = Traits::kGroupImage;
        insert.item.lParam = LPARAM(group);
        insert.item.cChildren = 1;
        m_groupNodes.push_back(m_tree->InsertItem(&insert));
        m_groupRefs.push_back(groupRef);
    }
}

template <class Traits>
void GroupMemberChooser<Traits>::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    if (notify->action == TVE_EXPAND)
        FillGroup(notify->itemNew.hItem);
}

template <class Traits>
void GroupMemberChooser<Traits>::FillGroup(HTREEITEM groupNode)
{
    const auto at = std::find(m_groupNodes.begin(), m_groupNodes.end(), groupNode);
    if (at == m_groupNodes.end() || m_tree->GetChildItem(groupNode))
        return;
    const BlobRef& groupRef = m_groupRefs[std::size_t(at - m_groupNodes.begin())];
    const auto* group = dynamic_cast<const Group*>(m_database.GetBlob(groupRef));
    if (!group)
        return;
    const bool groupTicked = m_tree->GetCheck(groupNode);
    for (int m = 0; m < Traits::MemberCount(*group); ++m) {
        auto reference = std::make_unique<Ref>(Traits::MemberRef(groupRef, m));
        if (!Offered(*reference))
            continue;
        const int image = Traits::MemberImage(*group, m);
        HTREEITEM memberNode = m_tree->InsertItem(Traits::MemberName(*group, m), image, image, groupNode, TVI_LAST);
        m_tree->SetItemData(memberNode, DWORD_PTR(reference.get()));
        if (Find(m_selection, *reference) >= 0) {
            if (m_single)
                m_tree->SelectItem(memberNode);
            else
                m_tree->SetCheck(memberNode, TRUE);
        } else if (!m_single && groupTicked) {
            m_tree->SetCheck(memberNode, TRUE);
        }
        m_memberNodes.push_back(memberNode);
        m_memberRefs.Add(reference.release());
    }
}

template <class Traits>
void GroupMemberChooser<Traits>::OnOK()
{
    // The caller's list is emptied first, so a single choice that finds no member leaves it empty.
    m_result->DeleteAll();
    if (m_single) {
        m_selection.DeleteAll();
        const HTREEITEM selected = m_tree->GetSelectedItem();
        std::size_t i = 0;
        while (i < m_memberNodes.size() && m_memberNodes[i] != selected)
            ++i;
        if (!selected || i == m_memberNodes.size())
            return; // no member chosen: the dialog stays open
        m_selection.Add(new Ref(*m_memberRefs.GetAt(static_cast<unsigned long>(i))));
    } else {
        for (std::size_t i = 0; i < m_memberNodes.size(); ++i) {
            const Ref& member = *m_memberRefs.GetAt(static_cast<unsigned long>(i));
            const int chosen = Find(m_selection, member);
            const bool ticked = m_tree->GetCheck(m_memberNodes[i]);
            if (chosen >= 0 && !ticked)
                m_selection.DeleteAt(static_cast<unsigned long>(chosen));
            else if (chosen < 0 && ticked)
                m_selection.Add(new Ref(member));
        }
        // A ticked group never expanded stands for every member it offers.
        for (std::size_t g = 0; g < m_groupNodes.size(); ++g) {
            if (!m_tree->GetCheck(m_groupNodes[g]) || m_tree->GetChildItem(m_groupNodes[g]))
                continue;
            if (const auto* group = dynamic_cast<const Group*>(m_database.GetBlob(m_groupRefs[g])))
                for (int m = 0; m < Traits::MemberCount(*group); ++m)
                    if (const Ref member = Traits::MemberRef(m_groupRefs[g], m); Offered(member))
                        m_selection.Add(new Ref(member));
        }
    }
    m_result->Copy(m_selection);
    EndDialog(IDOK);
}

template <class Traits>
void GroupMemberChooser<Traits>::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 1;
    OnOK();
}

template <class Traits>
void GroupMemberChooser<Traits>::SetAllChecks(BOOL check)
{
    for (HTREEITEM group : m_groupNodes)
        m_tree->SetTreeCheckBoxes(group, check);
}

template <class Traits>
void GroupMemberChooser<Traits>::OnWildcard()
{
    DWildcardSel patterns(false);
    DlgFontCode::PreModalWithFont(&patterns, DWildcardSel::IDD);
    if (patterns.DoModal() != IDOK)
        return;
    int ticked = 0;
    {
        CWaitCursor wait;
        BKWObArray<Ref> found;
        Traits::FindByWildcard(m_database, patterns.m_collectionPattern, patterns.m_groupPattern,
                               patterns.m_targetPattern, found);
        if (patterns.m_inverse) {
            BKWObArray<Ref> all;
            Traits::GetAll(m_database, all);
            for (unsigned long i = all.GetSize(); i-- > 0;)
                if (Find(found, *all.GetAt(i)) >= 0)
                    all.DeleteAt(i);
            found.Copy(all);
        }
        // Only members the tree offers can be chosen; one of a group not yet filled is chosen now and
        // comes up ticked when its group is filled.
        for (unsigned long i = 0; i < found.GetSize(); ++i) {
            const Ref& match = *found.GetAt(i);
            if (!Offered(match))
                continue;
            ++ticked;
            const int node = Find(m_memberRefs, match);
            if (node >= 0)
                m_tree->SetCheck(m_memberNodes[static_cast<std::size_t>(node)], TRUE);
            else
                m_selection.Add(new Ref(match));
        }
    }
    if (ticked == 0) {
        AfxMessageBox(BKWLang.Get(Traits::kNoneMatched), MB_OK);
        return;
    }
    CString message;
    message.Format(Traits::kSelectedFormat, ticked);
    AfxMessageBox(message, MB_OK);
}

template <class Traits>
void GroupMemberChooser<Traits>::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", Traits::kWindowKey, this, 9);
}

template <class Traits>
void GroupMemberChooser<Traits>::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", Traits::kWindowKey, this, 9);
    CDialog::OnDestroy();
}

template class GroupMemberChooser<PointMembers>;
template class GroupMemberChooser<VectorMembers>;
