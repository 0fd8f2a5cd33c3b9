#pragma once
// The position of an item in the list that holds it; -1 means no element. Typed indices derive
// from it so that an index into one kind of list is not taken for an index into another.
#include "platform/core/CObject.h"

class ArrayIndex : public CObject
{
    DECLARE_SERIAL(ArrayIndex)
public:
    ArrayIndex() = default;
    ArrayIndex(int index) : m_index(index) {}
    ArrayIndex(const ArrayIndex& other) : CObject(), m_index(other.m_index) {}
    ~ArrayIndex() override = default;

    // Version byte 0, then the index as a signed 32-bit integer.
    void Serialize(CArchive& ar) override;

    virtual ArrayIndex& operator=(const ArrayIndex& other);
    virtual void SetIndex(int index);
    // Advance the value and return a copy holding the new value.
    virtual ArrayIndex operator++(int);
    virtual ArrayIndex operator--(int);
    // Compares as unsigned numbers, so that -1 lies above every other value.
    virtual bool operator<(const ArrayIndex& other) const;
    virtual bool operator==(const ArrayIndex& other) const;
    virtual bool operator!=(const ArrayIndex& other) const;

    int GetIndex() const { return m_index; }

    // After the element at `removed` left the same list: true when this index designated it;
    // an index behind it moves down by one.
    bool AdjustForRemoval(const ArrayIndex& removed);

private:
    int m_index = 0;
};
