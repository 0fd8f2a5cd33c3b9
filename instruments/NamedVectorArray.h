#pragma once
// A plain owning list of named points, filled, read and thrown away by its user; not stored in a job.
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"

class NameVec : public Vector
{
public:
    NameVec() = default;
    NameVec(const Vector& point, const CString& name) : Vector(point), m_name(name) {}
    // A copy takes the coordinates only; the copy's name stays its own.
    NameVec(const NameVec& other) : Vector(other) {}
    NameVec& operator=(const NameVec& other)
    {
        Vector::operator=(other);
        return *this;
    }

    CString m_name;
};

class NamedVectorArray : public CTypedPtrArray<CPtrArray, NameVec*>
{
public:
    NamedVectorArray() = default;
    ~NamedVectorArray() override { RemoveAll(); }
    using CTypedPtrArray<CPtrArray, NameVec*>::Add;
    NamedVectorArray(const NamedVectorArray&) = delete;
    NamedVectorArray& operator=(const NamedVectorArray&) = delete;

    // Deletes every entry.
    void RemoveAll();
    // The vector of an entry; the index is taken as a 16-bit unsigned number. Throws
    // CInvalidArgException for an index not below the entry count.
    Vector& GetAt(int index) const;
    // Leaves out untouched when there are no entries.
    void GetCentroid(Vector& out) const;
    // True when an entry lies strictly nearer than the distance to the point.
    bool AnyWithin(const Vector& point, double distance) const;
};
