#include "document/database/items/BranchDynamicReports.h"

#include "document/database/Collection.h"
#include "document/database/MoveToCollection.h"
#include "document/database/items/CollectionDynamicReports.h"
#include "olmarek/BKWLanguageSupport.h"
#include "reports/VXDynamicReport.h"

BranchDynamicReports::BranchDynamicReports(Collection* collection)
    : BranchItemList(BKWLang.Get("VX Dynamic Reports"), 27, RUNTIME_CLASS(VXDynamicReport), collection)
{
}

BKWObArray<VXDynamicReport>& BranchDynamicReports::Items() const
{
    return m_collection->GetDynamicReports();
}

CString BranchDynamicReports::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d VXReports?", count);
    return question;
}

void BranchDynamicReports::MoveToCollection()
{
    MoveAllToPickedCollection(GetCurrentDoc(), Items(), &CollectionArray::MoveDynamicReport, false);
}

void BranchDynamicReports::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<VXDynamicReport&>(item).InsertUnderFolder(this);
}
