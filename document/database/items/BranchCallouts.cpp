#include "document/database/items/BranchCallouts.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionCallouts.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"
#include "reports/CalloutWrapper.h"

BranchCallouts::BranchCallouts(Collection* collection)
    : BranchItemList(BKWLang.Get("Callouts"), 24, RUNTIME_CLASS(CalloutPageView), collection)
{
}

void BranchCallouts::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<CalloutPageView&>(item).InsertIntoBranch(this);
}

BKWObArray<CalloutPageView>& BranchCallouts::Items() const
{
    return m_collection->GetCallouts();
}

CString BranchCallouts::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d Callout Views?", count);
    return question;
}

void BranchCallouts::DeleteItems()
{
    if (CollectionArray* database = m_collection->GetCollectionArray()) {
        while (Items().GetSize() > 0)
            database->RemoveCalloutView(CalloutViewRef(m_collection->GetIndex(), CalloutViewIndex(0)));
    } else {
        Items().DeleteAll();
    }
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    CalloutWrapper& callouts = doc->GetCalloutManager();
    if (callouts.GetCurrentViewRef().GetCollectionIndex() == m_collection->GetIndex()) {
        CalloutViewRef current = callouts.GetCurrentViewRef();
        current.Invalidate();
        callouts.SetCurrentViewRef(current);
    }
}

void BranchCallouts::AddNew()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    CString name;
    name.Format("%s %d", BKWLang.Get("Callout").GetString(), int(Items().GetSize()) + 1);
    if (!AskUser(BKWLang.Get("New callout view name:"), name))
        return;
    CalloutWrapper& callouts = doc->GetCalloutManager();
    callouts.LeaveCalloutView();
    auto* page = new CalloutPageView(callouts.GetDefaultPageView());
    page->SetName(name);
    m_collection->GetCallouts().Add(page);
    callouts.SetCurrentViewRef(page->MakeRef());
    doc->UpdateTree();
    callouts.CaptureViewpoint(*page);
    callouts.EnterCalloutView();
}

void BranchCallouts::QuickReport()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    for (unsigned long i = 0; i < Items().GetSize(); ++i)
        doc->QuickReportItem(Items().GetAt(i), 1, 0);
}

void BranchCallouts::MoveToCollection()
{
    MoveAllToPickedCollection(
        GetCurrentDoc(), Items(),
        [](CollectionArray& database, CalloutPageView* view, const CollectionRef& to) {
            return database.MoveCalloutView(view->MakeRef(), to);
        },
        true);
}
