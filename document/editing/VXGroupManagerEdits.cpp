// The group manager's changes to the job: look-ups by index, paste, rename, delete, new groups
// and points, property dialogs and names.
#include "document/editing/VXGroupManager.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DGetVector.h"
#include "platform/ui/CWinApp.h"

#include <memory>

// Also vouches for m_pDoc, so callers may use the document without a further test once this
// returns true.
bool VXGroupManager::IsCollection(int collection) const
{
    return m_pDoc && collection >= 0 && collection < int(m_pDoc->GetDatabase().GetSize());
}

// GetGroup checks the document, the collection and the group, leaving only the point's own range
// to test here. A non-null result therefore implies that the group exists too.
Target* VXGroupManager::GetPoint(int collection, int group, int point) const
{
    const Container* owner = GetGroup(collection, group);
    if (!owner || point < 0 || point >= int(owner->GetTargets().GetSize()))
        return nullptr;
    return owner->GetTargets().GetAt(unsigned(point));
}

int VXGroupManager::GetGroupInfo(GroupManagerRecord& record)
{
    const Container* group = GetGroup(record.collection, record.index);
    if (!group)
        return 0;
    record.name = group->GetName();
    record.image = 0;
    record.selectedImage = 1;
    return 1;
}

// The record names only the collection and the point; the group is the one last given to
// BeginPointEnumeration, which must have been called for the right group beforehand.
int VXGroupManager::GetPointInfo(GroupManagerRecord& record)
{
    const Target* target = GetPoint(record.collection, m_nPointGroup, record.index);
    if (!target)
        return 0;
    FillPoint(*target, record);
    return 1;
}

int VXGroupManager::Paste(const GroupManagerBuffer& buffer)
{
    if (buffer.empty())
        return 0;
    // Kind and action are later taken from the first item alone, so all items have to agree with
    // it. A buffer mixing a group and a point, or a copy and a cut, is refused before anything
    // changes.
    for (const GroupManagerItem& item : buffer)
        if (item.kind != buffer.front().kind || item.action != buffer.front().action) {
            AfxMessageBox(BKWLang.Get("Inconsistent actions or object types in the paste buffer.\nNo action taken."),
                          MB_OK);
            return 0;
        }
    // Any action other than kCut is treated as a copy.
    const bool move = buffer.front().action == GroupManagerItem::kCut;
    switch (buffer.front().kind) {
    case GroupManagerItem::kGroup: return PasteGroups(buffer, move);
    case GroupManagerItem::kPoint: return PastePoints(buffer, move);
    default:
        AfxMessageBox(BKWLang.Get("Invalid information in the paste buffer."), MB_OK);
        return 0;
    }
}

// Pours the points of all source groups into one destination group, taken from the first item.
// References are gathered completely before the job is changed, so a refusal midway leaves
// everything as it was.
int VXGroupManager::PasteGroups(const GroupManagerBuffer& buffer, bool move)
{
    const GroupManagerItem& first = buffer.front();
    const Container* destination = GetGroup(first.destinationCollection, first.destinationGroup);
    BKWObArray<BlobRef> groups;
    BKWObArray<TargetRef> points;
    for (const GroupManagerItem& item : buffer) {
        const Container* source = GetGroup(item.collection, item.group);
        // The null test comes first so that a vanished source is not mistaken for a missing
        // destination; it is skipped below instead.
        if (source && source == destination) {
            AfxMessageBox(BKWLang.Get("A group cannot be pasted into itself"), MB_OK);
            return 0;
        }
        if (!source)
            continue;
        groups.Add(source->GetRef());
        for (unsigned long p = 0; p < source->GetTargets().GetSize(); ++p)
            points.Add(TargetRef(source->GetRef(), TargetIndex(int(p))));
    }
    if (!destination)
        return 0;
    if (!move)
        return m_pDoc->GetDatabase().CopyTargets(points, destination->GetRef()) ? 1 : 0;
    // The emptied groups are deleted only after the move has succeeded; deleting them after a
    // failed one would take their points along.
    if (m_pDoc->GetDatabase().MoveTargets(points, destination->GetRef()))
        m_pDoc->DeleteObjects(groups);
    return 0;
}

int VXGroupManager::PastePoints(const GroupManagerBuffer& buffer, bool move)
{
    BKWObArray<TargetRef> points;
    // Items whose group or point can no longer be found are dropped, and the remaining ones are
    // still pasted.
    for (const GroupManagerItem& item : buffer)
        if (const Container* source = GetGroup(item.collection, item.group); source && GetPoint(item.collection, item.group, item.point))
            points.Add(TargetRef(source->GetRef(), TargetIndex(item.point)));
    const GroupManagerItem& first = buffer.front();
    const Container* destination = GetGroup(first.destinationCollection, first.destinationGroup);
    // A destination that was found also proves that the document exists, since GetGroup needs it.
    if (!destination)
        return 0;
    CollectionArray& database = m_pDoc->GetDatabase();
    const bool done = move ? database.MoveTargets(points, destination->GetRef())
                           : database.CopyTargets(points, destination->GetRef());
    return done ? 1 : 0;
}

