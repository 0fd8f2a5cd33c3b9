// The report services of the document: temporary report documents and embedding report files.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionReports.h"

bool CTDoc::EmbedFileAs(Collection* collection, const CString& name, const CString& path, bool noOpen)
{
    std::vector<BYTE> content;
    const bool embedded = collection && CollectionEmbeddedFiles::ReadFile(path, content);
    if (embedded) {
        CollectionEmbeddedFiles& files = collection->GetEmbeddedFiles();
        const EmbeddedFileIndex added = files.AddContent(files.MakeUniqueName(name), content);
        if (!noOpen)
            files.GetAt(added)->ShowProperties();
    }
    UpdateTree();
    return embedded;
}
