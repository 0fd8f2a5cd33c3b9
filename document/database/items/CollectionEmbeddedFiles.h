#pragma once
// A collection's embedded files.
#include "document/database/CollectionItemList.h"
#include "document/database/EmbeddedFileIndex.h"
#include "document/files/EmbeddedFile.h"

#include <vector>

class CollectionEmbeddedFiles : public CollectionItemList<CollectionEmbeddedFiles, EmbeddedFile, EmbeddedFileIndex>
{
    DECLARE_SERIAL(CollectionEmbeddedFiles)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNamePrefixingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const EmbeddedFileIndex& index);
    // Appends a new file of that name holding the bytes; its index.
    EmbeddedFileIndex AddContent(const CString& name, const std::vector<BYTE>& content);
    // Imports the file under its own file name (ImportFileAs).
    bool ImportFile(const CString& path);
    // Adds a new item of the list's kind holding the file's bytes, named `name` made unique (a plan
    // that loads as a subroutine body marked so); false, with the list unchanged, when the file
    // cannot be read.
    bool ImportFileAs(const CString& path, const CString& name);
    // Exchanges two items and their indices; false when either index is invalid.
    bool Swap(const EmbeddedFileIndex& a, const EmbeddedFileIndex& b) { return SwapItems(a, b); }
    // A new, empty item of the list's kind.
    virtual EmbeddedFile* CreateItem() const { return new EmbeddedFile; }

protected:
    void Attach(EmbeddedFile& item, const EmbeddedFileIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const EmbeddedFile& item) const { return item.GetName(); }
};
