#pragma once
// "Select Collection": the job's collection folders as a tree; one collection is selected (single
// choice) or several are ticked. The caller's list receives the choice in tree order on OK.
#include "document/database/CollectionRef.h"
#include "document/selection/FolderTreeDialog.h"
#include "olmarek/BKWObArray.h"
#include "res/resource.h"

class CollectionArray;
class CollectionFolder;

class DSelectCollectionFromFolder : public FolderTreeDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_COLLECTION;

    DSelectCollectionFromFolder(CollectionArray* database, CollectionFolder* root, BKWObArray<CollectionRef>* result,
                                CWnd* parent = nullptr);

protected:
    void OnOK() override;
    void FillFolder(CollectionFolder& folder, HTREEITEM parent) override;
    bool IsFolderNode(HTREEITEM node) const override;

private:
    void CollectChecked(HTREEITEM parent);

    CollectionArray* m_database;
    BKWObArray<CollectionRef>* m_result;
};
