/*
 * Presents a collection's pictures as a tree folder and removes them one at a time through the
 * object database, or directly when the collection has none.
 */
#include "document/BranchPictures.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionPictures.h"
#include "objects/PictureRef.h"
#include "olmarek/BKWLanguageSupport.h"

BranchPictures::BranchPictures(Collection* collection, CollectionPictures* pictures)
    : BranchItemList(BKWLang.Get("Pictures"), 33, RUNTIME_CLASS(PictureItem), collection, *pictures)
{
}

CString BranchPictures::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d picture files?", count);
    return question;
}

void BranchPictures::DeleteItems()
{
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        m_items.DeleteAll();
        return;
    }
    // Each removal must shorten m_items, or the loop would not end; the next picture then stands
    // at index 0.
    while (m_items.GetSize() > 0)
        database->RemovePicture(PictureRef(m_collection->GetIndex(), PictureIndex(0)));
}
