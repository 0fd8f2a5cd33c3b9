// Files embedded in the job that plan steps read, named "collection::file".
#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"

#include <cstdio>

namespace
{

// The collection and file names of a value "collection::file"; false when it is not one.
bool SplitEmbeddedName(const CString& value, CString& collectionName, CString& fileName)
{
    return value.Find("::") >= 0 &&
           StringHelper::DissectOptionalCollectionAndGroupName(value, collectionName, fileName) &&
           !StringHelper::IsBlank(fileName);
}

// The embedded file the value names; null when the value is not "collection::file" or nothing is there.
EmbeddedFile* LookUpEmbeddedFile(const CString& value, bool& readable)
{
    readable = false;
    CTDoc* document = GetCurrentDoc();
    CString collectionName;
    CString fileName;
    if (!document || !SplitEmbeddedName(value, collectionName, fileName))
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

// The embedded files of the value's collection, made when missing, and the value's file name; null, with
// the reason, when the value is not "collection::file".
CollectionEmbeddedFiles* EmbeddedFilesOf(const CString& value, CString& fileName, CString& error)
{
    CTDoc* document = GetCurrentDoc();
    CString collectionName;
    if (!document || !SplitEmbeddedName(value, collectionName, fileName)) {
        error = "Unable to interpret embedded filename.";
        return nullptr;
    }
    CollectionArray& database = document->GetDatabase();
    return &database.GetCollection(database.FindOrCreateCollection(collectionName))->GetEmbeddedFiles();
}

} // namespace

bool MPWrapper::IsEmbeddedFileValue(const CString& value, const CString& mode, bool strict) const
{
    if (mode == "Existing Embedded File" || mode == "New Embedded File" || mode == "Embedded External Program File")
        return true;
    if (mode != "Reference")
        return false;
    return EmbeddedFileExists(value) || (!strict && value.Find("::") >= 0);
}

bool MPWrapper::ExtractEmbeddedFile(const CString& value, CString& path, CString& error) const
{
    bool readable = false;
    EmbeddedFile* file = LookUpEmbeddedFile(value, readable);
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
        if (file->ExportToFile(written)) {
            path = written;
            return true;
        }
        std::remove(written); // nothing half written stays behind
    }
    error = "Problem reading embedded file.";
    return false;
}

EmbeddedFile* MPWrapper::FindEmbeddedFile(const CString& value) const
{
    bool readable = false;
    return LookUpEmbeddedFile(value, readable);
}

bool MPWrapper::EmbeddedFileExists(const CString& value) const
{
    return FindEmbeddedFile(value) != nullptr;
}

bool MPWrapper::EmbedFile(const CString& value, const CString& path, CString& error) const
{
    CString fileName;
    CollectionEmbeddedFiles* files = EmbeddedFilesOf(value, fileName, error);
    if (!files)
        return false;
    // The file must read before the old one goes, so a failed read keeps it.
    std::vector<BYTE> probe;
    const bool readable = EmbeddedFile::ReadBytes(path, probe);
    EmbeddedFileIndex existing;
    if (readable && files->FindByName(fileName, existing))
        files->DeleteAt(existing);
    if (!readable || !files->ImportFileAs(path, fileName)) {
        error = "Failed to add embedded file to specified collection.";
        return false;
    }
    return true;
}

bool MPWrapper::DeleteEmbeddedFile(const CString& value, CString& error) const
{
    CString fileName;
    CollectionEmbeddedFiles* files = EmbeddedFilesOf(value, fileName, error);
    if (!files)
        return false;
    EmbeddedFileIndex found;
    if (!files->FindByName(fileName, found)) {
        error = "Failed to delete embedded file.";
        return false;
    }
    files->DeleteAt(found);
    return true;
}

bool MPWrapper::CreateEmbeddedFile(const CString& value, CString& error) const
{
    CString fileName;
    CollectionEmbeddedFiles* files = EmbeddedFilesOf(value, fileName, error);
    if (!files)
        return false;
    EmbeddedFileIndex existing;
    if (files->FindByName(fileName, existing)) {
        error = "Embedded File already exists.";
        return false;
    }
    files->AddContent(fileName, {});
    return true;
}
