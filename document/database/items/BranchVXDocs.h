#pragma once
// The "VX Doc" folder of a collection: its documents.
#include "document/database/items/BranchItemList.h"

class VXDoc;

class BranchVXDocs : public BranchItemList<BranchVXDocs, VXDoc>
{
    friend BranchItemList;

public:
    explicit BranchVXDocs(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;
    // "Add new VXDoc".
    void AddNew() override;

protected:
    BKWObArray<VXDoc>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    static constexpr int kPopup = 18;
    static constexpr bool kPopupNeedsDocument = true;
};
