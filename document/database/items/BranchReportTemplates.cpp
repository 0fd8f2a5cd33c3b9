#include "document/database/items/BranchReportTemplates.h"

#include "document/database/Collection.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CWinApp.h"

BranchReportTemplates::BranchReportTemplates(Collection* collection)
    : BranchItemList(BKWLang.Get("VX Report Templates"), 27, RUNTIME_CLASS(VXReport), collection)
{
}

void BranchReportTemplates::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<VXReport&>(item).InsertUnderFolder(this);
}

BKWObArray<VXReport>& BranchReportTemplates::Items() const
{
    return m_collection->GetReportTemplates();
}

CString BranchReportTemplates::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d Reports?", count);
    return question;
}

void BranchReportTemplates::MoveToCollection()
{
    AfxMessageBox("under construction");
}
