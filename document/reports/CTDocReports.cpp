// The report services of the document: temporary report documents and embedding report files.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionReports.h"

bool CTDoc::EmbedFileAs(Collection* collection, const CString& name, const CString& path, bool noOpen)
{
    const bool embedded = collection && collection->GetEmbeddedFiles().ImportFileAs(path, name);
    if (embedded && !noOpen) {
        CollectionEmbeddedFiles& files = collection->GetEmbeddedFiles();
        files.GetAt(EmbeddedFileIndex(int(files.GetSize()) - 1))->ShowProperties(); // the file just added
    }
    UpdateTree();
    return embedded;
}
