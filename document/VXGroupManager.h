#pragma once
// The job's side of the group manager: the point groups of every collection, collection by
// collection, and their points with X, Y and Z in the working frame.
#include "quillon/GroupManagerWrapper.h"

class CTDoc;
class Collection;
class Container;

class VXGroupManager : public GroupManagerWrapper
{
public:
    // On the current job.
    VXGroupManager();

    void ResetGroupEnumeration() override;
    int GetNextGroup(GroupManagerRecord& record) override;
    void BeginPointEnumeration(int& group) override;
    int GetNextPoint(GroupManagerRecord& record) override;

    // The point group at the object index of the collection; null when it is none.
    Container* GetGroup(int collection, int object) const;

private:
    CTDoc* m_pDoc;
    Collection* m_pGroupCollection = nullptr;
    int m_groupCollectionIndex = 0;
    int m_nGroupPosition = 0;
    int m_nPointGroup = 0;
    int m_nPointPosition = 0;
};
