// The "Inspection" commands of a collection and of its datum and feature-check folders: the job's
// guide runs its workflow over their items in list order.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/items/BranchFeatureChecks.h"
#include "document/database/items/BranchGDTDatums.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/guide/Guide.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"

#include <vector>

namespace
{

template <class List, class T, class Index>
void AppendItems(const CollectionItemList<List, T, Index>& list, std::vector<DatabaseItem*>& items)
{
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        items.push_back(list.BKWObArray<T>::GetAt(i));
}

void StartWorkflow(int mode, const std::vector<DatabaseItem*>& items)
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->GetGuide().StartInspectionWorkflow(mode, items);
}

std::vector<DatabaseItem*> CollectionItems(const Collection& collection, bool datums, bool checks)
{
    std::vector<DatabaseItem*> items;
    if (datums)
        AppendItems(collection.GetDatums(), items);
    if (checks)
        AppendItems(collection.GetFeatureChecks(), items);
    return items;
}

} // namespace

void Collection::InspectionDesign() { StartWorkflow(Guide::kDesign, CollectionItems(*this, true, true)); }
void Collection::InspectionRehearse() { StartWorkflow(Guide::kRehearsal, CollectionItems(*this, true, true)); }
void Collection::Inspect() { StartWorkflow(Guide::kInspection, CollectionItems(*this, true, true)); }

void BranchGDTDatums::InspectionDesign() { StartWorkflow(Guide::kDesign, CollectionItems(*m_collection, true, false)); }
void BranchGDTDatums::InspectionRehearse()
{
    StartWorkflow(Guide::kRehearsal, CollectionItems(*m_collection, true, false));
}
void BranchGDTDatums::Inspect() { StartWorkflow(Guide::kInspection, CollectionItems(*m_collection, true, false)); }

void BranchFeatureChecks::InspectionDesign()
{
    StartWorkflow(Guide::kDesign, CollectionItems(*m_collection, false, true));
}
void BranchFeatureChecks::InspectionRehearse()
{
    StartWorkflow(Guide::kRehearsal, CollectionItems(*m_collection, false, true));
}
void BranchFeatureChecks::Inspect() { StartWorkflow(Guide::kInspection, CollectionItems(*m_collection, false, true)); }
