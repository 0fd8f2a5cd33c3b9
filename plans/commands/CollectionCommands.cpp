// Plan commands on the job's collections and collection folders: make, choose, rename and delete
// collections, read their names and number, and make folder paths.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"
#include "plans/commands/StepResults.h"

namespace collection_commands
{
namespace
{

// The folder and every folder above it show their contents in the tree.
void ExpandUpwards(CollectionFolder* folder)
{
    // The walk ends at the folder that has no parent. A null folder is accepted and does nothing.
    for (; folder; folder = folder->GetParentFolder())
        folder->SetExpanded(true);
}

} // namespace
} // namespace collection_commands

int CTDoc::MPSetDefaultCollection(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!name)
        return 0;
    CollectionArray& database = GetDatabase();
    // A name that is not in the job is no error: the collection is made and then becomes the
    // active one.
    database.SetActiveCollection(database.FindOrCreateCollection(name->m_value));
    DeferUpdateAll();
    return StepSucceeded(step);
}

int CTDoc::MPConstructCollection(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* path = name ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* makeDefault = path ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!makeDefault)
        return 0;
    CollectionArray& database = GetDatabase();
    // The unique name goes back into the argument, so the plan sees the name the collection really
    // has when the wished one was taken. This must come before the collection is added, or the
    // name would clash with itself.
    name->m_value = database.MakeUniqueCollectionName(name->m_value);
    auto* collection = new Collection;
    collection->SetName(name->m_value);
    // From here on the collection is addressed by its reference, which serves both the folder and
    // the active collection; the raw pointer is not used again.
    const CollectionRef added = database.AddCollection(collection);
    CollectionFolder* folder = nullptr;
    // A path that yields no folder does not fail the step. The collection goes into the root
    // folder instead, so it has a place in the tree either way.
    if (FindOrCreateFolderPath(path->m_value, folder)) {
        folder->AddCollectionRef(added);
        collection_commands::ExpandUpwards(folder);
    } else {
        GetRootFolder().AddCollectionRef(added);
    }
    if (makeDefault->m_value)
        database.SetActiveCollection(added);
    DeferUpdateAll();
    return StepSucceeded(step);
}

int CTDoc::MPRenameCollection(MPStep& step)
{
    auto* original = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* renamed = original ? step.GetArgumentAs<MPArgReturnString>(1, 139) : nullptr;
    if (!renamed)
        return 0;
    CollectionArray& database = GetDatabase();
    // The original must exist and the new name must be free. The second test does not leave out
    // the collection itself, so renaming "A" to "A" ends with "Collection name already in use."
    CollectionRef found, taken;
    if (!database.FindCollection(original->m_value, found))
        return FailStep(*this, step, BKWLang.Get("Collection not found."));
    if (database.FindCollection(renamed->m_value, taken))
        return FailStep(*this, step, BKWLang.Get("Collection name already in use."));
    database.RenameCollection(found, renamed->m_value);
    // The tree label is refreshed after the rename, since it is to show the new name; the tree
    // itself is redrawn later.
    database.GetCollection(found)->UpdateTreeLabel();
    DeferTreeUpdate();
    return StepSucceeded(step);
}

int CTDoc::MPActiveCollectionName(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!name)
        return 0;
    name->m_value = GetDatabase().GetActiveCollection()->GetName();
    return StepSucceeded(step);
}

int CTDoc::MPCollectionNameAt(MPStep& step)
{
    auto* index = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    if (!index)
        return 0;
    const CollectionArray& database = GetDatabase();
    // The sign is tested before the cast because -1 as an unsigned long would become a huge index.
    // Past this line the same cast is sound for GetAt below.
    if (index->m_value < 0 || !database.IsValidCollectionIndex((unsigned long)index->m_value))
        return FailStep(*this, step, BKWLang.Get("Invalid index"));
    // The name argument is read only once the index is known to be good, so a bad index is
    // reported as such even if the name could not be read.
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return 0;
    name->m_value = database.GetAt((unsigned long)index->m_value)->GetName();
    return StepSucceeded(step);
}

int CTDoc::MPCollectionCount(MPStep& step)
{
    StepResults results(step, 0);
    results.Integer(LONG(GetDatabase().GetSize()));
    // The count is stored through StepResults starting at argument 0, and the step succeeds only
    // if that write worked.
    return results.Written() ? StepSucceeded(step) : 0;
}

int CTDoc::MPDeleteCollection(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!name)
        return 0;
    CollectionArray& database = GetDatabase();
    CollectionRef found;
    if (!database.FindCollection(name->m_value, found))
        return FailStep(*this, step, BKWLang.Get("Collection not found."));
    // Finding the collection does not mean it can go: the database may refuse the removal, and the
    // step then fails with the collection's name in the text.
    if (!database.RemoveCollection(found))
        return FailStep(*this, step, NotFoundText("Unable to delete Collection: ", name->m_value));
    DeferUpdateAll();
    return StepSucceeded(step);
}

int CTDoc::MPConstructFolders(MPStep& step)
{
    auto* path = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!path)
        return 0;
    CollectionFolder* folder = nullptr;
    // Here the folders are the whole purpose, so a path that cannot be made fails the step, where
    // MPConstructCollection falls back to the root folder.
    if (!FindOrCreateFolderPath(path->m_value, folder))
        return StepFailedWithoutText(step);
    UpdateTree();
    return StepSucceeded(step);
}

namespace collection_commands
{
namespace
{

// The numbers follow no order that the code depends on; each one simply selects the body beside
// it.
const MPCommandRegistration setDefaultCollection(2512, &DocumentMember<&CTDoc::MPSetDefaultCollection>);
const MPCommandRegistration constructCollection(2514, &DocumentMember<&CTDoc::MPConstructCollection>);
const MPCommandRegistration renameCollection(2521, &DocumentMember<&CTDoc::MPRenameCollection>);
const MPCommandRegistration activeCollectionName(2325, &DocumentMember<&CTDoc::MPActiveCollectionName>);
const MPCommandRegistration collectionNameAt(2328, &DocumentMember<&CTDoc::MPCollectionNameAt>);
const MPCommandRegistration collectionCount(2327, &DocumentMember<&CTDoc::MPCollectionCount>);
const MPCommandRegistration deleteCollection(2326, &DocumentMember<&CTDoc::MPDeleteCollection>);
const MPCommandRegistration constructFolders(4500, &DocumentMember<&CTDoc::MPConstructFolders>);

} // namespace
} // namespace collection_commands
