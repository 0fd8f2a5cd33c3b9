// CTDoc: the quick report of two picked point groups compared point by point.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "relationships/GroupToGroupRel.h"

#include <memory>

namespace
{
const bool g_quickReportGroupsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnFirstGroup", [](SelectionBodyCall& call) { call.doc.QuickReportGroupToGroup(); });
    return true;
}();

const BlobRef* PickedGroup(const SelectionWrapper& selection, int i)
{
    return selection.GetSelectedCount() > i ? dynamic_cast<const BlobRef*>(selection.GetSelectedRef(i)) : nullptr;
}
} // namespace

void CTDoc::QuickReportGroupToGroup()
{
    const BlobRef* firstPick = PickedGroup(*m_pSelection, 0);
    const BlobRef* secondPick = PickedGroup(*m_pSelection, 1);
    const bool picked = firstPick && secondPick;
    const BlobRef first = picked ? *firstPick : BlobRef();
    const BlobRef second = picked ? *secondPick : BlobRef();
    EndSelectionMode();
    CollectionArray& job = GetDatabase();
    if (!picked || !job.IsValidBlobRef(first) || !job.IsValidBlobRef(second))
        return;

    auto comparison = std::make_unique<GroupToGroupRel>();
    CString name;
    name.Format("%s %s %s", job.GetBlob(first)->GetName(), BKWLang.Get("to"), job.GetBlob(second)->GetName());
    comparison->SetName(name);
    comparison->SetObjects(first, second);
    // Owned by the active collection's list for its lookups, but not in it: the tree and the job
    // file never see it.
    comparison->SetWrapper(&job.GetActiveCollection()->GetRelationships());
    comparison->BuildPairs();
    comparison->Evaluate();
    GroupToGroupRel* report = comparison.get();
    m_quickReportRelationships.push_back(std::move(comparison));
    QuickReportItem(report, 0, 1);
}
