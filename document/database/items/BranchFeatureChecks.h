#pragma once
// The "Feature Checks" folder of a collection: its feature checks, which also take part in composite reports.
#include "document/database/items/BranchItemList.h"

class FeatureCheckBase;

class BranchFeatureChecks : public BranchItemList<BranchFeatureChecks, FeatureCheckBase>
{
    friend BranchItemList;

public:
    explicit BranchFeatureChecks(Collection* collection);

    void GetChildItems(BKWObArray<DatabaseItem>& out) override;
    // "Clear All Point Associations": after asking, every item's measured points are emptied.
    void ClearAssociations() override;
    // Delete All, then the folder's Quick Reports.
    void Delete() override;
    // "Design", "Rehearse" and "Inspect": the job's guide runs its workflow for the folder's feature checks.
    void InspectionDesign() override;
    void InspectionRehearse() override;
    void Inspect() override;

protected:
    BKWObArray<FeatureCheckBase>& Items() const;
    CString GetDeleteQuestion(int count) const;
    // A check makes or refreshes its own node.
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    // Each item in turn through the object database, so that references to it are mended.
    void DeleteItems();
    static constexpr int kPopup = 36;
    static constexpr bool kPopupNeedsDocument = true;
};
