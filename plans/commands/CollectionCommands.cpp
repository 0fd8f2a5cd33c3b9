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

// "Set (or construct) default collection".
int SetDefaultCollection(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!name)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    database.SetActiveCollection(database.FindOrCreateCollection(name->m_value));
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// The folder and every folder above it show their contents in the tree.
void ExpandUpwards(CollectionFolder* folder)
{
    for (; folder; folder = folder->GetParentFolder())
        folder->SetExpanded(true);
}

// "Construct Collection": a name unique among the collections ("A" for a blank one), written back,
// filed in the root folder or in the folder path, found or made.
int ConstructCollection(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* path = name ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* makeDefault = path ? step.GetArgumentAs<MPArgReturnBool>(2, 104) : nullptr;
    if (!makeDefault)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    name->m_value = database.MakeUniqueCollectionName(name->m_value);
    auto* collection = new Collection;
    collection->SetName(name->m_value);
    const CollectionRef added = database.AddCollection(collection);
    CollectionFolder* folder = nullptr;
    if (doc.FindOrCreateFolderPath(path->m_value, folder)) {
        folder->AddCollectionRef(added);
        ExpandUpwards(folder);
    } else {
        doc.GetRootFolder().AddCollectionRef(added);
    }
    if (makeDefault->m_value)
        database.SetActiveCollection(added);
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Rename Collection": the new name must be free, also of the collection itself.
int RenameCollection(CTDoc& doc, MPStep& step)
{
    auto* original = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* renamed = original ? step.GetArgumentAs<MPArgReturnString>(1, 139) : nullptr;
    if (!renamed)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    CollectionRef found, taken;
    if (!database.FindCollection(original->m_value, found))
        return FailStep(doc, step, BKWLang.Get("Collection not found."));
    if (database.FindCollection(renamed->m_value, taken))
        return FailStep(doc, step, BKWLang.Get("Collection name already in use."));
    database.RenameCollection(found, renamed->m_value);
    database.GetCollection(found)->UpdateTreeLabel();
    doc.DeferTreeUpdate();
    return StepSucceeded(step);
}

int ActiveCollectionName(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!name)
        return 0;
    name->m_value = doc.GetDatabase().GetActiveCollection()->GetName();
    return StepSucceeded(step);
}

// "Get i-th Collection Name": collections in the job's order, from 0.
int CollectionNameAt(CTDoc& doc, MPStep& step)
{
    auto* index = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    if (!index)
        return 0;
    const CollectionArray& database = doc.GetDatabase();
    if (index->m_value < 0 || !database.IsValidCollectionIndex((unsigned long)index->m_value))
        return FailStep(doc, step, BKWLang.Get("Invalid index"));
    auto* name = step.GetArgumentAs<MPArgReturnString>(1, 139);
    if (!name)
        return 0;
    name->m_value = database.GetAt((unsigned long)index->m_value)->GetName();
    return StepSucceeded(step);
}

int CollectionCount(CTDoc& doc, MPStep& step)
{
    StepResults results(step, 0);
    results.Integer(LONG(doc.GetDatabase().GetSize()));
    return results.Written() ? StepSucceeded(step) : 0;
}

// "Delete Collection": the job's last collection stays.
int DeleteCollection(CTDoc& doc, MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnString>(0, 139);
    if (!name)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    CollectionRef found;
    if (!database.FindCollection(name->m_value, found))
        return FailStep(doc, step, BKWLang.Get("Collection not found."));
    if (!database.RemoveCollection(found))
        return FailStep(doc, step, NotFoundText("Unable to delete Collection: ", name->m_value));
    doc.DeferUpdateAll();
    return StepSucceeded(step);
}

// "Construct Folder(s)": an empty path fails without a text.
int ConstructFolders(CTDoc& doc, MPStep& step)
{
    auto* path = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!path)
        return 0;
    CollectionFolder* folder = nullptr;
    if (!doc.FindOrCreateFolderPath(path->m_value, folder))
        return StepFailedWithoutText(step);
    doc.UpdateTree();
    return StepSucceeded(step);
}

const MPCommandRegistration setDefaultCollection(2512, &WithDocument<SetDefaultCollection>);
const MPCommandRegistration constructCollection(2514, &WithDocument<ConstructCollection>);
const MPCommandRegistration renameCollection(2521, &WithDocument<RenameCollection>);
const MPCommandRegistration activeCollectionName(2325, &WithDocument<ActiveCollectionName>);
const MPCommandRegistration collectionNameAt(2328, &WithDocument<CollectionNameAt>);
const MPCommandRegistration collectionCount(2327, &WithDocument<CollectionCount>);
const MPCommandRegistration deleteCollection(2326, &WithDocument<DeleteCollection>);
const MPCommandRegistration constructFolders(4500, &WithDocument<ConstructFolders>);

} // namespace
} // namespace collection_commands
