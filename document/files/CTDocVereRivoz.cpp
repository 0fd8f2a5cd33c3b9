// Datashare (VereRivoz) files that plan steps read, on disk or embedded in the job.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VereRivoz.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

#include <string>
#include <vector>

namespace
{

// The stored bytes of an embedded "collection::file"; false with the untranslated reason.
bool ReadEmbeddedBytes(CollectionArray& database, const CString& value, std::string& bytes, CString& error)
{
    CString collectionName;
    CString fileName;
    if (value.Find("::") < 0 || !StringHelper::DissectOptionalCollectionAndGroupName(value, collectionName, fileName) ||
        StringHelper::IsBlank(fileName)) {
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
    try {
        const std::vector<BYTE> content = database.GetCollection(collection)->GetEmbeddedFiles().GetAt(index)->GetContent();
        bytes.assign(content.begin(), content.end());
    } catch (const CException&) {
        error = "Problem reading embedded file.";
        return false;
    }
    return true;
}

} // namespace

bool CTDoc::ReadVereRivozFile(const CString& path, bool embedded, VereRivoz& store, CString& error, bool* binary)
{
    std::string bytes;
    CString reason;
    if (embedded) {
        if (!ReadEmbeddedBytes(GetDatabase(), path, bytes, reason)) {
            error = BKWLang.Get(reason);
            return false;
        }
    } else if (!platform::IsRegularFile(path) || !platform::ReadFileBytes(path, bytes, VereRivoz::kMaxFileBytes)) {
        error = BKWLang.Get("Failed to open datashare file");
        return false;
    }
    VereRivoz read;
    if (!read.ReadFromBytes(bytes)) {
        error = BKWLang.Get("Problem reading datashare file.");
        return false;
    }
    store = std::move(read);
    if (binary)
        *binary = !VereRivoz::IsAsciiForm(bytes);
    return true;
}
