/*
 * Wraps a std::vector behind signed indices. Access to a single element goes through Check, while
 * calls that grow, insert or remove test their own ranges before they touch the vector; GetData
 * and the iterators are unchecked. A change of size may move the elements, so pointers, references
 * and iterators taken earlier must not be used after it.
 */
#pragma once
// The framework's generic array; indexing out of range throws CInvalidArgException.
#include "platform/core/CObject.h"
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <vector>

// ARG_TYPE is how a value is passed in: by const reference unless stated, by value in cases such
// as CArray<WORD, WORD>.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    // The base is constructed afresh and only the elements are copied; copied pointers still point
    // to the same objects.
    CArray(const CArray& o) : CObject(), m_items(o.m_items) {}
    CArray& operator=(const CArray& o)
    {
        m_items = o.m_items;
        return *this;
    }

    INT_PTR GetSize() const { return INT_PTR(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // Gives -1 for an empty array, so a loop up to and including it does not run.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    // The second argument is accepted but ignored. Added elements are value-initialised: null
    // pointers, zeros or empty strings.
    void SetSize(INT_PTR newSize, INT_PTR = -1)
    {
        if (newSize < 0)
            throw CInvalidArgException("negative array size");
        m_items.resize(std::size_t(newSize));
    }
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    const TYPE& GetAt(INT_PTR i) const { return m_items[Check(i)]; }
    TYPE& GetAt(INT_PTR i) { return m_items[Check(i)]; }
    TYPE& ElementAt(INT_PTR i) { return m_items[Check(i)]; }
    const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
    TYPE& operator[](INT_PTR i) { return GetAt(i); }
    void SetAt(INT_PTR i, ARG_TYPE v) { m_items[Check(i)] = v; }
    // Setting index 5 of a two-element array makes its size 6, with elements 2 to 4
    // value-initialised.
    void SetAtGrow(INT_PTR i, ARG_TYPE v)
    {
        if (i < 0)
            throw CInvalidArgException("negative array index");
        if (std::size_t(i) >= m_items.size())
            m_items.resize(std::size_t(i) + 1);
        m_items[std::size_t(i)] = v;
    }
    TYPE* GetData() { return m_items.data(); }
    const TYPE* GetData() const { return m_items.data(); }

    INT_PTR Add(ARG_TYPE v)
    {
        m_items.push_back(v);
        return GetUpperBound();
    }
    // Returns the index of the first element added, which is the old size even when o is empty.
    INT_PTR Append(const CArray& o)
    {
        INT_PTR first = GetSize();
        m_items.insert(m_items.end(), o.m_items.begin(), o.m_items.end());
        return first;
    }
    void Copy(const CArray& o) { m_items = o.m_items; }
    // An index past the end pads the array first: inserting one value at 4 into two elements gives
    // five.
    void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1)
    {
        if (i < 0 || count < 0)
            throw CInvalidArgException("array index out of range");
        if (std::size_t(i) > m_items.size())
            m_items.resize(std::size_t(i));
        m_items.insert(m_items.begin() + i, std::size_t(count), v);
    }
    // Unlike the single-value form, this one does not pad: an index equal to the size appends, a
    // larger one throws.
    void InsertAt(INT_PTR i, const CArray* o)
    {
        if (i < 0 || std::size_t(i) > m_items.size())
            throw CInvalidArgException("array index out of range");
        m_items.insert(m_items.begin() + i, o->m_items.begin(), o->m_items.end());
    }
    // With five elements, RemoveAt(3, 2) leaves three, and RemoveAt(3, 3) throws before anything
    // is erased.
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        if (i < 0 || count < 0 || std::size_t(i + count) > m_items.size())
            throw CInvalidArgException("array index out of range");
        m_items.erase(m_items.begin() + i, m_items.begin() + i + count);
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    std::size_t Check(INT_PTR i) const
    {
        if (i < 0 || std::size_t(i) >= m_items.size())
            throw CInvalidArgException("array index out of range");
        return std::size_t(i);
    }

    std::vector<TYPE> m_items;
};
