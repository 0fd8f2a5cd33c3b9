// The document's creation operations of the relationships between two objects.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "olmarek/StringHelper.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"

namespace
{
// The named collection (the active one for a blank name, made when missing) receives the
// relationship with its name and references; the tree is refreshed. 1.
template <class Kind>
int AddObjectPair(CTDoc& doc, const CString& collection, const CString& name, const BlobRef& first,
                  const BlobRef& second, Kind** created)
{
    CollectionArray& database = doc.GetDatabase();
    // The index from FindOrCreateCollection goes straight to GetCollection, so the collection must
    // exist before the relationship is allocated and filled below.
    Collection* owner = StringHelper::IsBlank(collection)
                            ? database.GetActiveCollection()
                            : database.GetCollection(database.FindOrCreateCollection(collection));
    auto* relationship = new Kind;
    relationship->SetName(name);
    relationship->SetObjects(first, second);
    // The list gets the same pointer that created hands back, so a change made through *created is
    // a change to the listed relationship.
    owner->GetRelationships().AddRelationship(relationship);
    if (created)
        *created = relationship;
    doc.UpdateTree();
    return 1;
}
} // namespace

int CTDoc::CreateFrameToFrameRel(const CString& collection, const CString& name, const BlobRef& referenceFrame,
                                 const BlobRef& correspondingFrame, FrameToFrameRel** created)
{
    // The type of created selects the template's Kind, so a null argument still builds a
    // FrameToFrameRel. The references are stored without a check here.
    return AddObjectPair(*this, collection, name, referenceFrame, correspondingFrame, created);
}

int CTDoc::AddObjectToObjectDirectionRel(const CString& collection, const CString& name, const BlobRef& first,
                                         const BlobRef& second, ObjectToObjectDirectionRel** created)
{
    // SetObjects computes nothing for this kind. It raises m_needsEvaluation, and a reference that
    // designates nothing is reported by Evaluate, not here.
    return AddObjectPair(*this, collection, name, first, second, created);
}

bool CTDoc::MakeGroupToGroupRelationship(const CString& collection, const CString& name, const BlobRef& first,
                                         const BlobRef& second, GroupToGroupRel** created)
{
    CollectionArray& database = GetDatabase();
    // Works on copies, because a reference that is no valid group is blanked rather than refused.
    // With a valid first and an invalid second group the relationship is still created, its second
    // reference is unset, and the result is true.
    BlobRef groups[2] = {first, second};
    for (BlobRef& group : groups) {
        if (!database.IsValidGroupRef(group))
            group.Invalidate();
    }
    GroupToGroupRel* relationship = nullptr;
    AddObjectPair(*this, collection, name, groups[0], groups[1], &relationship);
    if (created)
        *created = relationship;
    UpdateTreeAndView();
    return true;
}
