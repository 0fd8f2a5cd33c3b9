#pragma once
// The body of the point and vector choosers: the job as a tree of folders, collections, groups and
// their members, ticked for a multiple choice or selected for a single one. The caller's list holds
// the preselection and receives the choice at OK: the preselected members that stay ticked, then the
// members ticked since, in the order their groups were filled, then the members of ticked groups never
// expanded; Cancel leaves it alone. With allowed members only groups holding one
// of them are offered, and only the allowed members of those. A multiple choice can also tick all,
// none, or the members whose collection, group and own names match wildcard patterns. Traits name the
// group kind, its members and the job-wide searches; the bodies are made for each kind in
// DSelectTargets.cpp.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/SelectionTreeCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"

#include <memory>
#include <vector>

class Collection;
class CollectionArray;
class CollectionFolder;

template <class Traits>
class GroupMemberChooser : public CDialog
{
public:
    using Ref = typename Traits::Ref;
    using Group = typename Traits::Group;

    GroupMemberChooser(UINT idd, CollectionArray& database, CollectionFolder& root, BKWObArray<Ref>* result,
                       CWnd* parent);
    ~GroupMemberChooser() override;

    void SetSingleSelection(bool single) { m_single = single; }
    bool IsSingleSelection() const { return m_single; }
    SelectionTreeCtrl& GetTree() { return *m_tree; }

protected:
    void SetAllowed(const BKWObArray<Ref>& allowed);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    static int Find(const BKWObArray<Ref>& list, const Ref& reference);
    bool Offered(const Ref& member) const;
    // The group nodes, each with an expand button; a group's members are added when it first expands.
    void AddGroups(Collection& collection, HTREEITEM node);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void FillGroup(HTREEITEM groupNode);
    void SetAllChecks(BOOL check);
    void OnDoubleClick(NMHDR*, LRESULT* result);
    void OnWildcard();

    CollectionArray& m_database;
    CollectionFolder& m_root;
    BKWObArray<Ref>* m_result;
    // The preselection; at OK it loses the members unticked and gains those ticked.
    BKWObArray<Ref> m_selection;
    BKWObArray<Ref> m_allowed;
    bool m_restricted = false;
    bool m_single = false;
    std::vector<HTREEITEM> m_groupNodes;
    std::vector<BlobRef> m_groupRefs; // the groups of the group nodes, in the same order
    // The member nodes and, in the same order, the members they stand for.
    std::vector<HTREEITEM> m_memberNodes;
    BKWObArray<Ref> m_memberRefs;
    std::unique_ptr<SelectionTreeCtrl> m_tree;
    CImageList m_images;
};
