/*
 * Ties a tree folder to the collection's own report list, which must exist when the folder is
 * made, and words the question asked before deleting.
 */
#include "document/BranchReports.h"

#include "document/Collection.h"
#include "document/CollectionReports.h"
#include "olmarek/BKWLanguageSupport.h"

BranchReports::BranchReports(Collection* collection)
    : BranchItemList(BKWLang.Get("VX Reports"), 27, RUNTIME_CLASS(VXReportDoc), collection, collection->GetReports())
{
}

CString BranchReports::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d VXReports?", count);
    return question;
}
