#include "document/selection/DSelectTargets.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/selection/ChooserTree.h"
#include "objects/Container.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
platform::DialogTemplate ChooserTemplate(UINT idd)
{
    return platform::DialogTemplate(idd, "Target/Point Selection", CRect(0, 0, 220, 300))
        .Tree(IDC_SELECT_TARGETS_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 7, 213, 270))
        .DefButton(IDOK, "OK", 0, CRect(90, 278, 148, 292))
        .Button(IDCANCEL, "Cancel", 0, CRect(155, 278, 213, 292));
}

const platform::DialogRegistration selectTargetsDialog(ChooserTemplate(DSelectTargets::IDD));
const platform::DialogRegistration selectVectorsDialog(ChooserTemplate(DSelectVectors::IDD));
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

// ---- The chooser body ----

template <class Traits>
GroupMemberChooser<Traits>::GroupMemberChooser(UINT idd, CollectionArray& database, CollectionFolder& root,
                                               BKWObArray<Ref>* result, CWnd* parent)
    : CDialog(idd, parent), m_database(database), m_root(root), m_result(result),
      m_tree(std::make_unique<SelectionTreeCtrl>())
{
}

template <class Traits>
GroupMemberChooser<Traits>::~GroupMemberChooser() = default;

template <class Traits>
bool GroupMemberChooser<Traits>::Contains(const BKWObArray<Ref>& list, const Ref& reference)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        if (*list.GetAt(i) == reference)
            return true;
    return false;
}

template <class Traits>
void GroupMemberChooser<Traits>::SetAllowed(const BKWObArray<Ref>& allowed)
{
    m_allowed.DeleteAll();
    for (unsigned long i = 0; i < allowed.GetSize(); ++i)
        m_allowed.Add(new Ref(*allowed.GetAt(i)));
    m_restricted = true;
}

template <class Traits>
BOOL GroupMemberChooser<Traits>::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ChooserTree::Prepare(*m_tree, m_images, m_single);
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
void GroupMemberChooser<Traits>::AddGroups(Collection& collection, HTREEITEM node)
{
    CollectionBlobs& objects = collection.GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* group = dynamic_cast<Group*>(objects.GetAt(BlobIndex(int(i))));
        if (!group)
            continue;
        const BlobRef groupRef(collection.GetIndex(), BlobIndex(int(i)));
        HTREEITEM groupNode = nullptr;
        for (int m = 0; m < Traits::MemberCount(*group); ++m) {
            auto reference = std::make_unique<Ref>(Traits::MemberRef(groupRef, m));
            if (m_restricted && !Contains(m_allowed, *reference))
                continue;
            if (!groupNode)
                groupNode = m_tree->InsertItem(group->GetName(), Traits::kGroupImage, Traits::kGroupImage, node,
                                               TVI_LAST);
            const int image = Traits::MemberImage(*group, m);
            HTREEITEM memberNode = m_tree->InsertItem(Traits::MemberName(*group, m), image, image, groupNode,
                                                      TVI_LAST);
            if (Contains(*m_result, *reference)) {
                if (m_single)
                    m_tree->SelectItem(memberNode);
                else
                    m_tree->SetCheck(memberNode, TRUE);
            }
            m_memberNodes.push_back(memberNode);
            m_memberRefs.Add(reference.release());
        }
    }
}

template <class Traits>
void GroupMemberChooser<Traits>::OnOK()
{
    BKWObArray<Ref> chosen;
    for (std::size_t i = 0; i < m_memberNodes.size(); ++i) {
        const bool taken = m_single ? m_memberNodes[i] == m_tree->GetSelectedItem()
                                    : bool(m_tree->GetCheck(m_memberNodes[i]));
        if (taken)
            chosen.Add(new Ref(*m_memberRefs.GetAt(static_cast<unsigned long>(i))));
    }
    if (m_single && chosen.GetSize() == 0)
        return; // no member chosen: the dialog stays open
    m_result->DeleteAll();
    for (unsigned long i = 0; i < chosen.GetSize(); ++i)
        m_result->Add(new Ref(*chosen.GetAt(i)));
    EndDialog(IDOK);
}

template class GroupMemberChooser<PointMembers>;
template class GroupMemberChooser<VectorMembers>;
