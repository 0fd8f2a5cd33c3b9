/*
 * Feeds the group manager dialog with the job's point groups and their points, one record per
 * call. Groups are walked across all collections with a cursor kept in the members; points are
 * walked within the group named by BeginPointEnumeration. Records carry positions rather than
 * pointers, and GetGroup turns these back into objects with range checks. A result of 0 ends an
 * enumeration.
 */
#include "document/editing/VXGroupManager.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/MathHelpers.h"
#include "res/resource.h"

#include <cstdint>

// The pointers set below refer to image lists inside this object, so they are valid only as long
// as it lives. The order of the icons fixes their image numbers: 0 is the normal item and 1 the
// selected one, as the records use them.
VXGroupManager::VXGroupManager() : m_pDoc(GetCurrentDoc())
{
    if (ProgramServices* program = ProgramServices::Get())
        m_pProgramIcons = &program->GetSmallIcons();
    MakeImages(m_largeImages, 32, {IDI_GROUP_MANAGER_ITEM, IDI_GROUP_MANAGER_ITEM_SELECTED});
    MakeImages(m_smallImages, 16, {IDI_GROUP_MANAGER_ITEM, IDI_GROUP_MANAGER_ITEM_SELECTED});
    MakeImages(m_editImages, 16, {IDI_GROUP_MANAGER_COPY, IDI_GROUP_MANAGER_CUT, IDI_GROUP_MANAGER_PASTE});
    m_pLargeImages = &m_largeImages;
    m_pSmallImages = &m_smallImages;
    m_pEditImages = &m_editImages;
}

void VXGroupManager::MakeImages(CImageList& list, int size, std::initializer_list<UINT> icons)
{
    list.Create(size, size, ILC_MASK, 3, 3);
    // An icon's handle is its resource id; the host draws it.
    for (UINT icon : icons)
        list.Add(reinterpret_cast<void*>(std::uintptr_t(icon)));
}

void VXGroupManager::ResetGroupEnumeration()
{
    m_nGroupPosition = 0;
}

// The object index counts all objects of the collection, not just groups. In a collection holding
// a frame and then a group, 0 gives null and 1 gives the group.
Container* VXGroupManager::GetGroup(int collection, int object) const
{
    if (!m_pDoc)
        return nullptr;
    CollectionArray& database = m_pDoc->GetDatabase();
    if (collection < 0 || collection >= int(database.GetSize()))
        return nullptr;
    CollectionBlobs& blobs = database.GetAt(unsigned(collection))->GetBlobs();
    if (object < 0 || object >= int(blobs.GetSize()))
        return nullptr;
    return dynamic_cast<Container*>(blobs.BKWObArray<Blob>::GetAt(unsigned(object)));
}

int VXGroupManager::GetNextGroup(GroupManagerRecord& record)
{
    if (m_nGroupPosition < 0 || !m_pDoc)
        return 0;
    CollectionArray& database = m_pDoc->GetDatabase();
    // No current collection means that a walk has not begun or has run to its end; either way it
    // starts at the first collection.
    if (!m_pGroupCollection) {
        if (database.GetSize() == 0)
            return 0;
        m_groupCollectionIndex = CollectionIndex(0);
        m_pGroupCollection = database.GetAt(0ul);
        m_nGroupPosition = 0;
    }
    while (m_pGroupCollection) {
        CollectionBlobs& blobs = m_pGroupCollection->GetBlobs();
        for (; m_nGroupPosition < int(blobs.GetSize()); ++m_nGroupPosition) {
            auto* group = dynamic_cast<Container*>(blobs.BKWObArray<Blob>::GetAt(unsigned(m_nGroupPosition)));
            if (!group)
                continue;
            record.name = group->GetName();
            record.index = m_nGroupPosition;
            record.collection = m_groupCollectionIndex.GetIndex();
            record.image = 0;
            record.selectedImage = 1;
            record.collectionName = m_pGroupCollection->GetName();
            // Moves past the group before returning; otherwise the next call would deliver the
            // same one again.
            ++m_nGroupPosition;
            return 1;
        }
        // The collection is exhausted, so the walk goes on at the start of the next one. Past the
        // last collection the pointer becomes null, which ends the loop and lets a later call
        // start over.
        m_groupCollectionIndex++;
        m_nGroupPosition = 0;
        const int next = m_groupCollectionIndex.GetIndex();
        m_pGroupCollection = next < int(database.GetSize()) ? database.GetAt(unsigned(next)) : nullptr;
    }
    m_nGroupPosition = 0;
    return 0;
}

void VXGroupManager::BeginPointEnumeration(int& group)
{
    m_nPointGroup = group;
    m_nPointPosition = 0;
}

int VXGroupManager::GetNextPoint(GroupManagerRecord& record)
{
    // The caller supplies record.collection. The group is looked up on every call, so the walk
    // simply ends if it has gone.
    const Container* group = GetGroup(record.collection, m_nPointGroup);
    if (!group || m_nPointPosition < 0 || m_nPointPosition >= int(group->GetTargets().GetSize()))
        return 0;
    const Target& target = *group->GetTargets().GetAt(unsigned(m_nPointPosition));
    record.index = m_nPointPosition;
    FillPoint(target, record);
    ++m_nPointPosition;
    return 1;
}

// Needs a document: callers obtain the target through GetGroup, which returns null without one.
void VXGroupManager::FillPoint(const Target& target, GroupManagerRecord& record) const
{
    record.name = target.GetName();
    record.image = 0;
    record.selectedImage = 1;
    if (!record.wantColumns)
        return;
    // Emptied first, as the record may be reused. The order must match GetColumnNames: name, X, Y,
    // Z.
    record.columns.RemoveAll();
    record.columns.Add(target.GetName());
    Vector working;
    m_pDoc->ToWorking(*target.GetPosition(), working);
    for (double value : {working.x, working.y, working.z}) {
        CString text;
        // The precision comes from the document: with 3 decimal places, 2.5 is shown as "2.500".
        text.Format("%.*f", m_pDoc->m_nDecimalPlaces, AdjustDoubleForRounding(value));
        record.columns.Add(text);
    }
}

void CTDoc::OpenGroupManager()
{
    VXGroupManager manager;
    manager.DoDialog();
    // Refreshes once the dialog has returned, whatever was done in it.
    UpdateTreeAndView();
}
