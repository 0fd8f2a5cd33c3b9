/*
 * Compares and copies references without knowing their concrete class, by way of their serialized
 * bytes. Record writes a reference into memory; IsSameReference compares two such records, and
 * CopyReference reads one back into a new object.
 */
#include "document/selection/References.h"

#include "document/database/CollectionRef.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

namespace
{

std::vector<BYTE> Record(const CollectionRef& reference)
{
    CMemFile file;
    {
        CArchive archive(&file, CArchive::store);
        // Serialize is not const because it also loads; the archive here is a storing one.
        const_cast<CollectionRef&>(reference).Serialize(archive);
        // Closing flushes the archive's buffer into the file, so it has to happen before Detach
        // takes the bytes.
        archive.Close();
    }
    return file.Detach();
}

} // namespace

bool IsSameReference(const CollectionRef& a, const CollectionRef& b)
{
    // The class is compared first, since references of different classes can hold the same indices
    // and so give equal records.
    return a.GetRuntimeClass() == b.GetRuntimeClass() && Record(a) == Record(b);
}

CollectionRef* CopyReference(const CollectionRef& reference)
{
    // Creates the object by its runtime class, so the copy has the full derived type; the class
    // must support dynamic creation.
    auto* copy = static_cast<CollectionRef*>(reference.GetRuntimeClass()->CreateObject());
    try {
        CMemFile file(Record(reference));
        CArchive archive(&file, CArchive::load);
        copy->Serialize(archive);
        archive.Close();
    } catch (...) {
        // A failed read frees the half-filled copy and passes the exception on, so the caller gets
        // a complete reference or none.
        delete copy;
        throw;
    }
    return copy;
}
