// The report services of the document: temporary report documents and embedding report files.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionReports.h"

bool CTDoc::EmbedFile(Collection* collection, const CString& name, const CString& path, int /*silent*/)
{
    if (!collection || !collection->GetEmbeddedFiles().ImportFileAs(path, name))
        return false;
    // Waiting: the embedded file's properties dialog, which a call that is not silent opens.
    UpdateTree();
    return true;
}
