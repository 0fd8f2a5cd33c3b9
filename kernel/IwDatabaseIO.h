#pragma once
// The kernel's abstract stream for its own objects' data. A kernel writer or reader makes calls in a
// fixed order, so what one writes another reads back exactly. This base transfers nothing: a stream
// that stores or loads overrides the operations it serves, and every other operation answers
// IW_ERR_NOT_SUPPORTED (the begin and end calls answer IW_SUCCESS).
#include "kernel/IwTypes.h"

#include <cstdint>

class IwDatabaseIO
{
public:
    IwDatabaseIO() = default;
    virtual ~IwDatabaseIO() = default;
    IwDatabaseIO(const IwDatabaseIO&) = delete;
    IwDatabaseIO& operator=(const IwDatabaseIO&) = delete;

    virtual IwStatus BeginWriting() { return IW_SUCCESS; }
    virtual IwStatus EndWriting() { return IW_SUCCESS; }
    virtual IwStatus BeginReading() { return IW_SUCCESS; }
    virtual IwStatus EndReading() { return IW_SUCCESS; }
    virtual IwStatus WriteLongs(const uint32_t*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteDoubles(const double*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteFloats(const float*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteCharacters(const char*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteLong(int32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteBoolean(int) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteDouble(double) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus WriteShort(int16_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadLongs(uint32_t*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadDoubles(double*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadFloats(float*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadCharacters(char*, uint32_t) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadLong(uint32_t&) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadLong(int32_t&) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadBoolean(int&) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadDouble(double&) { return IW_ERR_NOT_SUPPORTED; }
    virtual IwStatus ReadShort(int16_t&) { return IW_ERR_NOT_SUPPORTED; }
};
