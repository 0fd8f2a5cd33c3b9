#pragma once
// The "VX Doc" folder of a collection: its documents.
#include "document/database/items/BranchItemList.h"

class VXDoc;

class BranchVXDocs : public BranchItemList<VXDoc>
{
public:
    explicit BranchVXDocs(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;
    // "Add new VXDoc".
    void AddNew() override;

protected:
    CString GetDeleteQuestion(int count) const override;
    void InsertItem(DatabaseItem& item, HTREEITEM node) override;
    int GetPopupIndex() const override { return 18; }
    bool PopupNeedsDocument() const override { return true; }
};