// item.group matters for both kinds: it is the group to rename, or the one that owns the point.
int VXGroupManager::Rename(const GroupManagerItem& item, const CString& name)
{
    Container* group = GetGroup(item.collection, item.group);
    if (!group)
        return 0;
    switch (item.kind) {
    case GroupManagerItem::kGroup: return m_pDoc->ApplyGroupRename(name, group->GetRef());
    case GroupManagerItem::kPoint: return group->RenameTarget(TargetIndex(item.point), name) ? 1 : 0;
    default: return 0;
    }
}

// Collects references first and deletes afterwards, because the items hold positions, which may no
// longer fit once something has been removed.
void VXGroupManager::DeleteItems(const GroupManagerBuffer& buffer)
{
    if (!m_pDoc)
        return;
    BKWObArray<BlobRef> groups;
    BKWObArray<TargetRef> points;
    for (const GroupManagerItem& item : buffer) {
        // Only cut items are deleted; copied ones in the same buffer stay.
        if (item.action != GroupManagerItem::kCut)
            continue;
        const Container* group = GetGroup(item.collection, item.group);
        // In the point branch, a point found by GetPoint guarantees that group is not null.
        if (item.kind == GroupManagerItem::kGroup && group)
            groups.Add(group->GetRef());
        else if (item.kind == GroupManagerItem::kPoint && GetPoint(item.collection, item.group, item.point))
            points.Add(TargetRef(group->GetRef(), TargetIndex(item.point)));
    }
    // Points go before groups, so that references to points inside a group that is also listed are
    // used while that group still exists.
    if (points.GetSize())
        m_pDoc->DeleteTargets(points, false);
    if (groups.GetSize())
        m_pDoc->DeleteObjects(groups);
    m_pDoc->UpdateTreeAndView();
}

// Reports the new item's position through the item itself: destinationGroup for a group, newPoint
// for a point. An unknown collection returns early, without any refresh.
void VXGroupManager::AddNew(GroupManagerItem& item, const CString* name)
{
    if (item.kind == GroupManagerItem::kGroup) {
        if (!IsCollection(item.collection))
            return;
        auto* group = new Container;
        group->GetColor() = m_pDoc->m_pWorkingColor->GetNewObjectColor();
        CollectionBlobs& blobs = m_pDoc->GetDatabase().GetAt(unsigned(item.collection))->GetBlobs();
        // The group joins the collection before it is named, as a default name is made unique
        // against the list that owns the group.
        item.destinationGroup = int(blobs.Add(group).GetIndex());
        if (name)
            group->SetName(*name);
        else
            group->AssignDefaultName();
    } else if (item.kind == GroupManagerItem::kPoint) {
        if (Container* group = GetGroup(item.collection, item.group)) {
            const CString pointName = name ? *name : GetDefaultPointName(item.collection, item.group);
            Vector position;
            // Cancelling the coordinate dialog adds no point and leaves item.newPoint as it was.
            if (DGetVector::AskPoint(m_pDoc->GetWorkingTransform(), 1.0, position))
                item.newPoint = group->AddTarget(position, pointName, 0.0).GetIndex();
        }
    }
    if (m_pDoc) {
        m_pDoc->UpdateTreeAndView();
        Container::RefreshAllGroups();
    }
}

// An item whose group or point has gone is ignored silently.
void VXGroupManager::ShowProperties(const GroupManagerItem& item)
{
    if (item.kind == GroupManagerItem::kGroup) {
        if (Container* group = GetGroup(item.collection, item.group))
            group->ShowProperties();
    } else if (item.kind == GroupManagerItem::kPoint) {
        if (Target* point = GetPoint(item.collection, item.group, item.point))
            point->ShowProperties();
    }
}

// Group names are compared within their collection, point names within their group, so "P1" can be
// taken in one group and free in another. An unknown collection counts as not available.
int VXGroupManager::IsNameAvailable(const GroupManagerItem& item, const CString& name)
{
    if (!IsCollection(item.collection))
        return 0;
    if (item.kind == GroupManagerItem::kGroup)
        return m_pDoc->GetDatabase().GetAt(unsigned(item.collection))->GetBlobs().HasGroup(name) ? 0 : 1;
    if (item.kind == GroupManagerItem::kPoint)
        if (const Container* group = GetGroup(item.collection, item.group); group && group->GetTargets().HasTarget(name))
            return 0;
    return 1;
}

CString VXGroupManager::GetDefaultGroupName(int collection)
{
    if (!IsCollection(collection))
        return CString();
    // A temporary group that is never added: SetOwnerList merely gives it the collection whose
    // names the default must avoid, so asking for a name leaves the job unchanged.
    Container group;
    group.SetOwnerList(&m_pDoc->GetDatabase().GetAt(unsigned(collection))->GetBlobs());
    group.AssignDefaultName();
    return group.GetName();
}

CString VXGroupManager::GetDefaultPointName(int collection, int group)
{
    const Container* owner = IsCollection(collection) ? GetGroup(collection, group) : nullptr;
    // The name is made unique among the points of this group; without a group the result is an
    // empty string.
    return owner ? owner->GetTargets().MakeUniqueTargetName("NewPt0") : CString();
}

int VXGroupManager::GetColumnNames(int, CStringArray& names)
{
    names.RemoveAll();
    // The order has to match the columns that FillPoint adds, or values would appear under the
    // wrong heading.
    for (const char* name : {"Name", "X", "Y", "Z"})
        names.Add(BKWLang.Get(name));
    return 1;
}
