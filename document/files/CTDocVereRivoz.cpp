// Datashare (VereRivoz) files that plan steps read, on disk or embedded in the job.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VereRivoz.h"
#include "platform/core/FileSystem.h"

#include <fstream>
#include <utility>

namespace
{

// Writes the embedded "collection::file" to the path; false with the untranslated reason.
bool ExportEmbedded(CollectionArray& database, const CString& value, const CString& path, CString& error)
{
    CString collectionName;
    CString fileName;
    if (!StringHelper::DissectOptionalCollectionAndGroupName(value, collectionName, fileName)) {
        error = "Unable to interpret embedded filename.";
        return false;
    }
    CollectionRef collection;
    EmbeddedFileIndex index;
    if (!database.FindCollection(collectionName, collection) ||
        !database.GetCollection(collection)->GetEmbeddedFiles().FindByName(fileName, index)) {
        error = "Embedded file not found.";
        return false;
    }
    if (!database.GetCollection(collection)->GetEmbeddedFiles().GetAt(index)->ExportToFile(path)) {
        error = "Problem reading embedded file.";
        return false;
    }
    return true;
}

} // namespace

// The path handed in stays as it is: callers write a changed file back under it (into the job when
// embedded), never to the temporary copy.
bool CTDoc::ReadVereRivozFile(const CString& path, bool embedded, VereRivoz& store, CString& error, bool* binary)
{
    if (!embedded && (!platform::IsRegularFile(path) || !std::ifstream(path.GetString(), std::ios::binary))) {
        error = BKWLang.Get("Failed to open datashare file");
        return false;
    }
    const CTempFile temporary("", "", true);
    CString file = path;
    if (embedded) {
        CString reason;
        if (!ExportEmbedded(GetDatabase(), path, temporary.GetPathName(), reason)) {
            error = BKWLang.Get(reason);
            return false;
        }
        file = temporary.GetPathName();
    }
    if (binary)
        *binary = !VereRivoz::IsFileAscii(file);
    VereRivoz read;
    if (!read.ReadFromFile(file)) {
        error = BKWLang.Get("Problem reading datashare file.");
        return false;
    }
    store = std::move(read);
    return true;
}
