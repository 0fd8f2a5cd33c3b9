#include "document/database/items/BranchEmbeddedFiles.h"

#include "document/CTDoc.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "olmarek/BKWLanguageSupport.h"

BranchEmbeddedFiles::BranchEmbeddedFiles(Collection* collection, CollectionEmbeddedFiles* files)
    : BranchEmbeddedFiles(BKWLang.Get("Embedded Files"), 29, RUNTIME_CLASS(EmbeddedFile), collection, files)
{
}

BranchEmbeddedFiles::BranchEmbeddedFiles(const CString& label, int image, const CRuntimeClass* itemClass,
                                         Collection* collection, CollectionEmbeddedFiles* files)
    : BranchItemList(label, image, itemClass, collection), m_files(files)
{
}

BKWObArray<EmbeddedFile>& BranchEmbeddedFiles::Items() const
{
    return *m_files;
}

CString BranchEmbeddedFiles::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d embedded files?", count);
    return question;
}

void BranchEmbeddedFiles::InsertItem(DatabaseItem& item, HTREEITEM)
{
    static_cast<EmbeddedFile&>(item).InsertUnder(this);
}

void BranchEmbeddedFiles::AddNew()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->EmbedFile(m_collection);
}
