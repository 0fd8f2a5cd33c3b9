/*
 * Gives a tree folder the blobs of one class out of a collection's mixed blob list. Nothing is
 * stored per folder: each call filters the list anew by m_itemClass, and a folder without a class
 * has no items.
 */
#include "document/BranchObject.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionBlobs.h"

IMPLEMENT_DYNAMIC(BranchObject, DatabaseBranchItem)

void BranchObject::ForEachItem(const std::function<void(DatabaseItem&)>& action)
{
    if (!m_itemClass)
        return;
    CollectionBlobs& objects = m_collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        // The qualified name selects the base array's GetAt, whatever CollectionBlobs declares
        // under that name.
        Blob* object = objects.BKWObArray<Blob>::GetAt(i);
        // IsKindOf also accepts classes derived from m_itemClass.
        if (object->IsKindOf(m_itemClass))
            action(*object);
    }
}

bool BranchObject::IsCategoryEmpty()
{
    // The null test comes first, so the class lookup is never made without a class.
    return !m_itemClass || !m_collection->GetBlobs().HasObjectOfClass(m_itemClass);
}

void BranchObject::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    ForEachItem([&out](DatabaseItem& item) { out.Add(&item); });
}

void BranchObject::ShowAll()
{
    if (!m_itemClass)
        return;
    // Visibility is set on the whole class before the one redraw, rather than redrawing per
    // object.
    m_collection->GetBlobs().SetVisibleByClass(m_itemClass, true);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void BranchObject::HideAll()
{
    if (!m_itemClass)
        return;
    m_collection->GetBlobs().SetVisibleByClass(m_itemClass, false);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}
