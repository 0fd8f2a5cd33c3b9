#include "document/selection/DSelectTargets.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionFolder.h"
#include "document/selection/ChooserTree.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration selectTargetsDialog(
    platform::DialogTemplate(DSelectTargets::IDD, "Target/Point Selection", CRect(0, 0, 220, 300))
        .Tree(IDC_SELECT_TARGETS_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 7, 213, 270))
        .DefButton(IDOK, "OK", 0, CRect(90, 278, 148, 292))
        .Button(IDCANCEL, "Cancel", 0, CRect(155, 278, 213, 292)));

// Images of the job tree's strip.
constexpr int kGroupImage = 0;
constexpr int kPointImage = 3;
constexpr int kMeasuredPointImage = 4;

bool ContainsTarget(const BKWObArray<TargetRef>& list, const TargetRef& reference)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        if (*list.GetAt(i) == reference)
            return true;
    return false;
}
} // namespace

DSelectTargets::DSelectTargets(CollectionArray& database, CollectionFolder& root, BKWObArray<TargetRef>* result,
                               CWnd* parent)
    : CDialog(IDD, parent), m_database(database), m_root(root), m_result(result),
      m_tree(std::make_unique<SelectionTreeCtrl>())
{
}

DSelectTargets::~DSelectTargets() = default;

void DSelectTargets::SetAllowedTargets(const BKWObArray<TargetRef>& allowed)
{
    m_allowed.DeleteAll();
    for (unsigned long i = 0; i < allowed.GetSize(); ++i)
        m_allowed.Add(new TargetRef(*allowed.GetAt(i)));
    m_restricted = true;
}

bool DSelectTargets::IsAllowed(const TargetRef& reference) const
{
    return !m_restricted || ContainsTarget(m_allowed, reference);
}

void DSelectTargets::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_TARGETS_TREE, *m_tree);
}

BOOL DSelectTargets::OnInitDialog()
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

void DSelectTargets::AddGroups(Collection& collection, HTREEITEM node)
{
    CollectionBlobs& objects = collection.GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* group = dynamic_cast<Container*>(objects.GetAt(BlobIndex(int(i))));
        if (!group || group->GetTargets().GetSize() == 0)
            continue;
        const BlobRef groupRef(collection.GetIndex(), BlobIndex(int(i)));
        HTREEITEM groupNode = nullptr;
        ContainerTargetArray& targets = group->GetTargets();
        for (unsigned long t = 0; t < targets.GetSize(); ++t) {
            auto reference = std::make_unique<TargetRef>(groupRef, TargetIndex(int(t)));
            if (!IsAllowed(*reference))
                continue;
            if (!groupNode)
                groupNode = m_tree->InsertItem(group->GetName(), kGroupImage, kGroupImage, node, TVI_LAST);
            const Target& target = *targets.GetTarget(TargetIndex(int(t)));
            const int image = target.IsMeasured() ? kMeasuredPointImage : kPointImage;
            HTREEITEM pointNode = m_tree->InsertItem(target.GetName(), image, image, groupNode, TVI_LAST);
            if (ContainsTarget(*m_result, *reference)) {
                if (m_single)
                    m_tree->SelectItem(pointNode);
                else
                    m_tree->SetCheck(pointNode, TRUE);
            }
            m_pointNodes.push_back(pointNode);
            m_pointRefs.Add(reference.release());
        }
    }
}

void DSelectTargets::OnOK()
{
    BKWObArray<TargetRef> chosen;
    if (m_single) {
        HTREEITEM selected = m_tree->GetSelectedItem();
        for (std::size_t i = 0; i < m_pointNodes.size(); ++i)
            if (m_pointNodes[i] == selected)
                chosen.Add(new TargetRef(*m_pointRefs.GetAt(static_cast<unsigned long>(i))));
        if (chosen.GetSize() == 0)
            return; // no point chosen: the dialog stays open
    } else {
        for (std::size_t i = 0; i < m_pointNodes.size(); ++i)
            if (m_tree->GetCheck(m_pointNodes[i]))
                chosen.Add(new TargetRef(*m_pointRefs.GetAt(static_cast<unsigned long>(i))));
    }
    m_result->DeleteAll();
    for (unsigned long i = 0; i < chosen.GetSize(); ++i)
        m_result->Add(new TargetRef(*chosen.GetAt(i)));
    EndDialog(IDOK);
}
