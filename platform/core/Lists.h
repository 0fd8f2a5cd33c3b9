#pragma once
// The framework's lists of objects, pointers and strings.
#include "platform/core/CList.h"
#include "platform/core/CString.h"

// Holds object pointers without owning them; stored as a count, then each object reference.
class CObList : public CList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    using CList::CList;
    void Serialize(CArchive& ar) override;
};

class CPtrList : public CList<void*, void*> {
public:
    using CList::CList;
};

// Stored as a count, then each string.
class CStringList : public CList<CString, const CString&> {
    DECLARE_SERIAL(CStringList)
public:
    using CList::CList;
    void Serialize(CArchive& ar) override;
};
