#pragma once
// "Target/Point Selection": the job's points as a tree of folders, collections, point groups and
// points, ticked for a multiple choice or selected for a single one. The caller's list holds the
// preselection and receives the choice; with allowed points only groups holding one of them are
// offered, and only the allowed points of those.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class Collection;
class CollectionArray;
class CollectionFolder;

class DSelectTargets : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_TARGETS;

    DSelectTargets(CollectionArray& database, CollectionFolder& root, BKWObArray<TargetRef>* result,
                   CWnd* parent = nullptr);
    ~DSelectTargets() override;

    void SetSingleSelection(bool single) { m_single = single; }
    bool IsSingleSelection() const { return m_single; }
    void SetAllowedTargets(const BKWObArray<TargetRef>& allowed);
    SelectionTreeCtrl& GetTree() { return *m_tree; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void AddGroups(Collection& collection, HTREEITEM node);
    bool IsAllowed(const TargetRef& reference) const;

    CollectionArray& m_database;
    CollectionFolder& m_root;
    BKWObArray<TargetRef>* m_result;
    BKWObArray<TargetRef> m_allowed;
    bool m_restricted = false;
    bool m_single = false;
    // The point nodes and, in the same order, the points they stand for.
    std::vector<HTREEITEM> m_pointNodes;
    BKWObArray<TargetRef> m_pointRefs;
    std::unique_ptr<SelectionTreeCtrl> m_tree;
    CImageList m_images;
};
