#pragma once
// The group manager: a modal dialog that shows the point groups of a job, collection by
// collection, with their points as name and columns. It learns the job only through the
// operations a program's adapter provides.
#include "platform/core/CString.h"
#include "platform/core/Arrays.h"

// What the adapter tells of one group or point.
struct GroupManagerRecord {
    CString name;
    CStringArray columns; // filled only when wantColumns is set
    int wantColumns = 0;
    int reserved4 = 0;
    int reserved5 = 0;
    int unused = 0;
    int index = 0;      // the group's object index, or the point's index in its group
    int collection = 0; // the collection's index
    CString collectionName;
};

class GroupManagerWrapper
{
public:
    virtual ~GroupManagerWrapper() = default;

    virtual void ResetGroupEnumeration() = 0;
    // 1 for the next group, 0 at the end.
    virtual int GetNextGroup(GroupManagerRecord& record) = 0;
    virtual void BeginPointEnumeration(int& group) = 0;
    // 1 for the next point of the group begun, in the record's collection; 0 at the end.
    virtual int GetNextPoint(GroupManagerRecord& record) = 0;

    // Runs the dialog: a tree of "collection::group" items with a child per point showing its
    // columns joined by tabs. IDOK when it closes.
    int DoDialog();
};
