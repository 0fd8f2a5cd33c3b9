#include "document/database/items/BranchOneD.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "objects/OneD.h"
#include "olmarek/BKWLanguageSupport.h"

IMPLEMENT_DYNAMIC(BranchOneD, DatabaseBranchItem)

BranchOneD::BranchOneD(Collection* collection)
    : DatabaseBranchItem(BKWLang.Get("1-D Data"), 20, RUNTIME_CLASS(OneD), collection)
{
}

void BranchOneD::ForEachItem(const std::function<void(DatabaseItem&)>& action)
{
    BKWObArray<OneD>& sets = m_collection->GetOneDs();
    for (unsigned long i = 0; i < sets.GetSize(); ++i)
        action(*sets.GetAt(i));
}

void BranchOneD::AddNew()
{
    auto* set = new OneD;
    m_collection->GetOneDs().Add(set);
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTreeAndView();
    set->ShowProperties();
    set->UpdateTreeLabel();
}

void BranchOneD::Delete()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->UpdateTreeAndView();
}
