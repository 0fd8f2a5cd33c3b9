// Feeds arbitrary bytes to the cluster file and cluster list readers: every input must end normally
// or in an archive exception, never in a crash, a hang or a huge allocation.
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/ClusterList.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"

#include <cstddef>
#include <cstdint>

namespace
{

template <class T>
void Read(const std::uint8_t* data, std::size_t size)
{
    CMemFile file(data, UINT(size));
    T read;
    try {
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Read<ClusterFile>(data, size);
    Read<ClusterList>(data, size);
    return 0;
}
