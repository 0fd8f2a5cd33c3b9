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

namespace
{
// "Import File as Embedded File": into the active collection under the file's own name; with
// replace an embedded file of that name goes first, without it the new one is named apart by "*".
int ImportEmbeddedFile(CTDoc& doc, MPStep& step)
{
    auto* value = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* replace = value ? step.GetArgumentAs<MPArgReturnBool>(1, 104) : nullptr;
    if (!replace)
        return 0;
    CString path = value->m_value;
    if (MPWrapper* plan = step.GetWrapper())
        plan->ResolveRelativePath(path);
    Collection* collection = doc.GetDatabase().GetActiveCollection();
    const CString name = StringHelper::ExtractFilenameFromPathname(path);
    if (!collection || name.IsEmpty())
        return StepFailedWithoutText(step);
    CollectionEmbeddedFiles& files = collection->GetEmbeddedFiles();
    EmbeddedFileIndex existing;
    // The file is read before the old one goes, so an unreadable file leaves the job as it was.
    std::vector<BYTE> content;
    if (!EmbeddedFile::ReadBytes(path, content))
        return StepFailedWithoutText(step);
    if (replace->m_value && files.FindByName(name, existing))
        files.DeleteAt(existing);
    if (!doc.EmbedFileAs(collection, name, path, true))
        return StepFailedWithoutText(step);
    doc.DeferTreeUpdate();
    return StepSucceeded(step);
}

// "Export Embedded File": a blank collection name means the active collection. An existing disk file
// is kept unless replacing is asked for; the write goes through a temporary file, so a failed one
// leaves the old file.
int ExportEmbeddedFile(CTDoc& doc, MPStep& step)
{
    auto* collectionName = step.GetArgumentAs<MPArgReturnString>(0, 139);
    auto* fileName = collectionName ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* target = fileName ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    auto* replace = target ? step.GetArgumentAs<MPArgReturnBool>(3, 104) : nullptr;
    if (!replace)
        return 0;
    CollectionArray& database = doc.GetDatabase();
    Collection* collection = nullptr;
    if (collectionName->m_value.IsEmpty()) {
        collection = database.GetActiveCollection();
    } else if (CollectionRef found; database.FindCollection(collectionName->m_value, found)) {
        collection = database.GetCollection(found);
    }
    if (!collection)
        return FailStep(doc, step, BKWLang.Get("Collection Not Found"));
    CollectionEmbeddedFiles& files = collection->GetEmbeddedFiles();
    EmbeddedFileIndex found;
    if (!files.FindByName(fileName->m_value, found))
        return FailStep(doc, step, BKWLang.Get("Embedded File not found."));
    CString path = target->m_value;
    if (MPWrapper* plan = step.GetWrapper())
        plan->ResolveRelativePath(path);
    if (!replace->m_value && CTDoc::CanOpenFile(path))
        return FailStep(doc, step, BKWLang.Get("External File Name specified already exists."));
    if (!files.GetAt(found)->ExportToFile(path))
        return FailStep(doc, step, BKWLang.Get("Error while attempting to write embedded file to disk."));
    return StepSucceeded(step);
}

const MPCommandRegistration importEmbeddedFile(2109, &WithDocument<ImportEmbeddedFile>);
const MPCommandRegistration exportEmbeddedFile(2214, &WithDocument<ExportEmbeddedFile>);
} // namespace
