/*
 * Copies an object by storing it to memory and loading it back, so state that its Serialize does
 * not write is absent from the copy.
 */
#include "olmarek/packets/PacketClone.h"

#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

namespace olmarek::packets
{

CObject* CloneObject(const CObject& object)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        out.WriteObject(&object);
        out.Close();
    }
    // Storing left the position at the end, while loading has to start at the first byte.
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    return in.ReadOwnedObject(object.GetRuntimeClass(), CArchive::Empty::refused);
}

} // namespace olmarek::packets
