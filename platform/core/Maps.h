#pragma once
// The framework's maps keyed by strings and pointers. Keys compare case-sensitively.
#include "platform/core/CMap.h"
#include "platform/core/CString.h"

// Stored as a count, then each key and its value.
class CMapStringToString : public CMap<CString, const char*, CString, const char*> {
    DECLARE_SERIAL(CMapStringToString)
public:
    using CMap::CMap;
    void Serialize(CArchive& ar) override;
};

// Holds object pointers without owning them; stored as a count, then each key and object reference.
class CMapStringToOb : public CMap<CString, const char*, CObject*, CObject*> {
    DECLARE_SERIAL(CMapStringToOb)
public:
    using CMap::CMap;
    void Serialize(CArchive& ar) override;
};

class CMapStringToPtr : public CMap<CString, const char*, void*, void*> {
public:
    using CMap::CMap;
};

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
public:
    using CMap::CMap;
};
