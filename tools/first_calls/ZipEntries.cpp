#include "tools/first_calls/ZipEntries.h"

#include "tools/first_calls/FileBytes.h"

#include <cstdint>

#include <zlib.h>

namespace first_calls
{

namespace
{

constexpr uint32_t kLargestEntry = 1u << 28;

uint32_t Little(const std::string& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
    return value;
}

bool Inflate(const std::string& packed, size_t size, std::string& out)
{
    out.assign(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(size);
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END && stream.total_out == size;
}

} // namespace

bool ReadZipEntries(const std::string& path, std::map<std::string, std::string>& entries, std::string& error)
{
    entries.clear();
    const std::string bytes = WholeFile(path);
    // The end record (22 bytes, then a comment of up to 65535) names the central directory.
    size_t end = std::string::npos;
    for (size_t at = bytes.size() >= 22 ? bytes.size() - 22 : std::string::npos;
         at != std::string::npos && bytes.size() - at <= 22 + 65535; --at) {
        if (Little(bytes, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
        if (at == 0)
            break;
    }
    if (end == std::string::npos) {
        error = path + " is no zip package: it has no end record";
        return false;
    }
    const uint32_t count = Little(bytes, end + 10, 2), directory = Little(bytes, end + 16, 4);
    size_t at = directory;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 46 > bytes.size() || Little(bytes, at, 4) != 0x02014b50) {
            error = path + ": its central directory is damaged";
            return false;
        }
        const uint32_t method = Little(bytes, at + 10, 2), packedSize = Little(bytes, at + 20, 4),
                       size = Little(bytes, at + 24, 4), nameLength = Little(bytes, at + 28, 2),
                       extraLength = Little(bytes, at + 30, 2), commentLength = Little(bytes, at + 32, 2),
                       local = Little(bytes, at + 42, 4);
        if (at + 46 + nameLength > bytes.size() || local + 30 > bytes.size()) {
            error = path + ": its central directory is damaged";
            return false;
        }
        const std::string name = bytes.substr(at + 46, nameLength);
        const size_t data = local + 30 + Little(bytes, local + 26, 2) + Little(bytes, local + 28, 2);
        if (Little(bytes, local, 4) != 0x04034b50 || data + packedSize > bytes.size()) {
            error = path + ": the entry " + name + " is damaged";
            return false;
        }
        if (size > kLargestEntry) {
            error = path + ": the entry " + name + " is larger than any the program writes";
            return false;
        }
        std::string contents;
        const std::string packed = bytes.substr(data, packedSize);
        if (method == 0 && packedSize == size)
            contents = packed;
        else if (method != 8 || !Inflate(packed, size, contents)) {
            error = path + ": the entry " + name + " cannot be unpacked";
            return false;
        }
        entries[name] = std::move(contents);
        at += 46 + nameLength + extraLength + commentLength;
    }
    return true;
}

} // namespace first_calls
