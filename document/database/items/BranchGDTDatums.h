#pragma once
// The "GD&T Datums" folder of a collection: its GD&T datums, which also take part in composite reports.
#include "document/database/items/BranchItemList.h"

class DatumBase;

class BranchGDTDatums : public BranchItemList<BranchGDTDatums, DatumBase>
{
    friend BranchItemList;

public:
    explicit BranchGDTDatums(Collection* collection);

    void GetChildItems(BKWObArray<DatabaseItem>& out) override;
    // "Clear All Point Associations": after asking, every item's measured points are emptied.
    void ClearAssociations() override;
    // Delete All, then the folder's Quick Reports.
    void Delete() override;
    // The job's GD&T datum alignment.
    void Align() override;
    // "Design", "Rehearse" and "Inspect": the job's guide runs its workflow for the folder's datums.
    void InspectionDesign() override;
    void InspectionRehearse() override;
    void Inspect() override;

protected:
    BKWObArray<DatumBase>& Items() const;
    CString GetDeleteQuestion(int count) const;
    // Each item in turn through the object database, so that references to it are mended.
    void DeleteItems();
    static constexpr int kPopup = 35;
    static constexpr bool kPopupNeedsDocument = true;
};
