#include "document/database/items/CollectionEmbeddedFiles.h"

#include <fstream>
#include <iterator>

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

bool CollectionEmbeddedFiles::ReadFile(const CString& path, std::vector<BYTE>& content)
{
    std::ifstream in(static_cast<const char*>(path), std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
