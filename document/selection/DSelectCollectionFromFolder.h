#pragma once
// "Select Collection": the job's collection folders as a tree; one collection is selected (single
// choice) or several are ticked. The caller's list receives the choice in tree order on OK.
#include "document/CollectionRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "res/resource.h"

#include <memory>

class CollectionArray;
class CollectionFolder;

class DSelectCollectionFromFolder : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_COLLECTION;

    DSelectCollectionFromFolder(CollectionArray* database, CollectionFolder* root, BKWObArray<CollectionRef>* result,
                                CWnd* parent = nullptr);
    ~DSelectCollectionFromFolder() override;

    void SetSingleChoice(bool single) { m_single = single; }
    bool IsSingleChoice() const { return m_single; }
    SelectionTreeCtrl& GetTree() { return *m_tree; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void FillFolder(CollectionFolder& folder, HTREEITEM parent);
    bool IsPreselected(const CollectionRef& collection) const;
    void CollectChecked(HTREEITEM parent);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR*, LRESULT* result);

    std::unique_ptr<SelectionTreeCtrl> m_tree;
    CollectionFolder* m_root;
    CollectionArray* m_database;
    BKWObArray<CollectionRef>* m_result;
    bool m_single = true;
    CImageList m_images;
};
