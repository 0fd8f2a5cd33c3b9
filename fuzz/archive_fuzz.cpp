// Feeds arbitrary bytes to the archive reader: every input must end normally or in an
// archive exception, never in a crash, a hang or a huge allocation.
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    CMemFile file(data + 1, UINT(size - 1));
    // Framework arrays read from the stream own none of their elements, so each object is
    // deleted once here, whoever else points at it.
    std::set<CObject*> read;
    try {
        CArchive ar(&file, CArchive::load);
        // The first byte chooses a sequence of reads, so each reader is reached.
        for (std::uint8_t plan = data[0], step = 0; step < 8; ++step, plan = std::uint8_t(plan >> 1 | plan << 7)) {
            switch (plan & 3) {
            case 0: {
                CString s;
                ar >> s;
                break;
            }
            case 1:
                ar.ReadCount();
                break;
            case 2:
                // A back-reference hands out the same object again: keep each once.
                if (CObject* object = ar.ReadObject(nullptr))
                    read.insert(object);
                break;
            default: {
                double d;
                DWORD w;
                ar >> d >> w;
                break;
            }
            }
        }
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    for (CObject* object : read)
        delete object;
    return 0;
}
