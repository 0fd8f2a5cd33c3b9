#pragma once
// An owning, serialisable array of object pointers of one class. The array deletes what its slots
// point to; RemoveAt and RemoveAll give slots up without deleting, for lists that only lend pointers.
// Every index test throws CInvalidArgException for an index outside 0 to the size - 1.
#include "platform/archive/CArchive.h"
#include "platform/core/Arrays.h"
#include "platform/core/Exceptions.h"

#include <type_traits>

template <class T> class BKWObArray
{
public:
    BKWObArray() = default;
    BKWObArray(const BKWObArray& other) { Append(other); }
    BKWObArray& operator=(const BKWObArray&) = delete;
    virtual ~BKWObArray() { DeleteAll(); }

    // Stores the element count and each element with its class identity; loading replaces the
    // elements (the former ones are deleted) with newly created ones. A stored list has no empty
    // slots: storing one or reading one ends in CArchiveException.
    virtual void SerializeObArray(CArchive& ar);

    unsigned long GetSize() const { return static_cast<unsigned long>(m_array.GetSize()); }
    unsigned long GetUpperBound() const { return GetSize() - 1; }
    bool IsValidIndex(unsigned long index) const
    {
        return GetSize() != 0 && index != static_cast<unsigned long>(-1) && index <= GetUpperBound();
    }

    // The element at the index; an empty slot throws as an index outside the array does.
    T& operator[](unsigned long index) const
    {
        T* element = GetAt(index);
        if (!element)
            throw CInvalidArgException("array slot is empty");
        return *element;
    }
    T* GetAt(unsigned long index) const { return m_array.GetAt(Checked(index)); }
    // Puts a pointer into an existing slot; the former element goes back to the caller.
    void SetAt(unsigned long index, T* element) { m_array.SetAt(Checked(index), element); }

    unsigned long Add(T* element) { return static_cast<unsigned long>(m_array.Add(element)); }
    unsigned long Add(const T& element) { return Add(NewCopy(element)); }
    // An index at or beyond the end grows the array with null slots in between.
    void InsertAt(int index, T* element)
    {
        if (index < 0)
            throw CInvalidArgException("array index out of range");
        m_array.InsertAt(index, element);
    }
    void InsertAt(int index, const T& element)
    {
        T* copy = NewCopy(element);
        try {
            InsertAt(index, copy);
        } catch (...) {
            delete copy;
            throw;
        }
    }
    unsigned long Append(const BKWObArray& other)
    {
        unsigned long count = other.GetSize();
        for (unsigned long i = 0; i < count; ++i)
            Add(*other.GetAt(i));
        return count;
    }
    // Replaces the elements by copies of the other's; copying an array from itself empties it.
    void Copy(const BKWObArray& other)
    {
        DeleteAll();
        Append(other);
    }

    void DeleteAt(unsigned long index)
    {
        delete GetAt(index);
        m_array.RemoveAt(INT_PTR(index));
    }
    void DeleteAll()
    {
        for (unsigned long i = 0; i < GetSize(); ++i)
            delete GetAt(i);
        m_array.SetSize(0, -1);
    }
    void RemoveAt(unsigned long index, unsigned long count = 1)
    {
        Checked(index);
        m_array.RemoveAt(INT_PTR(index), INT_PTR(count));
    }
    void RemoveAll() { m_array.RemoveAll(); }
    void Swap(unsigned long a, unsigned long b)
    {
        T* first = GetAt(a);
        T* second = GetAt(b);
        m_array.SetAt(INT_PTR(a), second);
        m_array.SetAt(INT_PTR(b), first);
    }

    // Deletes every element equal to an earlier one; returns how many were deleted.
    int RemoveDuplicates()
    {
        int removed = 0;
        for (unsigned long i = 0; GetSize() >= 2 && i < GetSize() - 1; ++i) {
            for (unsigned long j = i + 1; j < GetSize();) {
                if (Equal(GetAt(i), GetAt(j))) {
                    DeleteAt(j);
                    ++removed;
                } else {
                    ++j;
                }
            }
        }
        return removed;
    }
    // Deletes every element that equals one of the other's; returns the other's size. Matching an
    // array against itself matches against a copy of it, so that no element is compared after its
    // deletion.
    unsigned long DeleteMatching(const BKWObArray& other)
    {
        if (&other == this) {
            const BKWObArray copy(other);
            return DeleteMatching(copy);
        }
        for (unsigned long k = 0; k < other.GetSize(); ++k) {
            const T* match = other.GetAt(k);
            for (unsigned long i = 0; i < GetSize();) {
                if (Equal(GetAt(i), match))
                    DeleteAt(i);
                else
                    ++i;
            }
        }
        return other.GetSize();
    }
    // Hands every element over to the target, in order; this array is left empty. The target may
    // hold a base class of T (instrument or relationship references into a list of references).
    template <class Base>
        requires std::is_base_of_v<Base, T>
    void MoveAllTo(BKWObArray<Base>& target)
    {
        if (static_cast<const void*>(&target) == this)
            return;
        for (unsigned long i = 0; i < GetSize(); ++i)
            target.Add(static_cast<Base*>(GetAt(i)));
        RemoveAll();
    }

protected:
    CTypedPtrArray<CObArray, T*> m_array;

private:
    INT_PTR Checked(unsigned long index) const
    {
        if (!IsValidIndex(index))
            throw CInvalidArgException("array index out of range");
        return INT_PTR(index);
    }
    static bool Equal(const T* a, const T* b)
    {
        if (!a || !b)
            return a == b;
        return *a == *b;
    }
    // A new object of the element's own class, assigned from it through T's assignment.
    static T* NewCopy(const T& element)
    {
        const CRuntimeClass* cls = element.GetRuntimeClass();
        if (!cls->m_pfnCreateObject)
            throw CNotSupportedException(CString("Objects of class \"") + cls->m_lpszClassName +
                                         "\" cannot be copied.");
        T* copy = static_cast<T*>(cls->CreateObject());
        try {
            *copy = element;
        } catch (...) {
            delete copy;
            throw;
        }
        return copy;
    }
};

template <class T> void BKWObArray<T>::SerializeObArray(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(GetSize()));
        constexpr unsigned long kAhead = 8;
        for (unsigned long i = 0; i < GetSize(); ++i) {
            if (i + kAhead < GetSize())
                ar.WillWriteObject(GetAt(i + kAhead));
            if (!GetAt(i))
                ar.ThrowError(CArchiveException::badIndex, "A list with an empty slot cannot be stored.");
            ar.WriteObject(GetAt(i));
        }
        return;
    }
    DeleteAll();
    DWORD count = ar.ReadCount(2);
    m_array.SetSize(INT_PTR(count));
    DWORD read = 0;
    try {
        for (; read < count; ++read)
            m_array.SetAt(INT_PTR(read), ReadOwned<T>(ar).release());
    } catch (...) {
        m_array.SetSize(INT_PTR(read)); // keeps what was read, without the slots never filled
        throw;
    }
}
