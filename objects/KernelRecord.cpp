/*
 * Stores a byte string as a 4-byte length followed by its bytes, using the kernel streams. Read
 * tests the length for sign and against the archive before allocating, so a damaged length does
 * not size the string.
 */
#include "objects/KernelRecord.h"

#include "objects/IwSerialize.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

namespace KernelRecord {

void Write(CArchive& ar, const std::string& record)
{
    IwSerializeWrite writer;
    writer.archive = &ar;
    writer.BeginWriting();
    // The length is a signed 32-bit value, so a record must stay below 2 GiB.
    writer.WriteLong(int32_t(record.size()));
    writer.WriteCharacters(record.data(), uint32_t(record.size()));
    writer.EndWriting();
}

std::string Read(CArchive& ar, const char* what)
{
    IwSerializeRead reader;
    reader.archive = &ar;
    reader.BeginReading();
    int32_t length = 0;
    reader.ReadLong(length);
    if (length < 0) {
        CString message;
        message.Format("A %s has a negative length.", what);
        ar.ThrowError(CArchiveException::genericException, message);
    }
    ar.EnsureAvailable(ULONGLONG(length), what);
    std::string record(size_t(length), '\0');
    reader.ReadCharacters(record.data(), uint32_t(length));
    reader.EndReading();
    return record;
}

} // namespace KernelRecord
