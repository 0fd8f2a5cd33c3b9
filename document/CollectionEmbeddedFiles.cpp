/*
 * Registers the class for archive serialization and deletes entries through DeleteAndRelink.
 */
#include "document/CollectionEmbeddedFiles.h"

IMPLEMENT_SERIAL(CollectionEmbeddedFiles, CObject, 0)

void CollectionEmbeddedFiles::DeleteAt(const EmbeddedFileIndex& index)
{
    DeleteAndRelink(index);
}
