#pragma once
// The "Embedded Files" folder of a collection: the files kept inside the job.
#include "document/database/items/BranchItemList.h"

class CollectionEmbeddedFiles;
class EmbeddedFile;

class BranchEmbeddedFiles : public BranchItemList<BranchEmbeddedFiles, EmbeddedFile>
{
    friend BranchItemList;

public:
    BranchEmbeddedFiles(Collection* collection, CollectionEmbeddedFiles* files);
    // Embedded files and plans stay in their collection.
    void MoveToCollection() override {}
    // "Import File": a file the operator picks, embedded in the collection.
    void AddNew() override;

protected:
    BranchEmbeddedFiles(const CString& label, int image, const CRuntimeClass* itemClass, Collection* collection,
                        CollectionEmbeddedFiles* files);
    BKWObArray<EmbeddedFile>& Items() const;
    CString GetDeleteQuestion(int count) const;
    // Each file puts its node under this folder's.
    void InsertItem(DatabaseItem& item, HTREEITEM);
    static constexpr int kPopup = 22;
    static constexpr bool kPopupNeedsDocument = true;

    // The list the folder shows.
    CollectionEmbeddedFiles* m_files;
};
