#pragma once
// "Object Selection": the job as a tree of folders, collections, categories and items of one kind
// (objects, relationships, callout views or instruments), ticked for a multiple choice or selected for
// a single one. The caller's list holds the preselection and receives the choice in tree order.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "relationships/RelationshipRef.h"
#include "reports/CalloutViewRef.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class Collection;
class CollectionArray;
class CollectionFolder;

class DSelectObjects : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_OBJECTS;
    enum Kind { KindObjects, KindRelationships, KindCalloutViews, KindInstruments };

    DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<BlobRef>* result, CWnd* parent = nullptr);
    DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<RelationshipRef>* result,
                   CWnd* parent = nullptr);
    DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<CalloutViewRef>* result,
                   CWnd* parent = nullptr);
    DSelectObjects(CollectionArray& database, CollectionFolder& root, BKWObArray<InstrumentRef>* result,
                   CWnd* parent = nullptr);
    ~DSelectObjects() override;

    void SetSingleSelection(bool single) { m_single = single; }
    bool IsSingleSelection() const { return m_single; }
    // Objects of other classes are left out (objects only); null for none.
    void SetClassFilter(const CRuntimeClass* filter) { m_filter = filter; }
    bool HasClassFilter() const { return m_filter != nullptr; }
    const CRuntimeClass* GetClassFilter() const { return m_filter; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    DSelectObjects(Kind kind, CollectionArray& database, CollectionFolder& root, CWnd* parent);
    // Calls f with the node references and the result list of the dialog's kind.
    template <class F> void WithLists(F f);

    void AddCollectionItems(Collection& collection, HTREEITEM node);
    template <class Ref>
    void AddItemNode(HTREEITEM& category, HTREEITEM collection, const CString& categoryLabel, int categoryImage,
                     const CString& label, int image, Ref* reference);
    void SetAllChecks(bool check);

    void OnDoubleClick(NMHDR*, LRESULT* result);
    void OnAll() { SetAllChecks(true); }
    void OnNone() { SetAllChecks(false); }
    void OnWildcard();

    Kind m_kind;
    CollectionArray& m_database;
    CollectionFolder& m_root;
    BKWObArray<BlobRef>* m_blobs = nullptr;
    BKWObArray<RelationshipRef>* m_relationships = nullptr;
    BKWObArray<CalloutViewRef>* m_callouts = nullptr;
    BKWObArray<InstrumentRef>* m_instruments = nullptr;
    // The result lists of the other kinds.
    BKWObArray<BlobRef> m_ownBlobs;
    BKWObArray<RelationshipRef> m_ownRelationships;
    BKWObArray<CalloutViewRef> m_ownCallouts;
    BKWObArray<InstrumentRef> m_ownInstruments;
    BKWObArray<BlobRef> m_blobNodes;
    BKWObArray<RelationshipRef> m_relationshipNodes;
    BKWObArray<CalloutViewRef> m_calloutNodes;
    BKWObArray<InstrumentRef> m_instrumentNodes;
    std::vector<HTREEITEM> m_itemNodes;
    bool m_single = false;
    const CRuntimeClass* m_filter = nullptr;
    std::unique_ptr<SelectionTreeCtrl> m_tree;
    CImageList m_images;
};
