#pragma once
// The body of the point and vector choosers: the job as a tree of folders, collections, groups and
// their members, ticked for a multiple choice or selected for a single one. The caller's list holds
// the preselection and receives the choice; with allowed members only groups holding one of them are
// offered, and only the allowed members of those. Traits name the group kind and its members; the
// bodies are made for each kind in DSelectTargets.cpp.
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

private:
    static bool Contains(const BKWObArray<Ref>& list, const Ref& reference);
    void AddGroups(Collection& collection, HTREEITEM node);

    CollectionArray& m_database;
    CollectionFolder& m_root;
    BKWObArray<Ref>* m_result;
    BKWObArray<Ref> m_allowed;
    bool m_restricted = false;
    bool m_single = false;
    // The member nodes and, in the same order, the members they stand for.
    std::vector<HTREEITEM> m_memberNodes;
    BKWObArray<Ref> m_memberRefs;
    std::unique_ptr<SelectionTreeCtrl> m_tree;
    CImageList m_images;
};
