#pragma once
// The job's side of the group manager: the point groups of every collection, collection by
// collection, and their points with X, Y and Z in the working frame; renaming, adding, deleting,
// copying and moving them. Every item is looked up again from its indices before it is used.
#include "document/database/CollectionIndex.h"
#include "platform/ui/CImageList.h"
#include "quillon/GroupManagerWrapper.h"

#include <initializer_list>

class CTDoc;
class Collection;
class Container;
class Target;

class VXGroupManager : public GroupManagerWrapper
{
public:
    // On the current job, with the dialog's images: the program's small icons, the tree items'
    // pictures in 32 x 32 and 16 x 16 (normal, selected) and the edit buttons' pictures (copy, cut,
    // paste).
    VXGroupManager();

    void ResetGroupEnumeration() override;
    int GetNextGroup(GroupManagerRecord& record) override;
    int GetGroupInfo(GroupManagerRecord& record) override;
    void BeginPointEnumeration(int& group) override;
    int GetNextPoint(GroupManagerRecord& record) override;
    int GetPointInfo(GroupManagerRecord& record) override;
    // 0 for a refused buffer and after a move; a copy's result otherwise.
    int Paste(const GroupManagerBuffer& buffer) override;
    int Rename(const GroupManagerItem& item, const CString& name) override;
    void DeleteItems(const GroupManagerBuffer& buffer) override;
    void AddNew(GroupManagerItem& item, const CString* name) override;
    void ShowProperties(const GroupManagerItem& item) override;
    int IsNameAvailable(const GroupManagerItem& item, const CString& name) override;
    CString GetDefaultGroupName(int collection) override;
    CString GetDefaultPointName(int collection, int group) override;
    int GetColumnNames(int reserved, CStringArray& names) override;

    // The point group at the object index of the collection; null when it is none.
    Container* GetGroup(int collection, int object) const;
    // The group's point at the index; null when the group or the point is missing.
    Target* GetPoint(int collection, int group, int point) const;

private:
    int PasteGroups(const GroupManagerBuffer& buffer, bool move);
    int PastePoints(const GroupManagerBuffer& buffer, bool move);
    bool IsCollection(int collection) const;
    void FillPoint(const Target& target, GroupManagerRecord& record) const;
    static void MakeImages(CImageList& list, int size, std::initializer_list<UINT> icons);

    CTDoc* m_pDoc;
    Collection* m_pGroupCollection = nullptr;
    CollectionIndex m_groupCollectionIndex;
    int m_nGroupPosition = 0;
    int m_nPointGroup = 0;
    int m_nPointPosition = 0;
    CImageList m_largeImages;
    CImageList m_smallImages;
    CImageList m_editImages;
};
