#pragma once
// The group manager: a modal dialog that shows the point groups of a job, collection by
// collection, with their points as name and columns, and renames, adds, deletes, copies and moves
// them (cut and paste through its own buffer). It learns and changes the job only through the
// operations a program's adapter provides.
#include "platform/core/CString.h"
#include "platform/core/Arrays.h"

class CImageList;

#include <vector>

// What the adapter tells of one group or point.
struct GroupManagerRecord {
    CString name;
    CStringArray columns; // filled only when wantColumns is set
    int wantColumns = 0;
    int image = 0;         // of the item's tree node in the small images
    int selectedImage = 0; // of the node while it is selected
    int unused = 0;
    int index = 0;      // the group's object index, or the point's index in its group
    int collection = 0; // the collection's index
    CString collectionName;
};

// One group or point the dialog acts on: an element of the paste buffer or a request.
struct GroupManagerItem {
    enum Kind { kGroup = 1, kPoint = 2 };
    enum Action { kCopy = 1, kCut = 2 };
    int collection = 0;
    int group = 0; // the group's object index
    int point = 0; // the point's index in its group
    int destinationCollection = 0;
    int destinationGroup = 0; // for a new group, its object index (out)
    int newPoint = 0;         // a new point's index (out)
    int kind = kGroup;
    int action = kCopy;
};

// The dialog's own buffer; it never touches the clipboard.
using GroupManagerBuffer = std::vector<GroupManagerItem>;

class GroupManagerWrapper
{
public:
    virtual ~GroupManagerWrapper() = default;

    // The images the adapter gives the dialog (null when it gives none): the program's small icons,
    // large and small images of the tree's items, and the pictures of its Copy, Cut and Paste buttons.
    CImageList* GetProgramIcons() const { return m_pProgramIcons; }
    CImageList* GetLargeImages() const { return m_pLargeImages; }
    CImageList* GetSmallImages() const { return m_pSmallImages; }
    CImageList* GetEditImages() const { return m_pEditImages; }

    virtual void ResetGroupEnumeration() = 0;
    // 1 for the next group, 0 at the end.
    virtual int GetNextGroup(GroupManagerRecord& record) = 0;
    // The group at the record's collection and index: 1, or 0 when there is none.
    virtual int GetGroupInfo(GroupManagerRecord& record) = 0;
    virtual void BeginPointEnumeration(int& group) = 0;
    // 1 for the next point of the group begun, in the record's collection; 0 at the end.
    virtual int GetNextPoint(GroupManagerRecord& record) = 0;
    // The point of the group begun at the record's collection and index: 1, or 0 when there is none.
    virtual int GetPointInfo(GroupManagerRecord& record) = 0;
    // Copies or moves the buffer's items into the destination group of its first item.
    virtual int Paste(const GroupManagerBuffer& buffer) = 0;
    virtual int Rename(const GroupManagerItem& item, const CString& name) = 0;
    // Deletes the buffer's cut items.
    virtual void DeleteItems(const GroupManagerBuffer& buffer) = 0;
    // A new group or point of the item's kind; an empty name takes the default one.
    virtual void AddNew(GroupManagerItem& item, const CString* name) = 0;
    virtual void ShowProperties(const GroupManagerItem& item) = 0;
    virtual int IsNameAvailable(const GroupManagerItem& item, const CString& name) = 0;
    virtual CString GetDefaultGroupName(int collection) = 0;
    virtual CString GetDefaultPointName(int collection, int group) = 0;
    virtual int GetColumnNames(int reserved, CStringArray& names) = 0;

    // Runs the dialog: a tree of "collection::group" items with a child per point showing its
    // columns joined by tabs (each with the record's images of the small images), a name field and
    // a button per operation on the selected item. IDOK when it closes.
    int DoDialog();

protected:
    CImageList* m_pProgramIcons = nullptr;
    CImageList* m_pLargeImages = nullptr;
    CImageList* m_pSmallImages = nullptr;
    CImageList* m_pEditImages = nullptr;
};
