// Files embedded in the job that plan steps read, named "collection::file".
#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionEmbeddedFiles.h"
#include "document/EmbeddedFile.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"

#include <cstdio>
#include <fstream>

namespace
{

// The embedded file the value names; null when the value is not "collection::file" or nothing is there.
EmbeddedFile* FindEmbeddedFile(const CString& value, bool& readable)
{
    readable = false;
    CTDoc* document = GetCurrentDoc();
    if (!document || value.Find("::") < 0)
        return nullptr;
    CString collectionName;
    CString fileName;
    if (!StringHelper::DissectOptionalCollectionAndGroupName(value, collectionName, fileName) ||
        StringHelper::IsBlank(fileName))
        return nullptr;
    readable = true;
    CollectionRef collection;
    EmbeddedFileIndex index;
    CollectionArray& database = document->GetDatabase();
    if (!database.FindCollection(collectionName, collection) ||
        !database.GetCollection(collection)->GetEmbeddedFiles().FindByName(fileName, index))
        return nullptr;
    return database.GetCollection(collection)->GetEmbeddedFiles().GetAt(index);
}

} // namespace

bool MPWrapper::IsEmbeddedFileValue(const CString& value, const CString& mode, bool strict) const
{
    if (mode == "Existing Embedded File" || mode == "New Embedded File" || mode == "Embedded External Program File")
        return true;
    if (mode != "Reference")
        return false;
    bool readable = false;
    EmbeddedFile* file = FindEmbeddedFile(value, readable);
    return strict ? file != nullptr : readable;
}

bool MPWrapper::ExtractEmbeddedFile(const CString& value, CString& path, CString& error) const
{
    bool readable = false;
    EmbeddedFile* file = FindEmbeddedFile(value, readable);
    if (!file) {
        error = readable ? "Embedded file not found." : "Unable to interpret embedded filename.";
        return false;
    }
    // The temporary file keeps the embedded file's extension, by which readers may tell its kind.
    const CString name = file->GetName();
    const int dot = name.ReverseFind('.');
    const CString extension = dot >= 0 && dot + 1 < name.GetLength() ? name.Mid(dot + 1) : CString("tmp");
    const CTempFile temporary("mp", extension, false);
    const CString& written = temporary.GetPathName();
    if (!written.IsEmpty()) {
        const std::vector<BYTE> bytes = file->GetContent();
        std::ofstream out(static_cast<const char*>(written), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (out) {
            path = written;
            return true;
        }
        std::remove(written);
    }
    error = "Problem reading embedded file.";
    return false;
}
