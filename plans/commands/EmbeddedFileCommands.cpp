// Plan commands that take a disk file into the job as an embedded file and write an embedded file
// back to disk.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

// Argument 0 is the disk path and argument 1 tells whether an embedded file of the same name is
// deleted first. The active collection receives the file.
int CTDoc::MPImportEmbeddedFile(MPStep& step)
{
    auto* value = step.GetArgumentAs<MPArgReturnString>(0, 103);
    // Each lookup depends on the one before, so testing the last pointer covers both arguments.
    auto* replace = value ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!replace)
        return 0;
    // Resolved on a copy, so the argument keeps the path as the plan wrote it.
    CString path = value->m_value;
    if (MPWrapper* plan = step.GetWrapper())
        plan->ResolveRelativePath(path);
    Collection* collection = GetDatabase().GetActiveCollection();
    // The bare file name becomes the embedded name, so "a/Part.txt" and "b/Part.txt" meet under
    // the same name in the collection.
    const CString name = StringHelper::ExtractFilenameFromPathname(path);
    if (!collection || name.IsEmpty())
        return StepFailedWithoutText(step);
    CollectionEmbeddedFiles& files = collection->GetEmbeddedFiles();
    EmbeddedFileIndex existing;
    // The file is read before the old one goes, so an unreadable file leaves the job as it was.
    std::vector<BYTE> content;
    // The bytes are not used further; reading them is the test that the file is readable, and
    // EmbedFileAs below is given the path.
    if (!EmbeddedFile::ReadBytes(path, content))
        return StepFailedWithoutText(step);
    if (replace->m_value && files.FindByName(name, existing))
        files.DeleteAt(existing);
    if (!EmbedFileAs(collection, name, path, true))
        return StepFailedWithoutText(step);
    DeferTreeUpdate();
    return StepSucceeded(step);
}

// Arguments 0 and 1 name the collection and the embedded file, 2 is the disk path and 3 allows an
// existing disk file to be replaced. All four are fetched before anything is looked up, and
// nothing is written until the collection, the file and the target have passed their checks.
int CTDoc::MPExportEmbeddedFile(MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* fileName = collectionName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* target = fileName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* replace = target ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!replace)
        return 0;
    CollectionArray& database = GetDatabase();
    Collection* collection = nullptr;
    // A blank name means the active collection. An unknown name leaves the pointer null, so it
    // ends in the same failure text as having no active collection.
    if (collectionName->m_value.IsEmpty()) {
        collection = database.GetActiveCollection();
    } else if (CollectionRef found; database.FindCollection(collectionName->m_value, found)) {
        collection = database.GetCollection(found);
    }
    if (!collection)
        return FailStep(*this, step, BKWLang.Get("Collection Not Found"));
    CollectionEmbeddedFiles& files = collection->GetEmbeddedFiles();
    EmbeddedFileIndex found;
    if (!files.FindByName(fileName->m_value, found))
        return FailStep(*this, step, BKWLang.Get("Embedded File not found."));
    CString path = target->m_value;
    if (MPWrapper* plan = step.GetWrapper())
        plan->ResolveRelativePath(path);
    // Existence is judged by whether the path can be opened, and is tested just when replacing is
    // not allowed.
    if (!replace->m_value && CTDoc::CanOpenFile(path))
        return FailStep(*this, step, BKWLang.Get("External File Name specified already exists."));
    if (!files.GetAt(found)->ExportToFile(path))
        return FailStep(*this, step, BKWLang.Get("Error while attempting to write embedded file to disk."));
    return StepSucceeded(step);
}

namespace
{
const MPCommandRegistration importEmbeddedFile(2109, &DocumentMember<&CTDoc::MPImportEmbeddedFile>);
const MPCommandRegistration exportEmbeddedFile(2214, &DocumentMember<&CTDoc::MPExportEmbeddedFile>);
} // namespace
