#pragma once
// The "Embedded Files" folder of a collection: the files kept inside the job.
#include "document/database/items/BranchItemList.h"

class CollectionEmbeddedFiles;
class EmbeddedFile;

class BranchEmbeddedFiles : public BranchItemList<EmbeddedFile>
{
public:
    BranchEmbeddedFiles(Collection* collection, CollectionEmbeddedFiles* files);
    // Embedded files and plans stay in their collection.
    void MoveToCollection() override {}
    // "Import File": a file the operator picks, embedded in the collection.
    void AddNew() override;

protected:
    BranchEmbeddedFiles(const CString& label, int image, const CRuntimeClass* itemClass, Collection* collection,
                        CollectionEmbeddedFiles* files);
    CString GetDeleteQuestion(int count) const override;
    // Each file puts its node under this folder's.
    void InsertItem(DatabaseItem& item, HTREEITEM) override;
    int GetPopupIndex() const override { return 22; }
    bool PopupNeedsDocument() const override { return true; }
};
