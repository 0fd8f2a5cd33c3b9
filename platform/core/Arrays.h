/*
 * Gives CArray its concrete element types: the serialisable classes add only a Serialize, while
 * storage, growth and range checks stay in the base. CTypedPtrArray adds casts and no data, so
 * over CObArray the inherited Serialize works on its elements unchanged.
 */
#pragma once
// The framework's serialisable arrays: objects, strings and plain values, and typed pointer arrays.
#include "platform/core/CArray.h"
#include "platform/core/CString.h"

// The pointers are plain ones: removing entries or destroying the array deletes no object.
class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    void Serialize(CArchive& ar) override;
};

class CPtrArray : public CArray<void*, void*> {};

class CStringArray : public CArray<CString, const CString&> {
    DECLARE_SERIAL(CStringArray)
public:
    void Serialize(CArchive& ar) override;
};

class CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    void Serialize(CArchive& ar) override;
};

class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public CArray<UINT, UINT> {
    DECLARE_SERIAL(CUIntArray)
public:
    void Serialize(CArchive& ar) override;
};

// An array of pointers of one type over CObArray or CPtrArray; it does not own them.
template <class BASE, class TYPE>
class CTypedPtrArray : public BASE {
public:
    // The cast is not checked at run time, so the entry must really point to an object of the type
    // TYPE names.
    TYPE GetAt(INT_PTR i) const { return static_cast<TYPE>(BASE::GetAt(i)); }
    // Views the base's own slot as a TYPE, so assigning through the result changes the array. Both
    // pointer types must hold the same address for an object: over CObArray, CObject has to sit at
    // the start of the class.
    TYPE& ElementAt(INT_PTR i) { return reinterpret_cast<TYPE&>(BASE::ElementAt(i)); }
    TYPE operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return ElementAt(i); }
    void SetAt(INT_PTR i, TYPE p) { BASE::SetAt(i, p); }
    void SetAtGrow(INT_PTR i, TYPE p) { BASE::SetAtGrow(i, p); }
    INT_PTR Add(TYPE p) { return BASE::Add(p); }
    void InsertAt(INT_PTR i, TYPE p, INT_PTR count = 1) { BASE::InsertAt(i, p, count); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE::GetData()); }
};
