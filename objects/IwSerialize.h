#pragma once
// Kernel streams that run directly on the job archive: every value the kernel hands over is copied
// as its raw bytes (native little-endian, booleans as 4-byte ints) at the archive's position, with
// no framing of their own. Each lives on its caller's stack for one call; the archive is attached
// after construction and is not owned. Without an archive every data operation answers
// kNoArchive and transfers nothing.
#include "kernel/IwDatabaseIO.h"

class CArchive;

inline constexpr IwStatus kNoArchive = 1001;

// Used only with a storing archive.
class IwSerializeWrite : public IwDatabaseIO
{
public:
    IwStatus BeginWriting() override { return IW_SUCCESS; }
    IwStatus EndWriting() override { return IW_SUCCESS; }
    IwStatus WriteLongs(const uint32_t* values, uint32_t count) override;
    IwStatus WriteDoubles(const double* values, uint32_t count) override;
    IwStatus WriteCharacters(const char* values, uint32_t count) override;
    IwStatus WriteLong(int32_t value) override;
    IwStatus WriteBoolean(int value) override;
    IwStatus WriteDouble(double value) override;
    IwStatus WriteShort(int16_t value) override;

    CArchive* archive = nullptr;

private:
    IwStatus Put(const void* bytes, unsigned long long count);
};

// Used only with a loading archive. A short stream ends in the archive's own exception.
class IwSerializeRead : public IwDatabaseIO
{
public:
    IwStatus BeginReading() override { return IW_SUCCESS; }
    IwStatus EndReading() override { return IW_SUCCESS; }
    IwStatus ReadLongs(uint32_t* values, uint32_t count) override;
    IwStatus ReadDoubles(double* values, uint32_t count) override;
    IwStatus ReadCharacters(char* values, uint32_t count) override;
    IwStatus ReadLong(uint32_t& value) override;
    IwStatus ReadLong(int32_t& value) override;
    IwStatus ReadBoolean(int& value) override;
    IwStatus ReadDouble(double& value) override;
    IwStatus ReadShort(int16_t& value) override;

    CArchive* archive = nullptr;

private:
    IwStatus Take(void* bytes, unsigned long long count);
};
