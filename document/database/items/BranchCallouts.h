#pragma once
// The "Callouts" folder of a collection: its callout views.
#include "document/database/items/BranchItemList.h"

class CalloutPageView;

class BranchCallouts : public BranchItemList<BranchCallouts, CalloutPageView>
{
    friend BranchItemList;

public:
    explicit BranchCallouts(Collection* collection);

    // Asks for a name and shows a new callout view of this collection, made from the default page.
    void AddNew() override;
    // A Quick Report of every callout view.
    void QuickReport() override;
    // Move all to another collection.
    void MoveToCollection() override;

protected:
    BKWObArray<CalloutPageView>& Items() const;
    CString GetDeleteQuestion(int count) const;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    // Each view in turn through the object database; then the job's current callout view is
    // forgotten when it was one of these.
    void DeleteItems();
    static constexpr int kPopup = 14;
    static constexpr bool kPopupNeedsDocument = true;
    static constexpr bool kDeleteUpdatesView = true;
};
