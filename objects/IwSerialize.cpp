/*
 * Moves the kernel's typed values to and from a job archive as raw bytes. The write methods all
 * end in Put and the read methods in Take, which check for an archive and split large transfers
 * into runs. Nothing in the stream marks a value's type or count, so reads must repeat the order
 * and widths of the writes.
 */
#include "objects/IwSerialize.h"

#include "platform/archive/CArchive.h"

#include <limits>

namespace
{
// The archive moves at most this many bytes in one call.
constexpr unsigned long long kLargestRun = std::numeric_limits<UINT>::max();
} // namespace

IwStatus IwSerializeWrite::Put(const void* bytes, unsigned long long count)
{
    if (!archive)
        return kNoArchive;
    const char* at = static_cast<const char*>(bytes);
    // With a 32-bit UINT, 5,000,000,000 bytes go as runs of 4,294,967,295 and 705,032,705. A count
    // of zero makes no archive call and succeeds.
    for (unsigned long long left = count; left > 0;) {
        const UINT run = UINT(left < kLargestRun ? left : kLargestRun);
        archive->Write(at, run);
        at += run;
        left -= run;
    }
    return IW_SUCCESS;
}

IwStatus IwSerializeWrite::WriteLongs(const uint32_t* values, uint32_t count)
{
    // The 64-bit factor keeps the product from wrapping: 1,073,741,824 values need 4,294,967,296
    // bytes, which would be 0 in 32 bits.
    return Put(values, 4ull * count);
}
IwStatus IwSerializeWrite::WriteDoubles(const double* values, uint32_t count)
{
    return Put(values, 8ull * count);
}
IwStatus IwSerializeWrite::WriteCharacters(const char* values, uint32_t count) { return Put(values, count); }
IwStatus IwSerializeWrite::WriteLong(int32_t value) { return Put(&value, 4); }
IwStatus IwSerializeWrite::WriteBoolean(int value)
{
    // A fixed-width copy keeps the stored size at 4 bytes whatever the size of int.
    const int32_t word = value;
    return Put(&word, 4);
}
IwStatus IwSerializeWrite::WriteDouble(double value) { return Put(&value, 8); }
IwStatus IwSerializeWrite::WriteShort(int16_t value) { return Put(&value, 2); }

IwStatus IwSerializeRead::Take(void* bytes, unsigned long long count)
{
    if (!archive)
        return kNoArchive;
    // A count the stream cannot hold ends here, before anything is read.
    archive->EnsureAvailable(count, "kernel data");
    char* at = static_cast<char*>(bytes);
    for (unsigned long long left = count; left > 0;) {
        const UINT run = UINT(left < kLargestRun ? left : kLargestRun);
        archive->ReadExact(at, run);
        at += run;
        left -= run;
    }
    return IW_SUCCESS;
}

IwStatus IwSerializeRead::ReadLongs(uint32_t* values, uint32_t count) { return Take(values, 4ull * count); }
IwStatus IwSerializeRead::ReadDoubles(double* values, uint32_t count) { return Take(values, 8ull * count); }
IwStatus IwSerializeRead::ReadCharacters(char* values, uint32_t count) { return Take(values, count); }
IwStatus IwSerializeRead::ReadLong(uint32_t& value) { return Take(&value, 4); }
IwStatus IwSerializeRead::ReadLong(int32_t& value) { return Take(&value, 4); }
IwStatus IwSerializeRead::ReadBoolean(int& value)
{
    // Read into a local first, so the caller's value stays untouched when there is no archive.
    int32_t word = 0;
    const IwStatus status = Take(&word, 4);
    if (status == IW_SUCCESS)
        value = word;
    return status;
}
IwStatus IwSerializeRead::ReadDouble(double& value) { return Take(&value, 8); }
IwStatus IwSerializeRead::ReadShort(int16_t& value) { return Take(&value, 2); }
