#include "document/database/items/CollectionEmbeddedFiles.h"

#include "document/database/items/CollectionEmbeddedMPs.h"
#include "olmarek/StringHelper.h"

#include <memory>

IMPLEMENT_SERIAL(CollectionEmbeddedFiles, CObject, 0)

void CollectionEmbeddedFiles::DeleteAt(const EmbeddedFileIndex& index)
{
    DeleteAndRelink(index);
}

EmbeddedFileIndex CollectionEmbeddedFiles::AddContent(const CString& name, const std::vector<BYTE>& content)
{
    EmbeddedFile* file = CreateItem();
    file->SetName(name);
    file->SetContent(content);
    return Add(file);
}

bool CollectionEmbeddedFiles::ImportFile(const CString& path)
{
    return ImportFileAs(path, StringHelper::ExtractFilenameFromPathname(path));
}

bool CollectionEmbeddedFiles::ImportFileAs(const CString& path, const CString& name)
{
    std::unique_ptr<EmbeddedFile> item(CreateItem());
    if (!item->ImportFromFile(path, true))
        return false;
    item->SetName(MakeUniqueName(name));
    CollectionEmbeddedMPs::MarkIfSubroutine(*item);
    Add(item.release());
    return true;
}
