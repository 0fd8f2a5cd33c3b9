#include "objects/KernelRecord.h"

#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

namespace KernelRecord {

void Write(CArchive& ar, const std::string& record)
{
    ar << LONG(record.size());
    ar.Write(record.data(), UINT(record.size()));
}

std::string Read(CArchive& ar, const char* what)
{
    LONG length;
    ar >> length;
    if (length < 0) {
        CString message;
        message.Format("A %s has a negative length.", what);
        ar.ThrowError(CArchiveException::genericException, message);
    }
    ar.EnsureAvailable(ULONGLONG(length), what);
    std::string record(size_t(length), '\0');
    ar.ReadExact(record.data(), UINT(length));
    return record;
}

} // namespace KernelRecord
